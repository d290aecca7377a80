#include "app/mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QShortcut>
#include <QToolButton>
#include <QLabel>
#include <QToolTip>
#include <QWindow>

#include "app/boardkeys.h"
#include "app/helpwindow.h"
#include "app/infodialog.h"
#include "app/language.h"
#include "app/messagebox.h"
#include "app/messagedialogs.h"
#include "app/qtlanguage.h"
#include "app/sounds.h"
#include "app/splash.h"
#include "app/tonguedialog.h"
#include "app/toolbar.h"
#include "artwork/artwork.h"
#include "board/boardlayout.h"
#include "board/boardview.h"
#include "board/piececorners.h"
#include "figures/patternwindow.h"
#include "figures/selectdialog.h"
#include "figures/statdialog.h"

namespace zt {

TMainform::TMainform(QString progDir, const std::filesystem::path& iniPath)
    : progDir_(std::move(progDir)),
      ini_(iniPath),
      files_((progDir_ + QStringLiteral("pelm.dat")).toStdString()),
      game_(this, this, &files_) {
    // The settings are read in the order the steps need them: geometry, language, sound,
    // figure, category, saved game, and the pattern window's place last.
    setObjectName(QStringLiteral("Mainform"));
    setWindowIcon(WindowIcon());
    nativeWayland_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (nativeWayland_) {
        keptPlace_ = {SanePosition(settings_.Read(keys::kLeft)),
                      SanePosition(settings_.Read(keys::kTop))};
        keptPatternPlace_ = {SanePosition(settings_.Read(keys::kPatternLeft)),
                             SanePosition(settings_.Read(keys::kPatternTop))};
    }
    PlaceFromSettings();
    MakeToolbar();
    if (!StartGame()) return;
    MakeBoard();
    MakeWindows();
    // Wayland compositors may leave a caption set after the first frame blank until the
    // focus moves; elsewhere the first activation sets it.
    if (nativeWayland_) UpdateCaption();
    started_ = true;
}

void TMainform::PlaceFromSettings() {
    const QPoint stored(SanePosition(settings_.Read(keys::kLeft)),
                        SanePosition(settings_.Read(keys::kTop)));
    const Extent outer = SaneSize({settings_.Read(keys::kWidth), settings_.Read(keys::kHeight)},
                                  SmallestClient(), AvailableAt(stored));
    // A place no screen shows (a monitor unplugged since) moves onto the nearest screen.
    const Spot at = Reachable({stored.x(), stored.y()}, outer, Screens());
    move(at.left, at.top);
    outerSize_ = QSize(outer.width, outer.height);
    resize(outerSize_);
    tongue = settings_.Read(keys::kTongue);
    ApplyQtLanguage(German());
    help_ = std::make_unique<HelpSystem>(progDir_, this);
}

void TMainform::MakeToolbar() {
    toolPanel_ = new Toolbar(this);
    // The desktop's usual keys for the commands that have one; the quit key asks first.
    const std::pair<QKeySequence, ToolButton> shortcuts[] = {
        {QKeySequence::New, ToolButton::Newgame},   {QKeySequence::Open, ToolButton::Load},
        {QKeySequence::Save, ToolButton::Save},     {QKeySequence::HelpContents, ToolButton::Rules},
        {QKeySequence::Quit, ToolButton::Exit},
    };
    for (const auto& [keys, button] : shortcuts) {
        const ToolButton b = button;
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, b] { ToolClicked(b); });
    }
    toolPanel_->SetSoundOn(settings_.Read(keys::kSound));
    connect(toolPanel_, &Toolbar::clicked, this, &TMainform::ToolClicked);
}

bool TMainform::StartGame() {
    const int level = settings_.Read(keys::kLevel);
    const int group = ClampGroup(settings_.Read(keys::kGroup));
    toolPanel_->SetCategory(group);
    if (!game_.StartCategory(group, level)) return false;
    game_.StartProgress(settings_.Read(keys::kSave));
    return true;
}

