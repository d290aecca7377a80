// Saved games, new games, category switches, navigation and hints through the main
// window's own buttons, with the file dialogs and questions answered as a player would.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>
#include <csignal>

#include "app/toolbar.h"
#include "board/boardview.h"
#include "figures/patternwindow.h"
#include "support/mainwindowfixture.h"
#include "support/qtprint.h"

namespace zt {
namespace {

using Bytes = std::vector<std::uint8_t>;

class SavedGamesTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // Category 0: three figures; category 3: two; category 5: one.
        WriteFigures({{0, Shifted(0)},
                      {3, Shifted(1)},
                      {0, Shifted(-1)},
                      {5, Shifted(3)},
                      {3, Shifted(-2)},
                      {0, Shifted(2)}});
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void WriteBytes(const std::string& name, const Bytes& b) {
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
    }
    Bytes ReadBytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return Bytes{std::istreambuf_iterator<char>(in), {}};
    }
    std::unique_ptr<TMainform> Open() {
        auto w = std::make_unique<TMainform>(progDir(), ini());
        Start(*w);
        return w;
    }
    void Click(TMainform& w, ToolButton b) { w.toolPanel().button(b)->click(); }

    // File dialog answers: pick a file, or cancel.
    static ModalWatcher::Answer Choose(std::string path) {
        return [path](QWidget* d) {
            auto* fd = static_cast<QFileDialog*>(d);
            const QFileInfo file(QString::fromStdString(path));
            fd->setDirectory(file.absolutePath());
            // Typed into the name field, as a player would; a reused dialog keeps its old
            // selection otherwise.
            if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(file.fileName());
            else
                fd->selectFile(file.fileName());
            static_cast<QDialog*>(fd)->done(QDialog::Accepted);  // as if Open or Save was pressed
        };
    }
    static void Cancel(QWidget* d) { static_cast<QDialog*>(d)->reject(); }

    ModalWatcher modal_;
};

TEST_F(SavedGamesTest, SavingACategoryMovesItsBlockToTheEndAndKeepsTheOthers) {
    WriteBytes("old.pmg", {0x08, 0x01, 0x30, 0x3F, 0x31, 0x52, 0x5A});
    WriteIni("tongue=0\ngroup=3\nsave=" + Path("old.pmg") + "\n");
    auto w = Open();
    EXPECT_EQ(Peer(w->game()).states[1].value, 0);
    EXPECT_EQ(Peer(w->game()).states[2].value, 15);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zorbo Tangram - Game old.pmg"));
    Peer(w->game()).states[1] = TFigureState{9};
    Click(*w, ToolButton::Save);
    EXPECT_EQ(ReadBytes("old.pmg"), (Bytes{0x08, 0x01, 0x52, 0x5A, 0x39, 0x3F}));
}

TEST_F(SavedGamesTest, LoadingTakesTheCategoryAndNamesTheGame) {
    WriteBytes("tom.pmg", {0x02, 0x4F, 0x08, 0x0F, 0x01});  // surplus byte ignored
    std::ofstream(Path("huge.pmg")).close();
    fs::resize_file(Path("huge.pmg"), 64 * 1024 * 1024);  // no saved game of ours
    WriteIni("tongue=0\n");
    auto w = Open();
    modal_.answers["QFileDialog"] = Choose(Path("tom.pmg"));
    Click(*w, ToolButton::Load);
    EXPECT_EQ(Peer(w->game()).states[1].value, 2);
    EXPECT_EQ(Peer(w->game()).states[2].value, 8);
    EXPECT_EQ(Peer(w->game()).states[3].value, 15);
    EXPECT_FALSE(Peer(w->game()).unsaved);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zorbo Tangram - Game tom.pmg"));
    EXPECT_EQ(w->patternWindow().caption(), QStringLiteral("humans - 1"));  // 2 hints, not solved
    // Two hints were taken on figure 1: pieces 1 and 2 lie at the solution.
    EXPECT_EQ(Peer(w->game()).board.board.placement(2), Shifted(0)[2]);
    EXPECT_TRUE(w->toolPanel().button(ToolButton::Tip)->isEnabled());

    // A file that is no saved game of ours (far too large): its message, nothing changes.
    modal_.answers["QFileDialog"] = Choose(Path("huge.pmg"));
    Click(*w, ToolButton::Load);
    ASSERT_FALSE(modal_.messages.empty());
    EXPECT_EQ(modal_.messages.back(), QStringLiteral("Error occured while loading file huge.pmg!"));
    EXPECT_EQ(Peer(w->game()).saveFile, Path("tom.pmg"));
    EXPECT_EQ(Peer(w->game()).states[1].value, 2);
}

