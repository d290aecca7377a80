// Qt's own texts follow the game's language through Qt's German translation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/qtlanguage.h"

namespace zt {
namespace {

QString QtFile() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
}

// The text of one of Qt's own buttons as a new button box shows it.
QString ButtonText(QDialogButtonBox::StandardButton which) {
    // A fresh box is built for each question, so its text is looked up in the language that
    // applies at that moment.
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

QString YesButtonText() {
    return ButtonText(QDialogButtonBox::Yes);
}

class QtLanguageTest : public ::testing::Test {
protected:
    // Skipping leaves SetUp at once and the test body does not run. Otherwise the test starts from
    // English.
    void SetUp() override {
        if (!QFileInfo::exists(QtFile())) {
            GTEST_SKIP() << QtFile().toStdString()
                         << " is missing: install qt6-translations-l10n (scripts/setup does)";
        }
        ApplyQtLanguage(false);
    }
    // The language applies to the whole application and would otherwise carry over into later
    // tests.
    void TearDown() override { ApplyQtLanguage(false); }
};

TEST_F(QtLanguageTest, QtsButtonsSpeakGermanOnlyWhileGermanIsChosen) {
    // Each language is also applied twice in a row. After two German steps a single switch must
    // bring English back, which would fail if the translation had been installed twice.
    const struct {
        bool german;
        const char* yes;
        const char* cancel;
    } steps[] = {{true, "&Ja", "Abbrechen"}, {true, "&Ja", "Abbrechen"}, {false, "&Yes", "Cancel"},
                 {false, "&Yes", "Cancel"},  {true, "&Ja", "Abbrechen"}, {false, "&Yes", "Cancel"}};
    ASSERT_EQ(YesButtonText().toStdString(), "&Yes");
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(++n);
        ApplyQtLanguage(s.german);
        EXPECT_EQ(YesButtonText().toStdString(), s.yes);
        EXPECT_EQ(ButtonText(QDialogButtonBox::Cancel).toStdString(), s.cancel);
        // Asks for the translation directly, without a widget in between.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), s.cancel);
    }
}

// Runs whether or not the translations are installed.
TEST(QtLanguageMissingTest, AMissingTranslationLeavesQtEnglishAndNothingBreaks) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    ApplyQtLanguage(false);
    // The folder is valid but holds no translation, so the result is false and the texts stay
    // English.
    EXPECT_FALSE(ApplyQtLanguage(true, empty.path()));
    EXPECT_EQ(YesButtonText().toStdString(), "&Yes");
    EXPECT_FALSE(ApplyQtLanguage(false, empty.path()));
    if (QFileInfo::exists(QtFile())) {
        // and the real folder still works afterwards
        EXPECT_TRUE(ApplyQtLanguage(true, QFileInfo(QtFile()).path()));
        EXPECT_EQ(YesButtonText().toStdString(), "&Ja");
        // This test has no fixture to restore English for it.
        ApplyQtLanguage(false);
    }
}

}  // namespace
}  // namespace zt
