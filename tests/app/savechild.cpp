// The helper of the kill-during-save test: a main window on the given program folder and
// settings file (whose "save" names the game) saves through its Save button, the new and
// the old progress in turn, until it is killed. It writes "ready" once the window stands and
// a '.' after every save the button finished.
//
//   savechild <program folder with trailing '/'> <settings file>
#include <unistd.h>
#include <QToolButton>
#include <cstdlib>

#include "support/gamepeer.h"
#include "app/application.h"
#include "app/mainwindow.h"
#include "app/toolbar.h"
#include "killsave.h"

namespace {

void Say(const char* text, std::size_t size) {
    if (::write(STDOUT_FILENO, text, size) != static_cast<ssize_t>(size)) std::_Exit(5);
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    zt::ZtApplication app(argc, argv);
    if (argc != 3) return 2;
    zt::TMainform w(QString::fromLocal8Bit(argv[1]), argv[2]);
    QToolButton* save = w.started() ? w.toolPanel().button(zt::ToolButton::Save) : nullptr;
    if (save == nullptr || !save->isEnabled() || Peer(w.game()).saveFile.empty()) return 3;
    const int figures = Peer(w.game()).figures.figureCount();
    Say("ready\n", 6);
    for (bool newer = true;; newer = !newer) {
        for (int n = 1; n <= figures; ++n)
            Peer(w.game()).states[n] = {newer ? zt::killsave::NewValue(n) : zt::killsave::OldValue(n)};
        save->click();
        Say(".", 1);
    }
}
