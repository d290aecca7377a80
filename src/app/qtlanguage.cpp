#include "app/qtlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace zt {

namespace {

// One translator for the whole run, owned by the application object; installed means it is
// in the application's list.
struct QtGerman {
    QPointer<QTranslator> translator;
    bool installed = false;
};

QtGerman& State() {
    static QtGerman state;
    return state;
}

}  // namespace

bool ApplyQtLanguage(bool german, const QString& folder) {
    QtGerman& s = State();
    if (s.translator.isNull()) s.installed = false;  // went with an earlier application object
    if (!german) {
        if (s.installed) QCoreApplication::removeTranslator(s.translator);
        s.installed = false;
        return false;
    }
    if (s.installed) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"), folder)) {
        delete translator;
        return false;
    }
    delete s.translator;
    s.translator = translator;
    s.installed = QCoreApplication::installTranslator(translator);
    return s.installed;
}

void ApplyQtLanguage(bool german) {
    ApplyQtLanguage(german, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace zt
