#include "app/inifile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/language.h"
#include "platform/replacefile.h"
#include "support/files.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

using namespace testfiles;

// Directory iteration has no fixed order, so the names are sorted to let two listings be compared.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, which binds the name field of the case tables.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// ---- reading ----

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    // nullopt means the key is not found; an empty string means it is there with nothing after the
    // equals sign.
    std::optional<std::string> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, FindsTheValue) {
    const ReadCase& c = GetParam();
    TempDir dir;
    Put(dir.path() / "z.ini", c.file);
    EXPECT_EQ(IniFile(dir.path() / "z.ini").Read(c.section, c.key), c.expected);
}

// The less obvious cases: in TwiceNamedSectionReadsAsOne the search for k passes the first [S],
// skips k=0 under [T] and goes on into [s], giving 2. In UnclosedHeaderIsNoSection the line "[T"
// does not end section S, so k=1 still belongs to S. Only the first equals sign splits a line, so
// k=a=b ;c yields "a=b ;c".
INSTANTIATE_TEST_SUITE_P(
    Ini, IniReadTest,
    testing::Values(
        ReadCase{"Plain", "[S]\nk=v\n", "S", "k", "v"},
        ReadCase{"NamesIgnoreCase", "[zORBO tangram 2]\nLeft=5\n", "Zorbo Tangram 2", "LEFT", "5"},
        ReadCase{"BlanksTrimmed", "  [ S ]  \n \t k \t=  v w \t\n", "S", "k", "v w"},
        ReadCase{"ValueMayHoldEqualsAndSemicolon", "[S]\nk=a=b ;c\n", "S", "k", "a=b ;c"},
        ReadCase{"EmptyValueIsThere", "[S]\nk=   \n", "S", "k", ""},
        ReadCase{"FirstDuplicateWins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
        ReadCase{"TwiceNamedSectionReadsAsOne", "[S]\na=1\n[T]\nk=0\n[s]\nk=2\n", "S", "k", "2"},
        ReadCase{"OtherSectionsKeyUnseen", "[T]\nk=1\n[S]\nj=2\n", "S", "k", std::nullopt},
        ReadCase{"KeyBeforeAnySectionUnseen", "k=1\n[S]\nj=2\n", "S", "k", std::nullopt},
        ReadCase{"MissingSection", "[T]\nk=1\n", "S", "k", std::nullopt},
        ReadCase{"Comments", "[S]\n;k=1\n  #k=2\nk=3", "S", "k", "3"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[S]\nk\n", "S", "k", std::nullopt},
        ReadCase{"UnclosedHeaderIsNoSection", "[S]\n[T\nk=1\n", "S", "k", "1"},
        ReadCase{"TextAfterHeaderIgnored", "[S] ; mine\nk=1\n", "S", "k", "1"},
        ReadCase{"Crlf", "[S]\r\nk = v \r\nj=2\r\n", "S", "k", "v"},
        ReadCase{"Bom", "\xEF\xBB\xBF[S]\nk=v", "S", "k", "v"},
        ReadCase{"NoLineEndAfterLastValue", "[S]\nk=v", "S", "k", "v"}),
    CaseName<ReadCase>);

TEST(IniRead, MissingOrUnreadableFileGivesNothing) {
    TempDir dir;
    Put(dir.path() / "file", "[S]\nk=1\n");
    fs::create_directory(dir.path() / "folder");
    // Three ways to fail: no such file, a folder in place of the file, and a path that runs
    // through a regular file as if it were a folder.
    for (const fs::path& path :
         {dir.path() / "none.ini", dir.path() / "folder", dir.path() / "file" / "z.ini"}) {
        EXPECT_EQ(IniFile(path).Read("S", "k"), std::nullopt) << path;
    }
}

TEST(IniRead, SeesEachWriteAtOnce) {
    TempDir dir;
    IniFile ini(dir.path() / "z.ini");
    ini.Write("S", "k", "1");
    // The file is changed without the IniFile object knowing; a value cached from the Write would
    // still read as 1.
    Put(ini.path(), "[S]\nk=changed behind our back\n");
    EXPECT_EQ(ini.Read("S", "k"), "changed behind our back");
}

// ---- writing ----

struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file yet
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyItsValue) {
    const WriteCase& c = GetParam();
    TempDir dir;
    const fs::path path = dir.path() / "z.ini";
    if (c.before) Put(path, *c.before);
    IniFile ini(path);
    ini.Write(c.section, c.key, c.value);
    EXPECT_EQ(Get(path), c.after);
    // Read trims blanks, so the values in this table must have none at their ends for this
    // comparison to hold.
    EXPECT_EQ(ini.Read(c.section, c.key), c.value);
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"z.ini"}) << "temporary file left";
}