TEST_F(SavedGamesTest, SaveUnderANameAsksBeforeOverwritingAndACancelSavesNothing) {
    WriteBytes("taken.pmg", {0x01});
    WriteIni("tongue=1\n");
    auto w = Open();
    Peer(w->game()).states[1] = TFigureState{8};
    Peer(w->game()).unsaved = true;
    // First the taken name: "No" brings the dialog back, and then it is cancelled.
    int dialogs = 0;
    modal_.answers["QFileDialog"] = [&](QWidget* d) {
        if (++dialogs == 1)
            Choose(Path("taken.txt"))(d);  // the extension becomes .pmg
        else
            Cancel(d);
    };
    modal_.answers["QMessageBox"] = [](QWidget* d) {
        static_cast<QMessageBox*>(d)->done(QMessageBox::No);
    };
    Click(*w, ToolButton::Save);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(modal_.messages.back().toStdString(),
              "Spiel taken.pmg existiert bereits. Überschreiben?");
    EXPECT_EQ(ReadBytes("taken.pmg"), (Bytes{0x01}));
    EXPECT_TRUE(Peer(w->game()).unsaved);

    modal_.answers["QFileDialog"] = Choose(Path("tom"));
    Click(*w, ToolButton::Save);
    EXPECT_EQ(ReadBytes("tom.pmg"), (Bytes{0x08, 0x00, 0x00}));
    EXPECT_FALSE(Peer(w->game()).unsaved);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zorbo Tangram - Spiel tom.pmg"));
}

TEST_F(SavedGamesTest, AFailedSaveLeavesTheOldGameIntactAndSaysSo) {
    WriteBytes("old.pmg", {0x08, 0x31, 0x32});
    WriteIni("tongue=0\nsave=" + Path("old.pmg") + "\n");
    auto w = Open();
    Peer(w->game()).states[2] = TFigureState{9};
    Peer(w->game()).unsaved = true;
    // A device that takes no more than four bytes: the write of five fails half way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &tiny);
    Click(*w, ToolButton::Save);
    setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_FALSE(modal_.messages.empty());
    EXPECT_EQ(modal_.messages.back(),
              QStringLiteral("Cannot save game old.pmg. Drive full or not writable."));
    EXPECT_EQ(ReadBytes("old.pmg"), (Bytes{0x08, 0x31, 0x32}));
    EXPECT_TRUE(Peer(w->game()).unsaved);
    EXPECT_EQ(Peer(w->game()).saveFile, Path("old.pmg"));
}

