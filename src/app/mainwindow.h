// The main window: the toolbar, the board, the stone background, and the start-up and
// close sequences. It owns the game and every other window of the program.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/inifile.h"
#include "app/onfirstuse.h"
#include "app/settings.h"
#include "app/toolbartexts.h"
#include "app/windowgeometry.h"
#include "app/windowplacement.h"
#include "play/game.h"
#include "play/filestore.h"
#include "play/playeffects.h"
#include "play/sessionhost.h"

class QFileDialog;
class QLabel;

namespace zt {

class BoardView;
class Toolbar;
class TEndGameDlg;
class TGiveUpDlg;
class TSolvedDlg;
class TSplash;
class TTongueDlg;
class TPatForm;
class TInfoDialog;
class TSelectDlg;
class TStatDlg;

class HelpSystem;
class SoundPlayer;
class WaveOutput;

class TMainform : public QWidget, private PlayEffects, private SessionHost {
    Q_OBJECT
public:
    // progDir: the program folder with its trailing separator; iniPath: the settings file.
    TMainform(QString progDir, const std::filesystem::path& iniPath);
    ~TMainform() override;

    // False when the start-up could not finish (no figure file): the program must end.
    bool started() const { return started_; }

    // The game, for reading; tests reach its state through GamePeer.
    const Game& game() const { return game_; }
    Game& game() { return game_; }
    Toolbar& toolPanel() { return *toolPanel_; }
    BoardView& box() { return *box_; }
    TPatForm& patternWindow() { return *patForm_; }
    TEndGameDlg& endGameDlg();
    TTongueDlg& tongueDlg();
    TSplash& splash();
    TSolvedDlg& solvedDlg();
    TSelectDlg& selectDlg();
    TStatDlg& statDlg();
    HelpSystem& help() { return *help_; }
    // The board's first hint, once it was shown.
    const QLabel* boardHint() const { return boardHint_; }
    TInfoDialog& infoDlg();

    // Where the sounds go; tests record them.
    void SetSoundOutput(std::unique_ptr<WaveOutput> output);

    void ApplyLanguage();
    void UpdateCaption();

Q_SIGNALS:
    // The player agreed to quit and the settings are written: the program ends.
    void closed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void formActivate();
    bool formCloseQuery();
    void formClose();
    void ToolClicked(ToolButton b);

    // The start-up, step by step: the window's place and language, the toolbar, the game,
    // the board, and the other windows.
    void PlaceFromSettings();
    void MakeToolbar();
    bool StartGame();
    void MakeBoard();
    void MakeWindows();

    // The least client area that shows the whole toolbar and the board.
    static Extent SmallestClient();
    // The free area of the screen at p, or of the main screen when no screen is there.
    static Extent AvailableAt(QPoint p);
    // The free area of every screen.
    static std::vector<Area> Screens();
    // Where the pattern window opens: its stored place, or beside the main window at a
    // first start; on a screen in either case.
    QPoint PatternPlace() const;

    QFileDialog& FileDialog(std::unique_ptr<QFileDialog>& dlg, bool save);
    // The about box; the language may have changed in it.
    void info();
    void WritePatternPosition(QPoint pos);
    void ShowPatternAboveMain();
    void boxMouseDown(Qt::MouseButton button, QPoint pos);
    // The board's first hint beside a lifted piece, for a newcomer.
    void ShowBoardHint();

    // What the game session asks and shows (sessionhost.cpp).
    bool AskNewGame() override;
    std::optional<std::string> AskSaveName(const std::string& current) override;
    bool AskOverwrite(const std::string& path) override;
    std::optional<std::string> AskLoadName(const std::string& current) override;
    std::optional<int> AskFigure() override;
    void TellLoadFailed(const std::string& path) override;
    void TellSaveFailed(const std::string& path) override;
    void TellFigureFileMissing() override;
    void ShowFigure() override;
    void ShowSaveFile() override;

    // What play shows and sounds.
    void PlayWave(int number) override;
    void DrawPiece(int p, Colour fill, Colour pen) override;
    void DrawPieces(Colour fill, Colour pen) override;
    void DrawOutline(int p, Colour colour) override;
    void ShowRefused(int p) override;
    void SetBoardCursor(BoardCursor cursor) override;
    void ShowSolvedDialog() override;
    void RepaintPattern() override;

    QString progDir_;
    IniFile ini_;
    Settings settings_{ini_};
    DiskFileStore files_;
    Game game_;
    bool started_ = false;
    bool firstActivation_ = true;
    bool turned_ = false;         // the player has turned a piece, in this run or before
    bool turnedStored_ = false;   // and the settings know it
    bool boardHintShown_ = false;
    int boardHintPiece_ = 0;      // the piece the first hint is showing beside
    QLabel* boardHint_ = nullptr;
    // A native Wayland client is never told where its windows are: there the places read
    // at the start are the ones written back.
    bool nativeWayland_ = false;
    QPoint keptPlace_, keptPatternPlace_;
    QSize outerSize_;  // the stored outer size, applied once the frame is known
    QPixmap back_;
    QCursor turnCursor_, moveCursor_;
    BoardCursor boardCursor_ = BoardCursor::Hand;
    void DrawScreenPictures();
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<HelpSystem> help_;
    Toolbar* toolPanel_ = nullptr;
    BoardView* box_ = nullptr;
    // The other windows, destroyed before the main window in the reverse order: the pattern
    // window writes its position last. All but the pattern window are made on first use.
    OnFirstUse<TEndGameDlg> endGameDlg_;
    OnFirstUse<TGiveUpDlg> giveUpDlg_;
    OnFirstUse<TInfoDialog> infoDlg_;
    OnFirstUse<TSolvedDlg> solvedDlg_;
    OnFirstUse<TSplash> splash_;
    OnFirstUse<TTongueDlg> tongueDlg_;
    std::unique_ptr<TPatForm> patForm_;
    OnFirstUse<TSelectDlg> selectDlg_;
    OnFirstUse<TStatDlg> statDlg_;
    std::unique_ptr<QFileDialog> openDlg_, saveDlg_;
};

}  // namespace zt