void TMainform::MakeBoard() {
    DrawScreenPictures();
    sounds_ = std::make_unique<SoundPlayer>(progDir_, [this] { return toolPanel_->soundOn(); });
    box_ = new BoardView(game_.board(), this);
    connect(box_, &BoardView::pressed, this, &TMainform::boxMouseDown);
    connect(box_, &BoardView::keyed, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        if (PlayKey(game_, BoardKeyFor(key, modifiers))) ShowBoardHint();
    });
    connect(box_, &BoardView::wheeled, this, [this](int eighths) { game_.WheelTurn(eighths); });
    box_->setFocus();
    turned_ = settings_.Read(keys::kTurned);
    turnedStored_ = turned_;
    connect(box_, &BoardView::moved, this,
            [this](bool leftHeld, QPoint p) { game_.boxMouseMove(leftHeld, p.x(), p.y()); });
    toolPanel_->button(ToolButton::Tip)->setEnabled(game_.tipEnabled());
}

void TMainform::MakeWindows() {
    // The pattern window shows itself at once; the rest wait until they are needed.
    auto place = [this](QWidget& d) { PlaceOverMain(d, this); };
    endGameDlg_.SetMaker([this] { return std::make_unique<TEndGameDlg>(this); });
    giveUpDlg_.SetMaker([this] { return std::make_unique<TGiveUpDlg>(this); });
    tongueDlg_.SetMaker([this] { return std::make_unique<TTongueDlg>(this); });
    solvedDlg_.SetMaker([this] { return std::make_unique<TSolvedDlg>(this); });
    splash_.SetMaker(
        [this] { return std::make_unique<TSplash>(progDir_ + QStringLiteral("b0.bmp"), this); });
    infoDlg_.SetMaker([this, place] {
        return std::make_unique<TInfoDialog>(this, progDir_, *tongueDlg_, place,
                                             [this] { ApplyLanguage(); });
    });
    const QPoint patternAt = PatternPlace();
    patForm_ = std::make_unique<TPatForm>(
        [this] {
            PatternView v;
            v.figure = game_.hasFigure() ? &game_.board().currentFigure : nullptr;
            v.group = game_.group();
            v.level = game_.level();
            v.state = game_.currentState();
            v.german = German();
            v.name = game_.currentName();
            return v;
        },
        patternAt, [this](QPoint pos) { WritePatternPosition(pos); });
    patForm_->setWindowIcon(windowIcon());
    if (!nativeWayland_) patForm_->show();  // on Wayland it follows the main window
    selectDlg_.SetMaker([this, place] {
        return std::make_unique<TSelectDlg>(
            this,
            [this] {
                return ChooserSource{&game_.figures(), &game_.states(), game_.level(), German(),
                                     [this](int n) { return game_.figureName(n); }};
            },
            place, CancelGlyph(devicePixelRatioF()));
    });
    statDlg_.SetMaker([this, place] {
        return std::make_unique<TStatDlg>(
            this,
            [this] {
                return StatsSource{game_.states(), game_.figures().figureCount(), game_.group(),
                                   game_.saveFile(), German()};
            },
            place, OkGlyph(devicePixelRatioF()));
    });
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
TMainform::~TMainform() = default;

Extent TMainform::SmallestClient() {
    const ClientSize board = SmallestClientForBoard(Toolbar::kHeight);
    return {std::max(Toolbar::kWidth, board.width), board.height};
}

std::vector<Area> TMainform::Screens() {
    std::vector<Area> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.left(), a.top(), a.width(), a.height()});
    }
    return areas;
}

QPoint TMainform::PatternPlace() const {
    const Extent outer{TPatForm::kClientWidth + kFrameAllowance.width,
                       TPatForm::kClientHeight + kFrameAllowance.height};
    const std::vector<Area> screens = Screens();
    Spot at{SanePosition(settings_.Read(keys::kPatternLeft)),
            SanePosition(settings_.Read(keys::kPatternTop))};
    // At a first start it goes beside the main window, clear of the toolbar, where it fits.
    if (!settings_.Has(keys::kPatternLeft.name) && !settings_.Has(keys::kPatternTop.name))
        at = BesideMain({pos().x(), pos().y(), outerSize_.width(), outerSize_.height()}, outer,
                        screens, at);
    at = Reachable(at, outer, screens);
    return {at.left, at.top};
}

Extent TMainform::AvailableAt(QPoint p) {
    const QScreen* screen = QGuiApplication::screenAt(p);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {kMaxExtent, kMaxExtent};
    const QSize free = screen->availableGeometry().size();
    return {free.width(), free.height()};
}

