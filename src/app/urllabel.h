// The link label of the about box: blue underlined text with a pointing hand. A click opens
// its target with whatever program the desktop associates with it; a context menu copies
// the caption.
//
//   auto* link = new TUrlLabel(dialog);
//   link->setText("README.md");
//   link->SetURL(QUrl::fromLocalFile(progDir + "README.md").toString());
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <functional>

class QAction;

namespace zt {

class TUrlLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
    Q_PROPERTY(QColor ActiveColor READ ActiveColor WRITE SetActiveColor)
public:
    // Hands a target to the desktop; the default opens QUrl::fromUserInput(target) with
    // QDesktopServices. Whether that worked is not reported.
    using OpenAction = std::function<void(const QString& target)>;

    explicit TUrlLabel(QWidget* parent = nullptr);

    QString URL() const { return url_; }
    void SetURL(const QString& url) { url_ = url; }
    // The text colour while the left button is held down; purple by default.
    QColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(const QColor& colour) { activeColor_ = colour; }
    // An empty action restores the default.
    void SetOpenAction(OpenAction open);

    // What a click opens: URL when it is not blank, otherwise the caption; trimmed, and empty
    // when there is nothing to open.
    QString Target() const;
    // The click: hands Target() to the open action unless it is empty.
    void Click();
    // The context menu's only item, "Copy": puts the caption on the clipboard.
    QAction* CopyAction() const { return copyAction_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString url_;
    QColor activeColor_{0x80, 0x00, 0x80};
    QColor idleColor_;  // the colour to come back to when the button is released
    bool pressed_ = false;
    OpenAction open_;
    QAction* copyAction_;
};

}  // namespace zt
