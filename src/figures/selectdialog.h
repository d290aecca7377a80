// The figure chooser: the figures of the current category as numbered thumbnails, nine at a
// time, each with its progress face; one click picks a figure, and the pointer resting on
// a thumbnail shows the figure's name. Created once with the main window as parent and
// reused; every showing asks the source for the category, the progress, the current figure
// and the language, places itself and puts up its texts.
//
//   TSelectDlg selectDlg(this, [this] { return ChooserSource{...}; },
//                        [this](QWidget& d) { PlaceOverMain(d, this); });
//   if (selectDlg.exec() == QDialog::Accepted) { level = selectDlg.pickedLevel(); ... }
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "figures/figurefile.h"
#include "figures/figurenames.h"
#include "figures/progress.h"

class QFrame;
class QHelpEvent;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace zt {

// What the chooser shows, asked for at every showing and every paint.
struct ChooserSource {
    const FigureTable* figures = nullptr;  // nothing to show without a table
    const ProgressTable* states = nullptr;
    int level = 1;  // the current figure: the page opens on it
    bool german = false;
    // The name of figure n of the table; no names when unset.
    std::function<std::optional<FigureName>(int)> name;
};

// The eight progress faces side by side, face i at x = 15·i, on a silver ground (120 x 15).
QImage ProgressFaces(qreal ratio = 1);

class TSelectDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 437;
    static constexpr int kClientHeight = 376;

    // `placeOverMain` places the dialog on every showing, before it becomes visible;
    // `cancelGlyph` is the small picture on the cancel button, as on the other dialogs.
    TSelectDlg(QWidget* main, std::function<ChooserSource()> source,
               std::function<void(QWidget&)> placeOverMain, const QPixmap& cancelGlyph = {});

    // The figure the last showing picked; 0 when it closed without a pick.
    int pickedLevel() const { return picked_; }

    QWidget* box() const { return box_; }
    QScrollBar* Scroll() const { return scroll_; }
    QToolButton* PrevBtn() const { return prevBtn_; }
    QToolButton* NextBtn() const { return nextBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }

    // Paints into an image exactly what the thumbnail box shows.
    QImage RenderBox(qreal ratio = 1) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void SetTexts(bool german);
    void boxPaint(QPainter& g) const;
    void boxMouseDown(int X, int Y);
    // The name of the figure under the pointer as the box's tooltip; false where there is
    // none, so the box shows its own hint.
    bool boxHelp(const QHelpEvent& event) const;
    void PrevBtnClick();
    void NextBtnClick();

    std::function<ChooserSource()> source_;
    std::function<void(QWidget&)> placeOverMain_;
    mutable QImage faces_;  // at the ratio of the last screen painted on
    int picked_ = 0;
    QFrame* bevel1_;
    QWidget* box_;
    QScrollBar* scroll_;
    QToolButton* prevBtn_;
    QToolButton* nextBtn_;
    QPushButton* cancelBtn_;
};

}  // namespace zt