void TMainform::ShowPatternAboveMain() {
    // The compositor keeps a tool window above the window it is transient for, which must
    // already be on the screen when the tool window appears.
    if (patForm_ == nullptr || patForm_->isVisible()) return;
    patForm_->winId();
    patForm_->windowHandle()->setTransientParent(windowHandle());
    patForm_->show();
}

void TMainform::WritePatternPosition(QPoint pos) {
    if (nativeWayland_) pos = keptPatternPlace_;
    try {
        settings_.Write(keys::kPatternLeft, SanePosition(pos.x()));
        settings_.Write(keys::kPatternTop, SanePosition(pos.y()));
    } catch (const std::exception& e) {
        ShowError(nullptr, QString::fromUtf8(e.what()));
    }
}

void TMainform::boxMouseDown(Qt::MouseButton button, QPoint pos) {
    const Game::Button b = button == Qt::RightButton  ? Game::Button::Right
                           : button == Qt::LeftButton ? Game::Button::Left
                                                      : Game::Button::Middle;
    game_.boxMouseDown(b, pos.x(), pos.y());
    ShowBoardHint();
}

void TMainform::ShowBoardHint() {
    static constexpr Text kHint{
        "Nahe der Mitte ziehen verschiebt das Teil, weiter außen ziehen dreht es; auch das "
        "Mausrad, Q und E drehen es (am Rand erst, wenn es Platz hat), die Pfeiltasten "
        "verschieben es. Die rechte Maustaste oder F wendet das Parallelogramm. Ein Klick "
        "daneben, die Leertaste oder Enter legt es ab; Tab nimmt das nächste Teil.",
        "Drag near its middle to move the piece, farther out to turn it; the wheel, Q and E turn "
        "it too (at the edge only once there is room), the arrow keys move it. The right button "
        "or F flips the parallelogram. A click beside it, Space or Enter puts it down; Tab "
        "takes the next piece."};
    // Once, at the first lift of a run, until the player has turned a piece; it goes with
    // the piece it was shown for. A label of the window rather than a tooltip: a tooltip
    // goes at the release of the very press that lifted the piece.
    const int p = game_.board().liftedPiece;
    if (boardHint_ != nullptr && boardHint_->isVisible() && p != boardHintPiece_) boardHint_->hide();
    if (turned_ || boardHintShown_ || p == 0) return;
    boardHintShown_ = true;
    boardHintPiece_ = p;
    if (boardHint_ == nullptr) {
        boardHint_ = new QLabel(this);
        boardHint_->setObjectName(QStringLiteral("boardHint"));
        boardHint_->setWordWrap(true);
        boardHint_->setTextFormat(Qt::PlainText);
        boardHint_->setFixedWidth(300);
        boardHint_->setMargin(6);
        boardHint_->setFrameShape(QFrame::Box);
        boardHint_->setPalette(QToolTip::palette());
        boardHint_->setBackgroundRole(QPalette::ToolTipBase);
        boardHint_->setForegroundRole(QPalette::ToolTipText);
        boardHint_->setAutoFillBackground(true);
        boardHint_->setAttribute(Qt::WA_TransparentForMouseEvents);  // presses reach the board
    }
    boardHint_->setText(QString::fromUtf8(kHint.get()));
    boardHint_->adjustSize();
    // Beside the piece, on the side towards the middle of the board, never over it.
    QRect piece;
    for (const GridPoint& c : PlacedCorners(p, game_.board().board.placement(p)))
        piece |= QRect(box_->mapTo(this, QPoint(c.x * game_.cellW(), c.y * game_.cellW())), QSize(1, 1));
    const QPoint middle = box_->geometry().center();
    const int gap = 12;
    QPoint where(piece.center().x() < middle.x() ? piece.right() + gap
                                                  : piece.left() - gap - boardHint_->width(),
                 piece.center().y() < middle.y() ? piece.bottom() + gap
                                                  : piece.top() - gap - boardHint_->height());
    where.setX(std::clamp(where.x(), 0, std::max(0, width() - boardHint_->width())));
    where.setY(std::clamp(where.y(), 0, std::max(0, height() - boardHint_->height())));
    boardHint_->move(where);
    boardHint_->raise();
    boardHint_->show();
    QTimer::singleShot(15000, boardHint_, &QLabel::hide);
}

void TMainform::PlayWave(int number) {
    if (number == 3) turned_ = true;  // the sound of a turn step
    sounds_->PlayWave(number);
}

