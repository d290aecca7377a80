// The help: both help buttons in every language, the window they own, the messages for a
// missing file or topic, and the shipped help files themselves (anchors, links, pictures).
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/helpwindow.h"
#include "app/language.h"
#include "figures/categories.h"

namespace zt {
namespace {

// The program folder the build filled, with its trailing separator.
QString ProgDir() {
    QString dir = QString::fromLocal8Bit(ZT_TEST_PROG_DIR);
    // File names are appended to this path directly, so the separator has to be there whether or
    // not the build supplied one.
    if (!dir.endsWith('/')) dir += '/';
    return dir;
}

// processEvents() alone does not carry out deleteLater() calls, so the deferred deletions are sent
// explicitly, for all objects. Tests call this before they check that a closed window has been
// freed.
void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Sets the language for one test and puts the old one back.
class HelpTest : public ::testing::Test {
protected:
    void TearDown() override {
        tongue = saved_;
        Flush();
    }
    // A help system whose messages are collected instead of shown.
    HelpSystem MakeHelp(const QString& progDir) {
        // The callback refers to the fixture, so the returned object must stay local to the test
        // body. Each message is also checked for its parent, which has to be the main window the
        // help was given.
        return HelpSystem(progDir, &main_, [this](QWidget* parent, const QString& message) {
            EXPECT_EQ(parent, &main_);
            messages_.push_back(message);
        });
    }
    // Taken when the fixture is constructed, which happens anew for each test and before its body
    // can change the language.
    int saved_ = tongue;
    QWidget main_;
    std::vector<QString> messages_;
};

enum class Button { Rules, Zorbo };

// Neither call is given a language, so a test has to set tongue before it presses.
void Press(Button b, HelpSystem& help) {
    if (b == Button::Rules)
        rules(help);
    else
        ZorboBtnClick(help);
}

// The block that holds anchor `name`; an invalid block when there is none.
QTextBlock AnchorBlock(const QTextDocument& doc, const QString& name) {
    // Anchor names belong to the character format of the fragments, so each fragment of each block
    // is searched. With a repeated name the first block in document order wins.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name)) return block;
    return {};
}

// The top of that block in document pixels, once the document is laid out; -1 without it.
qreal AnchorTop(const QTextDocument& doc, const QString& name) {
    const QTextBlock block = AnchorBlock(doc, name);
    // No block can start at -1, so callers detect a missing anchor with a check for at least 0.
    return block.isValid() ? doc.documentLayout()->blockBoundingRect(block).top() : -1;
}

struct TopicCase {
    int tongue;
    Button button;
    const char* file;
    const char* topic;
    const char* title;
};

class HelpTopicTest : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

// Presses one button and compares what the help reports with what is really on view: the file name
// against the browser's source, and the topic against the scroll position.
TEST_P(HelpTopicTest, ButtonOpensItsFileAtTheTopicOfTheLanguage) {
    const TopicCase& c = GetParam();
    tongue = c.tongue;
    HelpSystem help = MakeHelp(ProgDir());
    Press(c.button, help);

    // The streamed part is evaluated just when the check fails, that is when there is a message,
    // so front() is not called on an empty list.
    EXPECT_TRUE(messages_.empty()) << messages_.front().toStdString();
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    // The help is a window of its own although the main window is its parent, and it is not modal,
    // so the player can go on playing with it open.
    EXPECT_TRUE(help.window()->isWindow());
    EXPECT_FALSE(help.window()->isModal());
    EXPECT_EQ(help.window()->size(), QSize(HelpSystem::kWidth, HelpSystem::kHeight));
    EXPECT_EQ(help.window()->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(help.currentFile(), QString::fromLatin1(c.file));
    EXPECT_EQ(help.currentTopic(), QString::fromLatin1(c.topic));
    EXPECT_EQ(help.browser()->source().fileName(), QString::fromLatin1(c.file));

    // Scrolled so that the topic's heading is at the top of the view.
    const qreal top = AnchorTop(*help.browser()->document(), QString::fromLatin1(c.topic));
    ASSERT_GE(top, 0);
    // The scroll bar holds whole pixels and the layout fractions, hence the tolerance of 2.
    EXPECT_NEAR(help.browser()->verticalScrollBar()->value(), top, 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    AllLanguages, HelpTopicTest,
    ::testing::Values(
        TopicCase{1, Button::Rules, "PELM2.HLP", "Das_Spiel", "Zorbo Tangram – Hilfe"},
        TopicCase{0, Button::Rules, "PELM2.HLP", "The_game", "Zorbo Tangram – Help"},
        TopicCase{-1, Button::Rules, "PELM2.HLP", "The_game", "Zorbo Tangram – Help"},
        TopicCase{1, Button::Zorbo, "ZOGA.HLP", "Zorbo_Games_d", "Zorbo Tangram – Hilfe"},
        TopicCase{0, Button::Zorbo, "ZOGA.HLP", "Zorbo_Games_e", "Zorbo Tangram – Help"},
        TopicCase{-1, Button::Zorbo, "ZOGA.HLP", "Zorbo_Games_e", "Zorbo Tangram – Help"}),
    [](const auto& param) {
        // Test names may not contain a minus sign, so -1 is spelled out: the rules button with an
        // unchosen language gives "Rules_tongueUnchosen".
        return std::string(param.param.button == Button::Rules ? "Rules" : "Zorbo") + "_tongue" +
               (param.param.tongue < 0 ? "Unchosen" : std::to_string(param.param.tongue));
    });

TEST_F(HelpTest, TheGermanTopicLiesBelowTheEnglishOneSoTheScrollIsReal) {
    tongue = kTongueGerman;
    HelpSystem help = MakeHelp(ProgDir());
    rules(help);
    ASSERT_NE(help.browser(), nullptr);
    // The scroll position exceeds a whole window height. If the German topic were near the top,
    // the scroll check of the topic test could pass without any scrolling.
    EXPECT_GT(help.browser()->verticalScrollBar()->value(), HelpSystem::kHeight);
}

TEST_F(HelpTest, RulesAfterZorboClosesTheGamesHelpFirst) {
    tongue = kTongueEnglish;
    HelpSystem help = MakeHelp(ProgDir());
    ZorboBtnClick(help);
    // Turns null when the window is deleted, so the test can look at the old window after it was
    // replaced without touching freed memory.
    QPointer<QWidget> games = help.window();
    ASSERT_FALSE(games.isNull());
    ASSERT_TRUE(games->isVisible());

    rules(help);
    // The old window may be deleted at once or just hidden until its deferred deletion runs; both
    // count as closed. After Flush() it has to be gone.
    EXPECT_TRUE(games.isNull() || !games->isVisible());
    ASSERT_NE(help.window(), nullptr);
    EXPECT_NE(help.window(), games.data());
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_EQ(help.currentFile(), QStringLiteral("PELM2.HLP"));
    EXPECT_EQ(help.currentTopic(), QStringLiteral("The_game"));
    Flush();
    EXPECT_TRUE(games.isNull()) << "the closed help window is freed";

    // And back: the current file follows the button.
    ZorboBtnClick(help);
    EXPECT_EQ(help.currentFile(), QStringLiteral("ZOGA.HLP"));
}

// Goes through Close() in three states: before anything was opened, with a window up, and again
// after that window is gone. Window and browser must be null and the topic empty afterwards, and
// none of it may produce a message.
TEST_F(HelpTest, CloseTakesTheWindowDownAndMayBeCalledWithNothingOpen) {
    tongue = kTongueGerman;
    HelpSystem help = MakeHelp(ProgDir());
    help.Close();
    EXPECT_EQ(help.window(), nullptr);

    rules(help);
    QPointer<QWidget> win = help.window();
    ASSERT_FALSE(win.isNull());
    help.Close();
    EXPECT_EQ(help.window(), nullptr);
    EXPECT_EQ(help.browser(), nullptr);
    EXPECT_TRUE(help.currentTopic().isEmpty());
    EXPECT_TRUE(win.isNull() || !win->isVisible());
    Flush();
    EXPECT_TRUE(win.isNull());
    help.Close();
    EXPECT_TRUE(messages_.empty());
}

TEST_F(HelpTest, ThePlayerClosingTheWindowLeavesTheHelpUsable) {
    tongue = kTongueEnglish;
    HelpSystem help = MakeHelp(ProgDir());
    rules(help);
    ASSERT_NE(help.window(), nullptr);
    // Closed from outside, not through Close(), so the help system has to notice by itself that
    // its window is gone. A stale pointer would show up in the next check or at the next button
    // press.
    help.window()->close();
    Flush();
    EXPECT_EQ(help.window(), nullptr);
    ZorboBtnClick(help);
    EXPECT_NE(help.window(), nullptr);
}

// A program folder with a PELM2.HLP that holds only the English topic and no ZOGA.HLP.
struct BrokenCase {
    int tongue;
    Button button;
    const char* message;
};

class HelpBrokenTest : public HelpTest, public ::testing::WithParamInterface<BrokenCase> {};

// Opens a topic that exists first, then makes the failing request on the same help system. That
// way the test also sees what happens to a window that was already open.
TEST_P(HelpBrokenTest, MissingFileOrTopicIsReportedAndOpensNoWindow) {
    const BrokenCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("PELM2.HLP")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1><a name=\"The_game\"></a>Only English</h1></body></html>");
    // Closing writes the buffered text out, so the help finds the full file when it opens it.
    file.close();

    HelpSystem help = MakeHelp(dir.path() + '/');
    // An open help window is closed by the new request even when that one fails.
    tongue = kTongueEnglish;
    rules(help);
    QPointer<QWidget> before = help.window();
    ASSERT_FALSE(before.isNull());
    tongue = c.tongue;

    Press(c.button, help);
    // Exactly one message also proves that the first, successful request gave none.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], QString::fromUtf8(c.message));
    EXPECT_EQ(help.window(), nullptr);
    EXPECT_TRUE(before.isNull() || !before->isVisible());
    Flush();
    // window() being null would not reveal a window that was created and then forgotten, so the
    // program's top-level windows are searched by object name too.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("helpWindow") && w->isVisible());
}

// The English rules topic is the one the file holds, so it has no row here. An unchosen language
// must give the English message.
INSTANTIATE_TEST_SUITE_P(
    Messages, HelpBrokenTest,
    ::testing::Values(BrokenCase{1, Button::Zorbo, "Die Hilfedatei ZOGA.HLP fehlt."},
                      BrokenCase{0, Button::Zorbo, "The help file ZOGA.HLP is missing."},
                      BrokenCase{-1, Button::Zorbo, "The help file ZOGA.HLP is missing."},
                      BrokenCase{1, Button::Rules,
                                 "Die Hilfedatei PELM2.HLP hat kein Thema Das_Spiel."}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// --- the shipped files --------------------------------------------------------------------

struct ShippedFile {
    const char* name;
    // The order matters: the tests take index 0 as English and index 1 as German, and expect the
    // sections in that order in the file.
    std::vector<const char*> topics;  // English, then German
};

const std::vector<ShippedFile> kShipped{
    {"PELM2.HLP", {"The_game", "Das_Spiel"}},
    {"ZOGA.HLP", {"Zorbo_Games_e", "Zorbo_Games_d"}},
};

// The document a help window would show for `name`.
void Load(HelpBrowser& browser, const char* name) {
    // The resource type is stated because the .HLP ending does not tell the browser that the
    // content is HTML.
    browser.setSource(QUrl::fromLocalFile(ProgDir() + QString::fromLatin1(name)),
                      QTextDocument::HtmlResource);
}

TEST(HelpFiles, BothFilesHoldTheirTopicsInBothLanguages) {
    for (const ShippedFile& f : kShipped) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(QFile::exists(ProgDir() + QString::fromLatin1(f.name)));
        HelpBrowser browser(nullptr);
        Load(browser, f.name);
        for (const char* topic : f.topics)
            EXPECT_TRUE(HasAnchor(*browser.document(), QString::fromLatin1(topic))) << topic;
        // The English section comes first, the German one after it.
        EXPECT_LT(AnchorBlock(*browser.document(), QString::fromLatin1(f.topics[0])).position(),
                  AnchorBlock(*browser.document(), QString::fromLatin1(f.topics[1])).position());
    }
}

// Walks over all fragments of both files, loads each picture through the browser and follows each
// link to its target file and anchor.
TEST(HelpFiles, EveryLinkReachesAnAnchorAndEveryPictureIsThere) {
    for (const ShippedFile& f : kShipped) {
        SCOPED_TRACE(f.name);
        HelpBrowser browser(nullptr);
        Load(browser, f.name);
        const QTextDocument& doc = *browser.document();
        int links = 0, pictures = 0;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // There is no jump to the next fragment after a picture, since a picture can be a
                // link as well and its target has to be checked too.
                if (format.isImageFormat()) {
                    const QString src = format.toImageFormat().name();
                    const QVariant image =
                        browser.loadResource(QTextDocument::ImageResource, QUrl(src));
                    // A resource that was not found gives a variant without an image, which
                    // converts to a null QImage, so this covers both a missing and an unreadable
                    // picture.
                    EXPECT_FALSE(image.value<QImage>().isNull()) << src.toStdString();
                    ++pictures;
                }
                // An anchor without a target is a place to jump to, not a link, and is not
                // counted.
                if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
                const QUrl href(format.anchorHref());
                ++links;
                // A link such as "#The_game" has no path and stays in the current file;
                // "PELM2.HLP#The_game" names the file to load.
                const QString target = href.path().isEmpty() ? QString::fromLatin1(f.name)
                                                             : QFileInfo(href.path()).fileName();
                // A separate browser, because loading the target into the first one would replace
                // the document this loop is walking through.
                HelpBrowser other(nullptr);
                Load(other, target.toLatin1().constData());
                EXPECT_TRUE(HasAnchor(*other.document(), href.fragment()))
                    << format.anchorHref().toStdString();
            }
        }
        // The minimum counts keep the test from passing when the loop found nothing to check, for
        // instance because the file was not read as HTML.
        EXPECT_GT(links, 4);
        EXPECT_GT(pictures, 7);
    }
    // An unknown picture name gives nothing rather than a wrong picture.
    HelpBrowser browser(nullptr);
    EXPECT_TRUE(browser.loadResource(QTextDocument::ImageResource, QUrl("button:nothing"))
                    .value<QImage>()
                    .isNull());
    EXPECT_TRUE(browser.loadResource(QTextDocument::ImageResource, QUrl("face:8"))
                    .value<QImage>()
                    .isNull());
}

// The text of one language's section: from its anchor to the next language's anchor.
QString Section(const QTextDocument& doc, const QString& from, const QString& to) {
    QString text;
    bool in = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Collected over the whole block before deciding, since the anchor may sit in any of its
        // fragments.
        bool starts = false, ends = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            starts = starts || names.contains(from);
            // An empty `to` never ends the section, so the last language runs to the end of the
            // document.
            ends = ends || (!to.isEmpty() && names.contains(to));
        }
        if (starts) in = true;
        // The block with the `from` anchor belongs to the section and the one with the `to` anchor
        // does not. A block holding both keeps the section open.
        if (ends && !starts) in = false;
        if (in) text += block.text() + '\n';
    }
    return text;
}