TEST_F(SavedGamesTest, FileNamesWithMarkupShowAsTyped) {
    // No "/" in a file name, so no closing tags; rich text would still make it bold and
    // fetch the picture.
    const std::string name = "<b>bold<img src=red.png>";
    fs::create_directory(dir_ / (name + ".pmg"));  // a folder: it neither loads nor saves
    WriteBytes("<font color=red>taken.pmg", {0x01});
    WriteIni("tongue=0\nsave=" + Path(name + ".pmg") + "\n");
    auto w = Open();  // the load of the stored game fails
    Peer(w->game()).unsaved = true;
    Click(*w, ToolButton::Save);  // and so does the save into it
    Peer(w->game()).saveFile.clear();
    modal_.answers["QFileDialog"] = Choose(Path("<font color=red>taken.pmg"));
    modal_.answers["QMessageBox"] = [](QWidget* d) {
        static_cast<QMessageBox*>(d)->done(QMessageBox::No);
    };
    int dialogs = 0;
    const auto choose = modal_.answers["QFileDialog"];
    modal_.answers["QFileDialog"] = [&](QWidget* d) { ++dialogs == 1 ? choose(d) : Cancel(d); };
    Click(*w, ToolButton::Save);  // the overwrite question

    const QString shown = QString::fromStdString(name + ".pmg");
    ASSERT_EQ(modal_.messages.size(), 3u);
    EXPECT_EQ(modal_.messages[0], QStringLiteral("Error occured while loading file ") + shown + "!");
    EXPECT_EQ(modal_.messages[1],
              QStringLiteral("Cannot save game ") + shown + ". Drive full or not writable.");
    EXPECT_EQ(modal_.messages[2],
              QStringLiteral("Game <font color=red>taken.pmg already exists. Overwrite?"));
    for (const Qt::TextFormat f : modal_.formats) EXPECT_EQ(f, Qt::PlainText);
}

TEST_F(SavedGamesTest, ANewGameSavesWhatChangedThenStartsAfresh) {
    WriteBytes("old.pmg", {0x08});
    WriteIni("tongue=0\nsave=" + Path("old.pmg") + "\n");
    auto w = Open();
    Peer(w->game()).states[2] = TFigureState{3};
    Peer(w->game()).unsaved = true;
    modal_.answers["zt::TGiveUpDlg"] = AnswerYes;
    Click(*w, ToolButton::Newgame);
    EXPECT_EQ(ReadBytes("old.pmg"), (Bytes{0x08, 0x03, 0x00}));
    EXPECT_EQ(Peer(w->game()).states[1].value, 0);
    EXPECT_EQ(Peer(w->game()).states[2].value, 0);
    EXPECT_TRUE(Peer(w->game()).saveFile.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zorbo Tangram"));
    // "No" to the question changes nothing.
    Peer(w->game()).states[1] = TFigureState{8};
    modal_.answers.erase("zt::TGiveUpDlg");
    Click(*w, ToolButton::Newgame);
    EXPECT_EQ(Peer(w->game()).states[1].value, 8);
}

TEST_F(SavedGamesTest, CancellingThePendingSaveStopsNeitherLoadNorNewGameNorClose) {
    WriteBytes("tom.pmg", {0x09});
    WriteIni("tongue=0\n");
    auto w = Open();
    auto dirty = [&] {
        Peer(w->game()).states[3] = TFigureState{8};
        Peer(w->game()).unsaved = true;
    };
    // Load: the open dialog picks the file, the save dialog for the old progress is cancelled.
    dirty();
    int n = 0;
    modal_.answers["QFileDialog"] = [&](QWidget* d) {
        if (++n == 1)
            Choose(Path("tom.pmg"))(d);
        else
            Cancel(d);
    };
    Click(*w, ToolButton::Load);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Peer(w->game()).states[1].value, 9);
    EXPECT_EQ(Peer(w->game()).saveFile, Path("tom.pmg"));

    // New game with no current file: the save dialog is cancelled, the new game happens.
    modal_.answers["zt::TGiveUpDlg"] = AnswerYes;
    modal_.answers["zt::TEndGameDlg"] = AnswerYes;
    modal_.answers["QFileDialog"] = Cancel;
    Peer(w->game()).saveFile.clear();
    dirty();
    const size_t before = modal_.seen.size();
    Click(*w, ToolButton::Newgame);
    EXPECT_EQ(modal_.seen.size(), before + 2);
    EXPECT_EQ(modal_.seen.back(), "QFileDialog");
    EXPECT_EQ(Peer(w->game()).states[3].value, 0);

    // Close: the save dialog is cancelled and the program still ends, "save" empty.
    dirty();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(modal_.seen.back(), "QFileDialog");
    w.reset();
    EXPECT_NE(IniText().find("save=\n"), std::string::npos);
}