// An in-place change replaces only the value between its blanks: "  K =  old value   " becomes "
// K =  new   ", with the key's own spelling kept. A new key goes right after the section's last
// key line, so in NewKeyAfterLastKeyLine the blank line and "; about T" stay with [T]. Added lines
// take the file's line ends, and an unterminated last line is ended first: "[T]\r\nb=2" gains \r\n
// before [S]. A byte order mark stays in front.
INSTANTIATE_TEST_SUITE_P(
    Ini, IniWriteTest,
    testing::Values(
        WriteCase{"NoFile", std::nullopt, "S", "k", "v", "[S]\nk=v\n"},
        WriteCase{"EmptyFile", "", "S", "k", "v", "[S]\nk=v\n"},
        WriteCase{"InPlaceKeepsSpacing", "; top\n[S]\n  K =  old value   \nz=9\n", "S", "k", "new",
                  "; top\n[S]\n  K =  new   \nz=9\n"},
        WriteCase{"InPlaceEmptyValue", "[S]\nk=\nz=9\n", "S", "k", "5", "[S]\nk=5\nz=9\n"},
        WriteCase{"ToEmptyValue", "[S]\nk=5\n", "S", "k", "", "[S]\nk=\n"},
        WriteCase{"FirstDuplicateChanged", "[S]\nk=1\nk=2\n", "S", "k", "7", "[S]\nk=7\nk=2\n"},
        WriteCase{"IgnoresCase", "[zorbo]\nKEY=1\n", "Zorbo", "key", "2", "[zorbo]\nKEY=2\n"},
        WriteCase{"NewKeyAfterLastKeyLine", "[S]\na=1\n;c\nb=2\n\n; about T\n[T]\nb=2\n", "S", "k",
                  "v", "[S]\na=1\n;c\nb=2\nk=v\n\n; about T\n[T]\nb=2\n"},
        WriteCase{"NewKeyIntoKeylessSection", "[S]\n\n[T]\n", "S", "k", "v", "[S]\nk=v\n\n[T]\n"},
        WriteCase{"NewKeyAfterUnterminatedLine", "[S]\na=1", "S", "k", "v", "[S]\na=1\nk=v\n"},
        WriteCase{"NewKeyAfterUnterminatedHeader", "[S]", "S", "k", "v", "[S]\nk=v\n"},
        WriteCase{"NewSectionAtEnd", "x=0\n[T]\nb=2\n\n", "S", "k", "v",
                  "x=0\n[T]\nb=2\n\n[S]\nk=v\n"},
        WriteCase{"NewSectionAfterUnterminatedLine", "[T]\nb=2", "S", "k", "v",
                  "[T]\nb=2\n[S]\nk=v\n"},
        WriteCase{"CrlfInPlace", "[S]\r\nk=1\r\n", "S", "k", "22", "[S]\r\nk=22\r\n"},
        WriteCase{"CrlfNewKey", "[S]\r\na=1\r\n[T]\r\n", "S", "k", "v",
                  "[S]\r\na=1\r\nk=v\r\n[T]\r\n"},
        WriteCase{"CrlfNewSection", "[T]\r\nb=2", "S", "k", "v", "[T]\r\nb=2\r\n[S]\r\nk=v\r\n"},
        WriteCase{"BomKept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
                  "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
        WriteCase{"BomOnly", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF[S]\nk=v\n"},
        WriteCase{"BackslashesAndBlanksInValue", "[S]\n", "S", "save", R"(C:\My Games\tom.pmg)",
                  "[S]\nsave=C:\\My Games\\tom.pmg\n"}),
    CaseName<WriteCase>);

TEST(IniWrite, KeepsEverythingElseOverManyWrites) {
    TempDir dir;
    const fs::path path = dir.path() / "z.ini";
    const std::string head = "\xEF\xBB\xBF; settings of several programs\r\n[Other]\r\nleft=1\r\n";
    // This section's name merely begins with the one being written, so matching by prefix would
    // confuse the two.
    const std::string tail = "\r\n[Zorbo Tangram 2x]\r\nleft = 3\r\n";
    Put(path, head + "[Zorbo Tangram 2]\r\n   left   =  7\r\n" + tail);
    IniFile ini(path);
    for (int round = 0; round < 3; ++round) {
        ini.Write("Zorbo Tangram 2", "left", std::to_string(round));
        // The first round adds the line save= and the later ones must find it again, so exactly
        // one is expected at the end.
        ini.Write("Zorbo Tangram 2", "save", "");
    }
    EXPECT_EQ(Get(path), head + "[Zorbo Tangram 2]\r\n   left   =  2\r\nsave=\r\n" + tail);
}

TEST(IniWrite, BlanksAroundAValueNeverPileUp) {
    TempDir dir;
    const fs::path path = dir.path() / "z.ini";
    Put(path, "[S]\nk =  old \nz=9\n");
    IniFile ini(path);
    // The value is trimmed before it replaces "old", and the blanks already in the file stay.
    // Written untrimmed, it would gain another blank and tab on both sides in each round.
    for (int round = 0; round < 3; ++round) ini.Write("S", "k", " \tnew value \t");
    ini.Write("S", "n", "  fresh  ");
    ini.Write("S", "n", "  fresh  ");
    EXPECT_EQ(Get(path), "[S]\nk =  new value \nz=9\nn=fresh\n");
    EXPECT_EQ(ini.Read("S", "k"), "new value");
}

TEST(IniWrite, KeepsPermissionsAndFollowsLink) {
    TempDir dir;
    const fs::path real = dir.path() / "real.ini";
    const fs::path link = dir.path() / "z.ini";
    Put(real, "[S]\nk=1\n");
    // Mode 0600 differs from the 0644 a new file gets under the common umask 022, so a replacement
    // file that did not take over the old mode would show.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, link);

    IniFile(link).Write("S", "k", "2");

    // Renaming a new file onto the link's own path would turn the link into a regular file and
    // leave real.ini unchanged.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Get(real), "[S]\nk=2\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(IniWrite, RefusesWhatWouldBreakTheLines) {
    struct Bad {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each entry would read back as something else: a line break splits the line, blanks around a
    // name are trimmed away, "a=b" would become key a, ";k" a comment, "[k]" a header, and "S]"
    // would close its header early.
    const Bad bad[] = {
        {"S", "k", "two\nlines"}, {"S", "k", "cr\rhere"}, {"S", "", "v"},    {"S", " k", "v"},
        {"S", "a=b", "v"},        {"S", ";k", "v"},       {"S", "[k]", "v"}, {"S", "k\n", "v"},
        {"", "k", "v"},           {"S]", "k", "v"},       {"S ", "k", "v"},  {"S\n[T", "k", "v"},
    };
    TempDir dir;
    const fs::path path = dir.path() / "z.ini";
    Put(path, "[S]\nk=1\n");
    for (const Bad& b : bad) {
        // Bad arguments raise std::invalid_argument, whereas a write that fails on disk raises
        // IniWriteError.
        EXPECT_THROW(IniFile(path).Write(b.section, b.key, b.value), std::invalid_argument)
            << b.section << "/" << b.key << "/" << b.value;
    }
    EXPECT_EQ(Get(path), "[S]\nk=1\n");
}

// ---- failed writes ----

// Makes writes to regular files fail past a size, as a full disk would; root is bound too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The signal has to be ignored before the limit drops: by default SIGXFSZ ends the
        // process, while ignored it lets the write fail with an error.
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        limit.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Undone in reverse order, so the signal's old handling never returns while the low limit
    // still holds.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
    }
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool active_ = false;
};

enum class Failure { kParentIsFile, kTargetIsFolder, kNewFileInReadOnlyFolder, kReadOnlyFile, kDiskFull };

std::string FailureName(const testing::TestParamInfo<Failure>& info) {
    switch (info.param) {
        case Failure::kParentIsFile:
            return "ParentIsFile";
        case Failure::kTargetIsFolder:
            return "TargetIsFolder";
        case Failure::kNewFileInReadOnlyFolder:
            return "NewFileInReadOnlyFolder";
        case Failure::kReadOnlyFile:
            return "ReadOnlyFile";
        case Failure::kDiskFull:
            return "DiskFull";
    }
    return "Unknown";
}

void PrintTo(Failure f, std::ostream* os) {
    *os << FailureName(testing::TestParamInfo<Failure>(f, 0));
}

class IniWriteFailureTest : public testing::TestWithParam<Failure> {};

TEST_P(IniWriteFailureTest, ThrowsNamingTheFileAndKeepsTheOld) {
    TempDir dir;
    const std::string old = "; mine\n[S]\nk=old\n";
    fs::path path = dir.path() / "z.ini";
    std::optional<FileSizeLimit> limit;
    std::string value = "new";
    bool modesMatter = false;  // run as a user whom file modes bind
    switch (GetParam()) {
        case Failure::kParentIsFile:
            Put(dir.path() / "plain", old);
            path = dir.path() / "plain" / "z.ini";
            break;
        case Failure::kTargetIsFolder:
            fs::create_directory(path);
            break;
        case Failure::kNewFileInReadOnlyFolder:
            fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write |
                                            fs::perms::others_write,
                            fs::perm_options::remove);
            modesMatter = true;
            break;
        case Failure::kReadOnlyFile:
            Put(path, old);
            fs::permissions(path, fs::perms::owner_read);
            GiveToUnprivileged(path);
            GiveToUnprivileged(dir.path());
            modesMatter = true;
            break;
        case Failure::kDiskFull:
            Put(path, old);
            value.assign(64 * 1024, 'x');
            limit.emplace(4096);
            if (!limit->active()) GTEST_SKIP() << "no file size limit available";
            break;
    }
    const std::vector<std::string> entries = Entries(dir.path());

    // 0 for the error this test expects, 1 when the write went through, 2 for another error.
    const auto attempt = [&] {
        try {
            IniFile(path).Write("S", "k", value);
        } catch (const IniWriteError& e) {
            return e.path() == path &&
                           std::string(e.what()) ==
                               "Unable to write to " + fs::absolute(path).string()
                       ? 0
                       : 2;
        }
        return 1;
    };
    const int result = modesMatter ? AsUnprivileged(attempt) : attempt();
    limit.reset();

    EXPECT_EQ(result, 0) << "1: the write went through, 2: another error";
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Entries(dir.path()), entries) << "temporary file left";
    if (fs::is_regular_file(path)) {
        EXPECT_EQ(Get(path), old);
    }
    if (GetParam() == Failure::kParentIsFile) {
        EXPECT_EQ(Get(dir.path() / "plain"), old);
    }
}