void TMainform::SetSoundOutput(std::unique_ptr<WaveOutput> output) {
    // Replaces the player made at start-up but keeps the same sound switch, so muting still
    // applies to the new output.
    sounds_ = std::make_unique<SoundPlayer>(
        progDir_, [this] { return toolPanel_->soundOn(); }, std::move(output));
}

void TMainform::DrawPiece(int p, Colour fill, Colour pen) {
    box_->DrawPiece(p, fill, pen);
}
void TMainform::DrawPieces(Colour fill, Colour pen) {
    box_->DrawPieces(fill, pen);
}
void TMainform::DrawOutline(int p, Colour colour) {
    box_->DrawOutline(p, colour);
}

void TMainform::ShowRefused(int p) {
    box_->ShowRefused(p);
}

void TMainform::SetBoardCursor(BoardCursor cursor) {
    boardCursor_ = cursor;
    switch (cursor) {
        case BoardCursor::Hand:
            box_->setCursor(Qt::PointingHandCursor);
            break;
        case BoardCursor::Move:
            box_->setCursor(moveCursor_);
            break;
        case BoardCursor::Turn:
            box_->setCursor(turnCursor_);
            break;
    }
}

// The dialog is modal: the game code that called this continues after the player has closed it.
void TMainform::ShowSolvedDialog() {
    solvedDlg_->exec();
}

void TMainform::RepaintPattern() {
    patForm_->Refresh();
}

// Each of these accessors makes its dialog if it has not been used before.
TEndGameDlg& TMainform::endGameDlg() { return *endGameDlg_; }
TTongueDlg& TMainform::tongueDlg() { return *tongueDlg_; }
TSplash& TMainform::splash() { return *splash_; }
TSolvedDlg& TMainform::solvedDlg() { return *solvedDlg_; }
TSelectDlg& TMainform::selectDlg() { return *selectDlg_; }
TStatDlg& TMainform::statDlg() { return *statDlg_; }
TInfoDialog& TMainform::infoDlg() { return *infoDlg_; }

void TMainform::info() {
    infoDlg().exec();
    ApplyLanguage();
    // ApplyLanguage leaves the pattern window alone, and that window takes its language from the
    // view it fetches on a refresh.
    patForm_->Refresh();
}

void TMainform::ApplyLanguage() {
    ApplyQtLanguage(German());  // Qt's own buttons and file dialogs speak the game's language
    toolPanel_->ApplyHints();
    UpdateCaption();
}

void TMainform::UpdateCaption() {
    setWindowTitle(QString::fromStdString(MainCaption(game_.saveFile())));
}

void TMainform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (nativeWayland_) QTimer::singleShot(0, this, &TMainform::ShowPatternAboveMain);
    // Should the window manager never activate the window, the start goes on regardless.
    if (firstActivation_) QTimer::singleShot(500, this, &TMainform::formActivate);
}

bool TMainform::event(QEvent* event) {
    // The first activation comes once the window is on the screen and framed.
    if (event->type() == QEvent::WindowActivate && firstActivation_)
        QTimer::singleShot(0, this, &TMainform::formActivate);
    return QWidget::event(event);
}

void TMainform::formActivate() {
    if (!firstActivation_) return;
    firstActivation_ = false;
    // The stored size is the outer size: take off the frame now that it is known, but never
    // below what shows the toolbar and the board.
    const QSize frame = frameGeometry().size() - size();
    const Extent least = SmallestClient();
    if (!frame.isEmpty()) resize((outerSize_ - frame).expandedTo(QSize(least.width, least.height)));
    splash_->exec();
    if (tongue == kTongueUnchosen) tongueDlg_->exec();
    ApplyLanguage();
    patForm_->Refresh();
}

void TMainform::closeEvent(QCloseEvent* event) {
    if (!formCloseQuery()) {
        event->ignore();
        return;
    }
    formClose();
    event->accept();
    // Emitted after the settings are written. main() connects it as queued, so the exit happens
    // once this handler has returned.
    Q_EMIT closed();
}

bool TMainform::formCloseQuery() {
    // Any answer but Yes, including dismissing the dialog, keeps the program running.
    return endGameDlg_->exec() == Result::Yes;
}

