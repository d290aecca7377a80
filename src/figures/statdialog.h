// The statistics dialog: how far the current category has got. It keeps nothing between
// showings: every showing asks its source for the progress and the language, places
// itself, and computes and puts up everything afresh. It changes nothing.
//
//   TStatDlg stat(mainWindow, [this] { return StatsSource{...}; },
//                 [this](QWidget& d) { PlaceOverMain(d, this); }, OkGlyph());
//   stat.exec();  // the result is not used
#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <string>

#include "figures/progress.h"
#include "figures/statistics.h"

class QLabel;
class QPushButton;

namespace zt {

class TGauge;

// What the dialog shows, as it is at the moment of showing.
struct StatsSource {
    ProgressTable states;  // figures 1..figureCount count
    int figureCount = 0;
    int group = 0;
    std::string saveFile;  // empty when no saved game is current
    bool german = false;
};

class TStatDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 448;
    static constexpr int kClientHeight = 316;

    // `placeOverMain` places the dialog at every showing, before it is visible; `okGlyph`
    // is the small picture on the OK button (none when null).
    TStatDlg(QWidget* main, std::function<StatsSource()> source,
             std::function<void(QWidget&)> placeOverMain, const QPixmap& okGlyph = QPixmap());

    // What the last showing computed.
    const Statistics& statistics() const { return stats_; }

    QLabel* L1() const { return l1_; }
    QLabel* L2() const { return l2_; }
    QLabel* L3() const { return l3_; }
    TGauge* G1() const { return g1_; }
    TGauge* G2() const { return g2_; }
    QWidget* pieBox() const { return pieBox_; }
    QPushButton* OkBtn() const { return okBtn_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void pieBoxPaint(QWidget& box);

    std::function<StatsSource()> source_;
    std::function<void(QWidget&)> placeOverMain_;
    Statistics stats_;
    QLabel* l1_;
    QLabel* l2_;
    QLabel* l3_;
    TGauge* g1_;
    TGauge* g2_;
    QWidget* pieBox_;
    QPushButton* okBtn_;
};

}  // namespace zt