INSTANTIATE_TEST_SUITE_P(Ini, IniWriteFailureTest,
                         testing::Values(Failure::kParentIsFile, Failure::kTargetIsFolder,
                                         Failure::kNewFileInReadOnlyFolder, Failure::kReadOnlyFile,
                                         Failure::kDiskFull),
                         FailureName);

TEST(IniWrite, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    TempDir dir;
    const fs::path folder = dir.path() / "config";
    fs::create_directory(folder);
    const fs::path path = folder / "ziroziza.ini";
    Put(path, "; mine\n[Zorbo Tangram 2]\nleft=1\n");
    GiveToUnprivileged(path);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write |
                                fs::perms::others_write,
                    fs::perm_options::remove);
    const int result = AsUnprivileged([&] {
        try {
            IniFile ini(path);
            ini.Write("Zorbo Tangram 2", "left", "2");
            ini.Write("Zorbo Tangram 2", "top", "3");
            return 0;
        } catch (const IniWriteError&) {
            return 1;
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Get(path), "; mine\n[Zorbo Tangram 2]\nleft=2\ntop=3\n");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"ziroziza.ini"});
}

TEST(IniWrite, RemovesTheTemporaryFilesOfAKilledWrite) {
    TempDir dir;
    const fs::path path = dir.path() / "ziroziza.ini";
    const std::string big(1024 * 1024, ';');
    Put(path, "[Zorbo Tangram 2]\nleft=1\n" + big);
    // What a write killed half way leaves: a hidden copy of its own naming.
    Put(dir.path() / ".ziroziza.ini.0c0ffee5.tmp", "[Zorbo Tangram 2]\nleft=");
    Put(dir.path() / ".ziroziza.ini.bak", "the player's own");
    IniFile(path).Write("Zorbo Tangram 2", "left", "2");
    auto names = Entries(dir.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".ziroziza.ini.bak", "ziroziza.ini"}));
}

