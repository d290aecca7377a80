// The main window's saved games: load, save, save under a name, new game, and the save of
// pending changes before anything replaces the progress in memory.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>
#include <span>

#include "app/language.h"
#include "app/mainwindow.h"
#include "app/messagedialogs.h"
#include "figures/savedgame.h"

namespace zt {

namespace {

const Text kLoadFailed{"Fehler beim Laden des Spiels %1!", "Error occured while loading file %1!"};
const Text kSaveFailed{"Kann Spiel %1 nicht speichern. Datenträger voll oder nicht beschreibbar.",
                       "Cannot save game %1. Drive full or not writable."};
const Text kOverwrite{"Spiel %1 existiert bereits. Überschreiben?",
                      "Game %1 already exists. Overwrite?"};

// Saved games are a byte per figure; anything far larger is not one of ours.
constexpr qint64 kMaxSavedGameSize = 16 * 1024 * 1024;

QString Say(const Text& t, const QString& path) {
    return QString::fromUtf8(t.get()).arg(QFileInfo(path).fileName());
}

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxSavedGameSize) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

std::span<const std::uint8_t> AsBytes(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()),
            static_cast<std::size_t>(a.size())};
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
    const auto bytes = ReadAll(path);
    if (!bytes) {
        QMessageBox::critical(this, QStringLiteral("Zorbo Tangram"), Say(kLoadFailed, path));
        return false;
    }
    ReadProgress(AsBytes(*bytes), game_.group, game_.figures.figureCount(), game_.states);
    return true;
}

bool TMainform::SaveProgress(const QString& path) {
    QByteArray existing;
    if (QFileInfo::exists(path)) {
        // A game that is there but cannot be read is not overwritten: the other
        // categories' progress in it would be lost.
        const auto bytes = ReadAll(path);
        if (!bytes) {
            QMessageBox::critical(this, QStringLiteral("Zorbo Tangram"), Say(kSaveFailed, path));
            return false;
        }
        existing = *bytes;
    }
    const std::vector<std::uint8_t> out =
        MergeProgress(AsBytes(existing), game_.group, game_.states, game_.figures.figureCount());
    // The old file is replaced only once every byte of the new one is written.
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full device) shows at once and is never taken
    // for success.
    const bool ok =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) ==
            static_cast<qint64>(out.size()) &&
        file.commit();
    if (!ok) {
        file.cancelWriting();
        QMessageBox::critical(this, QStringLiteral("Zorbo Tangram"), Say(kSaveFailed, path));
    }
    return ok;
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
        if (QMessageBox::warning(this, QStringLiteral("Zorbo Tangram"), Say(kOverwrite, name),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            break;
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
