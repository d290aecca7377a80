#include "app/helpwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "app/language.h"
#include "app/messagebox.h"
#include "app/toolbartexts.h"
#include "artwork/artwork.h"
#include "figures/chooser.h"
#include "figures/selectdialog.h"

namespace zt {

namespace {

const Text kTitle{"Zorbo Tangram – Hilfe", "Zorbo Tangram – Help"};
const Text kMissing{"Die Hilfedatei %1 fehlt.", "The help file %1 is missing."};
const Text kUnreadable{"Die Hilfedatei %1 lässt sich nicht lesen.",
                       "The help file %1 cannot be read."};
const Text kNoTopic{"Die Hilfedatei %1 hat kein Thema %2.", "The help file %1 has no topic %2."};

// Anchor names, not display text: they must match the anchors in the HTML files exactly, as
// HasAnchor compares whole names and respects case.
const Text kRulesTopic{"Das_Spiel", "The_game"};
const Text kGamesTopic{"Zorbo_Games_d", "Zorbo_Games_e"};

// In ToolButton order: the names the pages use for the toolbar pictures.
constexpr std::array<const char*, kToolButtonCount> kButtonNames{
    "newgame", "load",  "save", "stat",  "exit",  "humans", "anim",
    "tool",    "build", "fig",  "twin",  "konv",  "abc",    "select",
    "up",      "down",  "tip",  "sound", "rules", "info",   "zorbo"};

QString Tr(const Text& t) {
    return QString::fromUtf8(t.get());
}

void DefaultReport(QWidget* parent, const QString& message) {
    ShowError(parent, message);
}

// Near the main window: beside it on the right when the screen has room, otherwise a little
// inside its top-left corner; always within the screen.
QPoint HelpPlace(const QWidget* main, QSize size) {
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint at = avail.topLeft() + QPoint(40, 40);
    if (main) {
        const QRect frame = main->frameGeometry();
        // QRect::right() is left + width - 1, hence the + 1 on both sides. On a 1920 wide screen,
        // a main frame at x 100 and 900 wide gives 1000 + 640 <= 1920, so the help goes to x 1000;
        // a 1300 wide frame gives 1400 + 640 = 2040, and the help goes 40 pixels inside the corner
        // instead.
        at = frame.right() + 1 + size.width() <= avail.right() + 1
                 ? QPoint(frame.right() + 1, frame.top())
                 : frame.topLeft() + QPoint(40, 40);
    }
    // The lower bound is applied last, so a window larger than the screen keeps its top-left
    // corner visible: with 500 pixels of height and a 560 high window, 0 + 500 - 560 = -60 is
    // raised to 0.
    at.setX(std::max(avail.left(), std::min(at.x(), avail.right() + 1 - size.width())));
    at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() + 1 - size.height())));
    return at;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("helpBrowser"));
    setOpenLinks(true);          // anchors and the other help file open here
    setOpenExternalLinks(true);  // web and mail addresses go to the desktop's programs
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const QString scheme = name.scheme();
        const QString what = name.path();
        if (scheme == QLatin1String("button")) {
            for (int i = 0; i < kToolButtonCount; ++i) {
                if (what != QLatin1String(kButtonNames[static_cast<std::size_t>(i)])) continue;
                const auto b = static_cast<ToolButton>(i);
                // The sound button is shown as it looks when the sound is on.
                return ToolButtonIcon(b)
                    .pixmap(QSize(20, 20), QIcon::Normal,
                            b == ToolButton::Sound ? QIcon::On : QIcon::Off)
                    .toImage();
            }
            // An unknown button name ends here with a null image; it is not looked up as a file.
            return QImage();
        }
        if (scheme == QLatin1String("face")) {
            bool ok = false;
            const int face = what.toInt(&ok);
            if (!ok || face < 0 || face >= kFaceCount) return QImage();
            // The faces lie side by side in one row, so face 2 is cut out starting at x = 2 *
            // kFaceSize.
            return ProgressFaces().copy(face * kFaceSize, 0, kFaceSize, kFaceSize);
        }
    }
    return QTextBrowser::loadResource(type, name);
}

bool HasAnchor(const QTextDocument& doc, const QString& name) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && format.anchorNames().contains(name)) return true;
        }
    }
    return false;
}

// An empty reporter is replaced by DefaultReport, so ShowTopic can call report_ without testing it
// first.
HelpSystem::HelpSystem(QString progDir, QWidget* mainWindow, HelpReporter report)
    : progDir_(std::move(progDir)),
      main_(mainWindow),
      report_(report ? std::move(report) : HelpReporter(DefaultReport)) {}

HelpSystem::~HelpSystem() {
    Close();
}

void HelpSystem::Close() {
    if (window_) {
        QWidget* old = window_;
        // Cleared before close() so that window() and browser() already return null while the old
        // window handles its close event.
        window_ = nullptr;
        browser_ = nullptr;
        old->close();  // deletes itself (WA_DeleteOnClose) once control is back in the loop
    }
    topic_.clear();
}

bool HelpSystem::ShowTopic(const QString& topic) {
    const QString path = progDir_ + file_;
    const QString shown = QFileInfo(file_).fileName();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        report_(main_, Tr(kMissing).arg(shown));
        return false;
    }
    // The file is opened only to prove it is readable. It is closed again at the end of this if
    // statement, and the browser later reads it by itself.
    if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
        report_(main_, Tr(kUnreadable).arg(shown));
        return false;
    }

    // Built hidden and thrown away again when the topic is not in the file.
    auto* win = new QWidget(main_, Qt::Window);
    win->setObjectName(QStringLiteral("helpWindow"));
    win->setAttribute(Qt::WA_DeleteOnClose);
    win->setWindowTitle(Tr(kTitle));
    auto* browser = new HelpBrowser(win);
    auto* layout = new QVBoxLayout(win);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), win);
    QObject::connect(escape, &QShortcut::activated, win, &QWidget::close);
    browser->setSearchPaths({progDir_});
    browser->document()->setDocumentMargin(12);
    // The type is stated because the HLP suffix does not say HTML. The page is loaded during this
    // call, so its anchors can be searched right after it.
    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    if (!HasAnchor(*browser->document(), topic)) {
        // The window was never shown, so it is deleted directly; the browser, layout and shortcut
        // go with it as its children.
        delete win;
        // Both values go into one arg() call, so a percent sign in the first is not taken for a
        // placeholder of the second.
        report_(main_, Tr(kNoTopic).arg(shown, topic));
        return false;
    }

    // The members are set only after the last check, so every failure above leaves them untouched.
    window_ = win;
    browser_ = browser;
    topic_ = topic;
    win->resize(kWidth, kHeight);
    win->move(HelpPlace(main_, win->frameGeometry().size()));
    win->show();
    browser->scrollToAnchor(topic);
    return true;
}

bool HelpSystem::Show(const QString& fileName, const QString& topic) {
    // Runs first because ShowTopic overwrites window_ without closing what it points to. The old
    // help is therefore gone, and the new file current, even when the topic fails to open.
    Close();
    SetHelpFile(fileName);
    return ShowTopic(topic);
}

void rules(HelpSystem& help) {
    help.Show(QString::fromLatin1(kRulesHelpFile), Tr(kRulesTopic));
}

void ZorboBtnClick(HelpSystem& help) {
    help.Show(QString::fromLatin1(kGamesHelpFile), Tr(kGamesTopic));
}

}  // namespace zt
