// The start and the close on a user's worst day: window geometry in the settings that would
// hide the window or overflow a coordinate, and a saved game or figure file that is no file.
// The game must come up (or end with its message) at once, and write back only sane values.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

#include "app/settings.h"
#include "app/toolbar.h"
#include "board/boardview.h"
#include "app/windowgeometry.h"
#include "app/windowplacement.h"
#include "figures/patternwindow.h"
#include "support/files.h"
#include "support/mainwindowfixture.h"

namespace zt {
namespace {

using namespace std::chrono_literals;
using testfiles::MakeNotAFile;
using testfiles::NotAFile;
using testfiles::Watchdog;

// The least client area: the whole toolbar, and a board of one pixel per cell.
constexpr int kLeastWidth = Toolbar::kWidth;
constexpr int kLeastHeight = Toolbar::kHeight + 83;

QSize Available() {
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

// The stored lines, and what the close writes back for each key.
struct GeometryCase {
    const char* name;
    const char* stored;
    // Expected values; kLeast stands for the least size, kScreen for the screen's free area,
    // kFlush for a place at the screen's right or bottom edge (a window moved onto it).
    int left = 100, top = 50, wid = 600, hig = 450, pleft = 500, ptop = 50;
};
constexpr int kScreen = -99999;
constexpr int kLeast = -99998;
constexpr int kFlush = -99997;

const GeometryCase kGeometryCases[] = {
    {"WidthZero", "wid=0\n", 100, 50, kLeast},
    {"WidthMostNegative", "wid=-2147483648\n", 100, 50, kLeast},
    {"WidthMinus32768", "wid=-32768\n", 100, 50, kLeast},
    {"WidthMinusOne", "wid=-1\n", 100, 50, kLeast},
    {"WidthOne", "wid=1\n", 100, 50, kLeast},
    {"WidthSeven", "wid=7\n", 100, 50, kLeast},
    {"WidthAllBits", "wid=0xFFFFFFFF\n", 100, 50, kLeast},
    {"WidthAndHeightZero", "wid=0\nhig=0\n", 100, 50, kLeast, kLeast},
    {"HeightTwelve", "hig=12\n", 100, 50, 600, kLeast},
    {"HeightSixteen", "hig=16\n", 100, 50, 600, kLeast},
    {"HeightMostNegative", "hig=$80000000\n", 100, 50, 600, kLeast},
    {"Width32768", "wid=32768\n", 100, 50, kScreen},
    {"Height32768", "hig=32768\n", 100, 50, 600, kScreen},
    {"SizesLargest", "wid=2147483647\nhig=2147483647\n", 100, 50, kScreen, kScreen},
    // Clamped first, then, being on no screen, moved onto the nearest one.
    {"LeftLargest", "left=2147483647\n", kFlush},
    {"LeftLargestInHex", "left=0x7FFFFFFF\n", kFlush},
    {"LeftMostNegative", "left=-2147483648\n", 0},
    {"TopLargest", "top=2147483647\n", 100, kFlush},
    {"PatternFarAway", "pleft=2147483647\nptop=-2147483648\n", 100, 50, 600, 450, kFlush, 0},
    // Ordinary values pass as they are, a window partly off the screen too.
    {"Ordinary", "left=20\ntop=30\nwid=700\nhig=500\npleft=-5\nptop=400\n", 20, 30, 700, 500,
     -5, 400},
};

class BadGeometryTest : public MainWindowFixture,
                        public testing::WithParamInterface<GeometryCase> {};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(BadGeometryTest, TheWindowShowsAndTheCloseWritesSaneValues) {
    const GeometryCase& c = GetParam();
    WriteFigures({{0, kHouse}});
    WriteIni(std::string("tongue=0\n") + c.stored);
    ModalWatcher modal;
    modal.answers["zt::TEndGameDlg"] = AnswerYes;
    const QSize screen = Available();
    QSize frame;
    {
        TMainform w(progDir(), ini());
        Start(w);
        EXPECT_TRUE(w.isVisible());
        EXPECT_GE(w.width(), kLeastWidth);
        EXPECT_GE(w.height(), kLeastHeight);
        EXPECT_GT(w.box().width(), 100);  // a board of one pixel per cell at least
        frame = w.frameGeometry().size() - w.size();
        EXPECT_TRUE(w.close());
    }
    // The least sizes are client sizes; the file holds outer ones.
    const auto expected = [&](int value, int least, int onScreen) {
        return value == kLeast ? least : value == kScreen ? onScreen : value;
    };
    const int wid = expected(c.wid, kLeastWidth + frame.width(), screen.width());
    const int hig = expected(c.hig, kLeastHeight + frame.height(), screen.height());
    const auto flush = [](int value, int room, int extent) {
        return value == kFlush ? room - extent : value;
    };
    const std::vector<std::pair<const char*, int>> written = {
        {"left", flush(c.left, screen.width(), wid)},
        {"top", flush(c.top, screen.height(), hig)},
        {"wid", wid},
        {"hig", hig},
        {"pleft", flush(c.pleft, screen.width(), TPatForm::kClientWidth + kFrameAllowance.width)},
        {"ptop", flush(c.ptop, screen.height(), TPatForm::kClientHeight + kFrameAllowance.height)}};
    IniFile file(ini());
    const Settings settings(file);
    const auto check = [&](const char* when) {
        for (const auto& [key, value] : written)
            EXPECT_EQ(settings.ReadInteger(key, -1), value) << key << when;
    };
    check(" the first time");

    // What was written comes back as it is.
    ModalWatcher again;
    again.answers["zt::TEndGameDlg"] = AnswerYes;
    {
        TMainform w(progDir(), ini());
        Start(w);
        EXPECT_TRUE(w.close());
    }
    check(" the second time");
}

INSTANTIATE_TEST_SUITE_P(Settings, BadGeometryTest, testing::ValuesIn(kGeometryCases),
                         [](const auto& param) { return std::string(param.param.name); });

class NotAFileAtStartTest : public MainWindowFixture,
                            public testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileAtStartTest, ASavedGameThatIsNoFileIsReportedAndTheGameStarts) {
    WriteFigures({{0, kHouse}});
    const fs::path game = MakeNotAFile(GetParam(), dir_ / "game.pmg");
    WriteIni("tongue=0\nsave=" + game.string() + "\n");
    ModalWatcher modal;
    Watchdog guard(10s, std::string("starting with a saved game that is a ") +
                            testfiles::Name(GetParam()));
    TMainform w(progDir(), ini());
    ASSERT_TRUE(w.started());
    Start(w);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], QStringLiteral("Error occured while loading file ") +
                                     QString::fromStdString(game.filename().string()) + "!");
    EXPECT_EQ(Peer(w.game()).saveFile, game.string());
}

TEST_P(NotAFileAtStartTest, AFigureFileThatIsNoFileEndsTheStartWithItsMessage) {
    const fs::path figures = dir_ / "prog" / "pelm.dat";
    fs::remove(figures);
    if (GetParam() == NotAFile::kDevZero)
        fs::create_symlink("/dev/zero", figures);
    else
        MakeNotAFile(GetParam(), figures);
    WriteIni("tongue=0\n");
    ModalWatcher modal;
    Watchdog guard(10s, std::string("starting with a figure file that is a ") +
                            testfiles::Name(GetParam()));
    TMainform w(progDir(), ini());
    EXPECT_FALSE(w.started());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], QStringLiteral("Can't find file pelm.dat. Program aborted."));
}

INSTANTIATE_TEST_SUITE_P(Files, NotAFileAtStartTest,
                         testing::Values(NotAFile::kFifo, NotAFile::kDevZero,
                                         NotAFile::kLinkToUrandom, NotAFile::kFolder),
                         [](const auto& param) { return std::string(testfiles::Name(param.param)); });

}  // namespace
}  // namespace zt
