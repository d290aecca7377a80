// The pattern window: the current figure's silhouette at two pixels per raster cell, in a
// small window that stays on top. It keeps nothing of its own: each paint asks its
// source for what to show.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "artwork/silhouette.h"
#include "board/records.h"
#include "figures/figurenames.h"

namespace zt {

struct PatternView {
    const TFigure* figure = nullptr;  // nothing to show in an empty category
    int group = 0;
    int level = 0;
    TFigureState state;
    bool german = false;
    std::optional<FigureName> name;  // the figure's, as the names file gives it
};

class TPatForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = kSilhouetteSize.width();
    static constexpr int kClientHeight = kSilhouetteSize.height();

    // Opens at `topLeft` (the outer top-left corner); `onDestroy` receives the window's
    // last position when it is destroyed, to be kept for the next run.
    TPatForm(std::function<PatternView()> source, QPoint topLeft,
             std::function<void(QPoint)> onDestroy);
    ~TPatForm() override;

    // The caption as the last paint set it (the window title); the tooltip is the figure's
    // name in the same language, none without a name.
    QString caption() const { return windowTitle(); }
    // Shows the source's state at once: caption and tooltip now, the picture at the next
    // paint.
    void Refresh();
    // Paints into an image exactly what the window shows.
    QImage Render(qreal ratio = 1) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void UpdateTexts(const PatternView& v);

    static constexpr int kPlacementSettleMs = 300;

    std::function<PatternView()> source_;
    QPoint placedAt_;
    QElapsedTimer shownAt_;
    bool playerMoved_ = false;
    std::function<void(QPoint)> onDestroy_;
};

}  // namespace zt