TEST(HelpFiles, EachSectionNamesTheEightCategoriesInItsLanguage) {
    for (const ShippedFile& f : kShipped) {
        SCOPED_TRACE(f.name);
        HelpBrowser browser(nullptr);
        Load(browser, f.name);
        const QString english = Section(*browser.document(), QString::fromLatin1(f.topics[0]),
                                        QString::fromLatin1(f.topics[1]));
        const QString german = Section(*browser.document(), QString::fromLatin1(f.topics[1]), {});
        // Section returns an empty text when its start anchor is missing. Stopping here reports
        // that once instead of as a failure for each category.
        ASSERT_FALSE(english.isEmpty());
        ASSERT_FALSE(german.isEmpty());
        for (int g = 0; g < kCategoryCount; ++g) {
            EXPECT_TRUE(
                english.contains(QString::fromUtf8(CategoryName(g, false)), Qt::CaseInsensitive))
                << CategoryName(g, false);
            EXPECT_TRUE(
                german.contains(QString::fromUtf8(CategoryName(g, true)), Qt::CaseInsensitive))
                << CategoryName(g, true);
        }
        // One word from each language must be absent from the other's section. This would catch a
        // section that runs on into its neighbour, which the searches above would not notice.
        EXPECT_FALSE(english.contains(QStringLiteral("Zwillingstangrams")));
        EXPECT_FALSE(german.contains(QStringLiteral("twin Tangrams")));
    }
}

