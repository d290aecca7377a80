// The main window's side of the game session: its file dialogs, the chooser, the questions
// and messages, and what it shows when the figure or the saved game changes.
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QToolButton>

#include "app/language.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/messagedialogs.h"
#include "app/toolbar.h"
#include "board/boardview.h"
#include "figures/patternwindow.h"
#include "figures/selectdialog.h"

namespace zt {

namespace {

const Text kLoadFailed{"Fehler beim Laden des Spiels %1!", "Error occured while loading file %1!"};
const Text kSaveFailed{"Kann Spiel %1 nicht speichern. Datenträger voll oder nicht beschreibbar.",
                       "Cannot save game %1. Drive full or not writable."};
const Text kOverwrite{"Spiel %1 existiert bereits. Überschreiben?",
                      "Game %1 already exists. Overwrite?"};
const Text kFigureFileMissing{
    "Datei pelm.dat konnte nicht gefunden werden. Programm wird abgebrochen.",
    "Can't find file pelm.dat. Program aborted."};

QString Say(const Text& t, const std::string& path) {
    return QString::fromUtf8(t.get()).arg(QFileInfo(QString::fromStdString(path)).fileName());
}

// The one chosen file of a dialog the player accepted.
std::optional<std::string> Chosen(QFileDialog& dlg) {
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().front().toStdString();
}

}  // namespace

QFileDialog& TMainform::FileDialog(std::unique_ptr<QFileDialog>& dlg, bool save) {
    if (!dlg) {
        // Made on first use: most runs never open one.
        dlg = std::make_unique<QFileDialog>(this);
        dlg->setNameFilter(QStringLiteral("Zorbo Tangram (*.pmg)"));
        dlg->setDefaultSuffix(QStringLiteral("pmg"));
        dlg->setOption(QFileDialog::DontUseNativeDialog);
        dlg->setOption(QFileDialog::DontConfirmOverwrite);  // the game asks in its own words
        dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dlg->setObjectName(save ? QStringLiteral("SaveDlg") : QStringLiteral("OpenDlg"));
    }
    return *dlg;
}

bool TMainform::AskNewGame() {
    return giveUpDlg_->exec() == Result::Yes;
}

std::optional<std::string> TMainform::AskSaveName(const std::string& current) {
    QFileDialog& dlg = FileDialog(saveDlg_, true);
    if (!current.empty()) {
        dlg.selectFile(QString::fromStdString(current));
    } else {
        // The program folder, as long as a game can be saved there.
        const QFileInfo prog(progDir_);
        dlg.setDirectory(prog.isWritable()
                             ? progDir_
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    return Chosen(dlg);
}

bool TMainform::AskOverwrite(const std::string& path) {
    return AskYesNo(this, Say(kOverwrite, path));
}

std::optional<std::string> TMainform::AskLoadName(const std::string& current) {
    QFileDialog& dlg = FileDialog(openDlg_, false);
    dlg.setDirectory(QFileInfo(QString::fromStdString(current)).path());
    return Chosen(dlg);
}

std::optional<int> TMainform::AskFigure() {
    if (selectDlg_->exec() != QDialog::Accepted) return std::nullopt;
    return selectDlg_->pickedLevel();
}

void TMainform::TellLoadFailed(const std::string& path) {
    ShowError(this, Say(kLoadFailed, path));
}

void TMainform::TellSaveFailed(const std::string& path) {
    ShowError(this, Say(kSaveFailed, path));
}

void TMainform::TellFigureFileMissing() {
    ShowError(nullptr, QString::fromUtf8(kFigureFileMissing.get()));
    // While the game runs the same message ends it, with nothing left unsaved.
    if (started_) QCoreApplication::exit(1);
}

void TMainform::ShowFigure() {
    toolPanel_->button(ToolButton::Tip)->setEnabled(game_.tipEnabled());
    box_->Redraw();
    update();
    patForm_->Refresh();
}

void TMainform::ShowSaveFile() {
    UpdateCaption();
}

}  // namespace zt
