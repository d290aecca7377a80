// The main window's saved games: load, save, save under a name, new game, and the save of
// pending changes before anything replaces the progress in memory.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

#include "app/language.h"
#include "app/mainwindow.h"
#include "app/messagebox.h"
#include "app/messagedialogs.h"
#include "figures/savedgamefile.h"

namespace zt {

namespace {

const Text kLoadFailed{"Fehler beim Laden des Spiels %1!", "Error occured while loading file %1!"};
const Text kSaveFailed{"Kann Spiel %1 nicht speichern. Datenträger voll oder nicht beschreibbar.",
                       "Cannot save game %1. Drive full or not writable."};
const Text kOverwrite{"Spiel %1 existiert bereits. Überschreiben?",
                      "Game %1 already exists. Overwrite?"};

QString Say(const Text& t, const QString& path) {
    return QString::fromUtf8(t.get()).arg(QFileInfo(path).fileName());
}

std::filesystem::path OnDisk(const QString& path) {
    return QFile::encodeName(path).toStdString();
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

bool TMainform::LoadProgress(const QString& path) {
    if (LoadProgressFile(OnDisk(path), game_.group, game_.figures.figureCount(), game_.states))
        return true;
    ShowError(this, Say(kLoadFailed, path));
    return false;
}

bool TMainform::SaveProgress(const QString& path) {
    // A game that is there but cannot be read is not overwritten (the other categories'
    // progress in it would be lost), and none is made that a load would refuse.
    if (SaveProgressFile(OnDisk(path), game_.group, game_.states, game_.figures.figureCount()) ==
        SaveOutcome::kSaved)
        return true;
    ShowError(this, Say(kSaveFailed, path));
    return false;
}

void TMainform::SaveProgressAs() {
    QFileDialog& dlg = FileDialog(saveDlg_, true);
    if (!game_.saveFile.empty()) {
        dlg.selectFile(QString::fromStdString(game_.saveFile));
    } else {
        // The program folder, as long as a game can be saved there.
        const QFileInfo prog(progDir_);
        dlg.setDirectory(prog.isWritable()
                             ? progDir_
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    QString name;
    for (;;) {
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
        const QFileInfo chosen(dlg.selectedFiles().front());
        name = chosen.dir().filePath(chosen.completeBaseName() + QStringLiteral(".pmg"));
        if (!QFileInfo::exists(name)) break;
        if (AskYesNo(this, Say(kOverwrite, name))) break;
    }
    if (SaveProgress(name)) {
        game_.unsaved = false;
        game_.saveFile = name.toStdString();
        UpdateCaption();
    }
}

void TMainform::SavePending() {
    if (!game_.unsaved) return;
    SaveCurrent();
}

void TMainform::SaveCurrent() {
    if (!game_.saveFile.empty())
        SaveProgress(QString::fromStdString(game_.saveFile));
    else
        SaveProgressAs();
}

void TMainform::LoadBtnClick() {
    QFileDialog& dlg = FileDialog(openDlg_, false);
    dlg.setDirectory(QFileInfo(QString::fromStdString(game_.saveFile)).path());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString name = dlg.selectedFiles().front();
    SavePending();
    if (name.isEmpty() || !LoadProgress(name)) return;
    game_.unsaved = false;
    game_.saveFile = name.toStdString();
    ShowFigure();
    UpdateCaption();
}

void TMainform::NewgameBtnClick() {
    if (giveUpDlg_->exec() != Result::Yes) return;
    SavePending();
    for (int i = 1; i <= game_.figures.figureCount(); ++i) game_.states[i] = TFigureState{};
    game_.unsaved = false;
    game_.saveFile.clear();
    ShowFigure();
    UpdateCaption();
}

}  // namespace zt