TEST(IniHostile, SettingsThatAreNoFileGiveDefaultsAndRefuseWritesAtOnce) {
    for (const NotAFile kind : {NotAFile::kFifo, NotAFile::kDevZero, NotAFile::kLinkToUrandom}) {
        TempDir dir;
        const fs::path path = MakeNotAFile(kind, dir.path() / "ziroziza.ini");
        Watchdog guard(std::chrono::seconds(5), std::string("settings as a ") + Name(kind));
        IniFile ini(path);
        EXPECT_EQ(ini.Read("Zorbo Tangram 2", "left"), std::nullopt) << Name(kind);
        EXPECT_THROW(ini.Write("Zorbo Tangram 2", "left", "1"), IniWriteError) << Name(kind);
    }
}

TEST(IniWriteErrorText, MessageInTheLanguageOfTheMoment) {
    const int saved = tongue;
    // A relative path shows that the message gives the absolute one.
    const fs::path path = "relative/z.ini";
    const std::string full = fs::absolute(path).string();
    const struct {
        int tongue;
        std::string message;
    } cases[] = {{kTongueGerman, "Kann nicht in " + full + " schreiben"},
                 {kTongueEnglish, "Unable to write to " + full},
                 {kTongueUnchosen, "Unable to write to " + full}};
    for (const auto& c : cases) {
        // Set before the error is built, so the check holds whether the text is composed on
        // construction or in what().
        tongue = c.tongue;
        EXPECT_EQ(std::string(IniWriteError(path).what()), c.message) << c.tongue;
    }
    // Put back because the failure tests expect English and may run later in the same process.
    tongue = saved;
}

