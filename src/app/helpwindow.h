// The help: two HTML files beside the program, PELM2.HLP (the game) and ZOGA.HLP (the
// categories and tangrams), each holding an English and a German section that start at an
// anchor named after the topic. The program owns one help window at a time; a new help
// request and the end of the run close it.
//
//   HelpSystem help(progDir, mainWindow);   // once; starts with PELM2.HLP as the current file
//   rules(help);                            // RulesBtn
//   ZorboBtnClick(help);                    // ZorboBtn
//   help.Close();                           // first step of formClose
#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <functional>

class QTextDocument;

namespace zt {

inline constexpr char kRulesHelpFile[] = "PELM2.HLP";
inline constexpr char kGamesHelpFile[] = "ZOGA.HLP";

// Tells the player why no help came up; the default is an error message box over `parent`.
using HelpReporter = std::function<void(QWidget* parent, const QString& message)>;

// The browser inside the help window. Besides the files it serves the game's own pictures to
// the pages: "button:newgame" ... "button:zorbo" are the toolbar pictures (the names are the
// ToolButton names in lower case) and "face:0" ... "face:7" the chooser's progress faces.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpSystem {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 560;

    // `progDir` ends with a separator. The help window is a top-level window owned by
    // `mainWindow` (it goes with it) and placed near it.
    HelpSystem(QString progDir, QWidget* mainWindow, HelpReporter report = {});
    ~HelpSystem();
    HelpSystem(const HelpSystem&) = delete;
    HelpSystem& operator=(const HelpSystem&) = delete;

    // The file the next topic is taken from, a name inside the program folder.
    void SetHelpFile(const QString& fileName) { file_ = fileName; }
    // Closes the help window if one is open; nothing else.
    void Close();
    // Opens the current file at `topic` in a new help window. A missing or unreadable file,
    // or a file without that anchor, is reported in the current language and opens nothing.
    bool ShowTopic(const QString& topic);
    // Close, SetHelpFile and ShowTopic: what each help button does.
    bool Show(const QString& fileName, const QString& topic);

    // The open help window and its browser; null when none is open.
    QWidget* window() const { return window_; }
    HelpBrowser* browser() const { return browser_; }
    QString currentFile() const { return file_; }
    // The topic the open window was opened at; empty when none is open.
    QString currentTopic() const { return window_ ? topic_ : QString(); }

private:
    QString progDir_;
    QPointer<QWidget> main_;
    HelpReporter report_;
    QString file_ = QString::fromLatin1(kRulesHelpFile);
    QString topic_;
    QPointer<QWidget> window_;
    QPointer<HelpBrowser> browser_;
};

// The anchor names a document holds, as QTextBrowser finds them to scroll to.
bool HasAnchor(const QTextDocument& doc, const QString& name);

// RulesBtn: closes the help of the current file, makes PELM2.HLP current and opens it at
// "Das_Spiel" in German, otherwise at "The_game".
void rules(HelpSystem& help);

// ZorboBtn: the same with ZOGA.HLP and "Zorbo_Games_d" / "Zorbo_Games_e". The current file
// stays ZOGA.HLP until `rules` sets it back.
void ZorboBtnClick(HelpSystem& help);

}  // namespace zt
