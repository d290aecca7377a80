// A contact sheet of figures, for looking at a category while designing it: for each figure
// its number and English name, its silhouette drawn as the pattern window draws it, and
// beside it the same board with the seven pieces in seven colours and the start placements
// outlined, so overlaps with the edge pieces and the cut into tans can be seen.
//
//   contactsheet SOURCE.txt OUT.png            every figure of one figure source
//   contactsheet pelm.dat CATEGORY OUT.png     every figure of one category of a figure file
//   contactsheet --blind ...                   numbers and silhouettes only, in a grid, for
//                                              a reader who must name them without help
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/figuresetup.h"
#include "board/piececorners.h"
#include "figures/figurefile.h"
#include "artwork/silhouette.h"
#include "figures/figurechecks.h"
#include "figures/figuresource.h"

namespace {

struct Entry {
    std::string name;
    zt::TFigure figure;
};

constexpr int kCell = zt::kSilhouetteCell;  // as in the pattern window
constexpr int kPanelW = zt::kSilhouetteSize.width();
constexpr int kPanelH = zt::kSilhouetteSize.height();
constexpr int kGap = 12;
constexpr int kCaption = 18;
constexpr int kColumns = 2;       // figures per row of the sheet
constexpr int kBlindColumns = 5;  // silhouettes per row of a blind sheet

const QColor kPieceColor[zt::kPieces + 1] = {
    {},
    {230, 40, 40},
    {250, 150, 20},
    {240, 220, 30},
    {40, 160, 60},
    {40, 110, 230},
    {150, 60, 200},
    {230, 90, 180},
};

QPolygon Outline(int p, zt::TPiecePos pos) {
    QPolygon poly;
    for (const zt::GridPoint& c : zt::PlacedCorners(p, pos))
        poly << QPoint(kCell * c.x, kCell * c.y);
    return poly;
}

QImage Silhouette(const zt::TFigure& f) {
    QImage img(zt::kSilhouetteSize, QImage::Format_RGB32);
    QPainter g(&img);
    zt::PaintSilhouette(g, &f, img.size());
    return img;
}

// The board at the pattern window's scale: start placements outlined, pieces in colour.
void DrawPieces(QPainter& g, const zt::TFigure& f) {
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(192, 192, 192));
    g.drawRect(0, 0, kPanelW - 1, kPanelH - 1);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    for (int p = 1; p <= zt::kPieces; ++p) g.drawPolygon(Outline(p, zt::startPlacements[p]));
    g.setPen(QPen(QColor(40, 40, 40), 1));
    for (int p = 1; p <= zt::kPieces; ++p) {
        g.setBrush(kPieceColor[p]);
        g.drawPolygon(Outline(p, f[p]));
    }
}

bool ReadSource(const std::string& path, int category, std::vector<Entry>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    const zt::SourceFile parsed = zt::ParseFigureSource(text.str());
    for (const zt::SourceError& e : parsed.errors)
        std::cerr << path << ":" << e.line << ": " << e.message << "\n";
    for (const zt::SourceFigure& f : parsed.figures) {
        auto why = zt::CheckFigure(f.figure);
        if (!why) why = zt::CheckCategoryShape(category, f.figure);
        if (why)
            std::cerr << path << ":" << f.line << ": " << f.nameEn << ": " << *why << "\n";
        out.push_back({f.nameEn + " / " + f.nameDe, f.figure});
    }
    return true;
}

bool ReadFigureFile(const std::string& path, int category, std::vector<Entry>& out) {
    auto table = std::make_unique<zt::FigureTable>();
    if (!zt::LoadFigureFile(path, category, *table)) return false;
    for (int n = 1; n <= table->figureCount(); ++n) out.push_back({{}, table->figure(n)});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<std::string> args(argv + 1, argv + argc);
    const bool blind = !args.empty() && args[0] == "--blind";
    if (blind) args.erase(args.begin());
    std::vector<Entry> entries;
    int group = 0;
    bool read = false;
    if (args.size() == 2) {
        const std::string stem = std::filesystem::path(args[0]).filename().string();
        if (!stem.empty() && stem[0] >= '0' && stem[0] <= '7') group = stem[0] - '0';
        read = ReadSource(args[0], group, entries);
    } else if (args.size() == 3) {
        group = std::atoi(args[1].c_str());
        read = group >= 0 && group < zt::kCategories && ReadFigureFile(args[0], group, entries);
    } else {
        std::cerr << "usage: contactsheet [--blind] SOURCE.txt OUT.png\n"
                     "       contactsheet [--blind] pelm.dat CATEGORY OUT.png\n";
        return 2;
    }
    if (!read) {
        std::cerr << args[0] << ": cannot be read\n";
        return 1;
    }

    const int columns = blind ? kBlindColumns : kColumns;
    const int tileW = blind ? kPanelW + kGap : 2 * kPanelW + 3 * kGap;
    const int tileH = kCaption + kPanelH + kGap;
    const int count = static_cast<int>(entries.size());
    const int rows = count == 0 ? 1 : (count + columns - 1) / columns;
    QImage sheet(columns * tileW + kGap, rows * tileH + kGap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter g(&sheet);
    for (int i = 0; i < count; ++i) {
        const int x = (i % columns) * tileW + kGap, y = (i / columns) * tileH + kGap;
        const Entry& e = entries[static_cast<std::size_t>(i)];
        g.setPen(Qt::black);
        const QString caption = blind ? QString::number(i + 1)
                                      : QString("%1  %2").arg(i + 1).arg(QString::fromStdString(e.name));
        g.drawText(x, y, tileW - kGap, kCaption, Qt::AlignLeft | Qt::AlignVCenter, caption);
        g.drawImage(x, y + kCaption, Silhouette(e.figure));
        if (blind) continue;
        g.save();
        g.translate(x + kPanelW + kGap, y + kCaption);
        g.setClipRect(0, 0, kPanelW, kPanelH);
        DrawPieces(g, e.figure);
        g.restore();
    }
    g.end();
    if (!sheet.save(QString::fromStdString(args.back()))) {
        std::cerr << args.back() << ": cannot be written\n";
        return 1;
    }
    std::printf("%s: %d figures\n", args.back().c_str(), count);
    return 0;
}