TEST_F(SavedGamesTest, ACategorySwitchSavesTheOneLeftAndLoadsTheNewOne) {
    WriteBytes("g.pmg", {0x31, 0x08, 0x5F});
    WriteIni("tongue=0\nlevel=3\nsave=" + Path("g.pmg") + "\n");
    auto w = Open();
    Click(*w, ToolButton::Humans);  // the current category: nothing at all
    EXPECT_EQ(ReadBytes("g.pmg"), (Bytes{0x31, 0x08, 0x5F}));
    Click(*w, ToolButton::Build);  // category 3, two figures
    EXPECT_EQ(ReadBytes("g.pmg"), (Bytes{0x31, 0x5F, 0x08, 0x00, 0x00}));
    EXPECT_EQ(Peer(w->game()).group, 3);
    EXPECT_EQ(Peer(w->game()).level, 2);  // lowered to the last figure
    EXPECT_EQ(Peer(w->game()).states[1].value, 1);
    EXPECT_EQ(w->patternWindow().caption(), QStringLiteral("buildings and ships - 2"));
    EXPECT_FALSE(Peer(w->game()).unsaved);

    // Without a current file the switch asks for a name; after a cancel it still switches.
    Peer(w->game()).saveFile.clear();
    modal_.answers["QFileDialog"] = Cancel;
    Click(*w, ToolButton::Twin);
    EXPECT_EQ(modal_.seen.back(), "QFileDialog");
    EXPECT_EQ(Peer(w->game()).group, 5);
    EXPECT_EQ(Peer(w->game()).states[1].value, 0);
}

TEST_F(SavedGamesTest, UpAndDownStopAtTheEndsAndSetTheFigureUpAgain) {
    WriteIni("tongue=0\n");
    auto w = Open();
    Click(*w, ToolButton::Down);
    EXPECT_EQ(Peer(w->game()).level, 1);
    Click(*w, ToolButton::Up);
    Click(*w, ToolButton::Up);
    EXPECT_EQ(Peer(w->game()).level, 3);
    EXPECT_EQ(Peer(w->game()).board.currentFigure, Shifted(2));
    // Carry a piece away, then Up on the last figure lays it out afresh.
    Peer(w->game()).board.board.UnstampPiece(6);
    Peer(w->game()).board.board.placement(6) = {60, 40, 0};
    Peer(w->game()).board.board.StampPiece(6);
    Click(*w, ToolButton::Up);
    EXPECT_EQ(Peer(w->game()).level, 3);
    EXPECT_EQ(Peer(w->game()).board.board.placement(6), startPlacements[6]);
    EXPECT_EQ(w->patternWindow().caption(), QStringLiteral("humans - 3"));
}

TEST_F(SavedGamesTest, SevenHintsThroughTheButtonGiveTheFigureUp) {
    WriteIni("tongue=0\n");
    auto w = Open();
    for (int n = 1; n <= 7; ++n) Click(*w, ToolButton::Tip);
    EXPECT_EQ(Peer(w->game()).states[1].value, 15);
    EXPECT_EQ(Peer(w->game()).board.playState, PlayState::LaidOutByHints);
    EXPECT_TRUE(Peer(w->game()).unsaved);
    EXPECT_EQ(w->patternWindow().caption(), QStringLiteral("humans - 1 - dropped"));
    const QImage& board = w->box().picture().image();
    const int c = Peer(w->game()).cellW;
    EXPECT_EQ(board.pixelColor(Shifted(0)[6].x * c, Shifted(0)[6].y * c), QColor(255, 0, 0));
    QTest::mouseClick(&w->box(), Qt::LeftButton, {},
                      QPoint(Shifted(0)[6].x * c, Shifted(0)[6].y * c));
    EXPECT_EQ(Peer(w->game()).board.liftedPiece, 0);
    // Coming back to it: solved, so the pieces start afresh and no hint is offered.
    Click(*w, ToolButton::Up);
    Click(*w, ToolButton::Down);
    EXPECT_FALSE(w->toolPanel().button(ToolButton::Tip)->isEnabled());
    EXPECT_EQ(Peer(w->game()).board.board.placement(1), startPlacements[1]);
}

}  // namespace
}  // namespace zt