// Pictures of the four pages for a person to look at; only when ZT_HELP_SHOTS names a folder.
TEST_F(HelpTest, PicturesOfThePages) {
    const char* shots = std::getenv("ZT_HELP_SHOTS");
    // An empty value counts as unset.
    if (!shots || !*shots) GTEST_SKIP() << "set ZT_HELP_SHOTS to a folder to get the pictures";
    const struct {
        int tongue;
        Button button;
        const char* section;  // scrolled to after the topic opened; empty for the topic itself
        const char* png;
    } pages[] = {{0, Button::Rules, "", "help_rules_en.png"},
                 {0, Button::Rules, "en_toolbar", "help_rules_en_toolbar.png"},
                 {0, Button::Rules, "en_chooser", "help_rules_en_chooser.png"},
                 {1, Button::Rules, "", "help_rules_de.png"},
                 {1, Button::Rules, "de_toolbar", "help_rules_de_toolbar.png"},
                 {1, Button::Rules, "de_hints", "help_rules_de_hints.png"},
                 {0, Button::Zorbo, "", "help_games_en.png"},
                 {1, Button::Zorbo, "", "help_games_de.png"}};
    // One help system serves all the pages; each press replaces the window of the page before, so
    // window() is asked for again each time.
    HelpSystem help = MakeHelp(ProgDir());
    for (const auto& page : pages) {
        tongue = page.tongue;
        Press(page.button, help);
        ASSERT_NE(help.window(), nullptr);
        // Needs the window that the press has just opened, and moves on from the topic it was
        // opened at.
        if (*page.section) help.browser()->scrollToAnchor(QString::fromLatin1(page.section));
        const QImage image = help.window()->grab().toImage();
        // grab() delivers device pixels, so this equality holds on a screen with a pixel ratio of
        // 1.
        EXPECT_EQ(image.size(), QSize(HelpSystem::kWidth, HelpSystem::kHeight));
        // Saving does not create the folder; if it does not exist, save() returns false and the
        // check fails.
        EXPECT_TRUE(image.save(QDir(QString::fromLocal8Bit(shots)).filePath(page.png)));
    }
}

}  // namespace
}  // namespace zt