// ---- hostile content ----

TEST(IniHostile, BinaryJunkNeitherCrashesNorIsLost) {
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::string junk(256 * 1024, '\0');
    // In the salting below, 97 leaves 1 when divided by 8, so successive positions step through
    // all eight characters: 0 gets "[", 97 gets "]", 194 gets "=".
    for (char& c : junk) c = static_cast<char>(random());
    // Salt it with the characters the parser looks at.
    for (std::size_t i = 0; i < junk.size(); i += 97) junk[i] = "[]=\r\n;#\xEF"[i % 8];
    TempDir dir;
    const fs::path path = dir.path() / "z.ini";
    Put(path, junk);
    IniFile ini(path);
    EXPECT_EQ(ini.Read("Zorbo Tangram 2", "left"), std::nullopt);

    ini.Write("Zorbo Tangram 2", "left", "5");

    EXPECT_EQ(ini.Read("Zorbo Tangram 2", "left"), "5");
    const std::string after = Get(path);
    // The section is not in the junk, so it is added at the end and the junk must survive as an
    // exact prefix. What follows the prefix is left open, as a line end may come before the new
    // header.
    ASSERT_GE(after.size(), junk.size());
    EXPECT_EQ(after.substr(0, junk.size()), junk);
}

TEST(IniHostile, MegabyteLines) {
    const std::string huge(1024 * 1024, 'x');
    TempDir dir;
    const fs::path path = dir.path() / "z.ini";
    // Three huge lines of different kinds: a value, a line without an equals sign, and an unclosed
    // header that also lacks a line end. The short key between them must still be found and
    // changed.
    Put(path, "[S]\nlong=" + huge + "\n" + huge + "\nk=1\n" + "[" + huge);
    IniFile ini(path);
    EXPECT_EQ(ini.Read("S", "long"), huge);
    EXPECT_EQ(ini.Read("S", "k"), "1");

    ini.Write("S", "k", "2");

    EXPECT_EQ(Get(path), "[S]\nlong=" + huge + "\n" + huge + "\nk=2\n" + "[" + huge);
}

TEST(IniHostile, OversizedFileIsLeftAlone) {
    TempDir dir;
    const fs::path path = dir.path() / "z.ini";
    // Exceeds the maximum by the 8 bytes of "[S]\nk=1\n". The key stands at the very front, so
    // reading just the permitted part would find 1 instead of nothing.
    const std::string big = "[S]\nk=1\n" + std::string(IniFile::kMaxFileSize, ';');
    Put(path, big);
    IniFile ini(path);
    EXPECT_EQ(ini.Read("S", "k"), std::nullopt);
    // Read reports nothing for this file, but Write must not take it for an empty one, or it would
    // replace everything with a single new section.
    EXPECT_THROW(ini.Write("S", "k", "2"), IniWriteError);
    EXPECT_EQ(Get(path), big);
}

}  // namespace
}  // namespace zt