void TMainform::formClose() {
    help_->Close();
    // Whatever the player answers in a save dialog, the program ends.
    game_.SavePending();
    // Keys are written one at a time; when the system refuses one, the rest are not
    // written, the player is told, and the program still ends.
    try {
        settings_.Write(keys::kSound, toolPanel_->soundOn());
        if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
            // What is written reads back as it is: the same rules as at the start.
            const QRect outer = frameGeometry();
            const Extent size = SaneSize({outer.width(), outer.height()}, SmallestClient(),
                                         AvailableAt(outer.topLeft()));
            const QPoint at = nativeWayland_ ? keptPlace_ : outer.topLeft();
            settings_.Write(keys::kLeft, SanePosition(at.x()));
            settings_.Write(keys::kTop, SanePosition(at.y()));
            settings_.Write(keys::kWidth, size.width);
            settings_.Write(keys::kHeight, size.height);
        }
        settings_.Write(keys::kLevel, game_.level());
        settings_.Write(keys::kGroup, game_.group());
        settings_.Write(keys::kTongue, tongue);
        settings_.Write(keys::kSave, game_.saveFile());
        if (turned_ && !turnedStored_) settings_.Write(keys::kTurned, true);
    } catch (const std::exception& e) {
        ShowError(this, QString::fromUtf8(e.what()));
    }
}

void TMainform::ToolClicked(ToolButton b) {
    const int i = static_cast<int>(b);
    if (i >= kFirstCategoryButton && i < kFirstCategoryButton + 8) {
        game_.SwitchCategory(i - kFirstCategoryButton);
        return;
    }
    switch (b) {
        case ToolButton::Newgame:
            game_.NewgameBtnClick();
            break;
        case ToolButton::Load:
            game_.LoadBtnClick();
            break;
        case ToolButton::Save:
            game_.SaveCurrent();
            break;
        case ToolButton::Exit:
            close();
            break;
        case ToolButton::Up:
            game_.UpBtnClick();
            break;
        case ToolButton::Down:
            game_.DownBtnClick();
            break;
        case ToolButton::Tip:
            game_.TipBtnClick();
            break;
        case ToolButton::Select:
            game_.SelectBtnClick();
            break;
        case ToolButton::Stat:
            statDlg_->exec();
            break;
        case ToolButton::Rules:
            rules(*help_);
            break;
        case ToolButton::Info:
            info();
            break;
        case ToolButton::Zorbo:
            ZorboBtnClick(*help_);
            break;
        default:
            break;  // the remaining buttons come with their features
    }
}

// The stone and the cursors at the screen's device resolution, drawn again when the window
// moves to a screen of another ratio.
void TMainform::DrawScreenPictures() {
    const qreal ratio = devicePixelRatioF();
    turnCursor_ = TurnCursor(ratio);
    moveCursor_ = MoveCursor(ratio);
    back_ = StoneTile(ratio);
}

void TMainform::paintEvent(QPaintEvent*) {
    if (back_.devicePixelRatio() != devicePixelRatioF()) {
        DrawScreenPictures();
        if (box_ != nullptr) SetBoardCursor(boardCursor_);
    }
    QPainter g(this);
    // Tiles from 0 up to and including the last multiple of 100 not beyond the size + 100.
    for (int x = 0; x <= width() + 100; x += 100)
        for (int y = 0; y <= height() + 100; y += 100) g.drawPixmap(x, y, back_);
    if (box_ == nullptr) return;
    const QRect b = box_->geometry();
    const int L = b.left(), T = b.top(), R = L + b.width(), B = T + b.height();
    // Frames from (left, top) to (right, bottom), the lower-right corner not included.
    auto frame = [&g](int width, int l, int t, int r, int bottom) {
        g.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        g.setBrush(Qt::NoBrush);
        const int inset = width / 2;
        g.drawRect(l + inset, t + inset, r - l - 1 - 2 * inset, bottom - t - 1 - 2 * inset);
    };
    frame(3, L - 4, T - 4, R + 4, B + 4);
    frame(1, L - 7, T - 7, R + 7, B + 7);
    frame(1, L - 1, T - 1, R + 1, B + 1);
    frame(1, 0, toolPanel_->height(), width(), height());
}

void TMainform::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    toolPanel_->setGeometry(0, 0, width(), Toolbar::kHeight);
    if (box_ == nullptr) return;
    const BoardLayout l = LayOutBoard(width(), height(), Toolbar::kHeight);
    box_->setGeometry(l.left, l.top, l.width, l.height);
    game_.SetCell(l.cell);
    box_->Redraw();
    update();
}

}  // namespace zt
