// A save killed at any moment: a helper program saves a game through the main window's
// Save button again and again, the old and the new progress in turn, and is killed with
// SIGKILL at random moments. After every kill the game on disk must be, byte for byte, the
// old one or the new one: never a mix, never cut short, never empty.
#include <gtest/gtest.h>

#include <QProcess>
#include <chrono>
#include <random>
#include <thread>

#include "killsave.h"
#include "platform/replacefile.h"
#include "support/mainwindowfixture.h"

namespace zt {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kKills = 200;
constexpr int kFigures = 1000;
// Other categories' bytes in front, which every save keeps: they make a save take long
// enough for kills to land inside it.
constexpr std::size_t kOtherBytes = 1024 * 1024;
constexpr int kMaxDelayMicroseconds = 15000;

// The whole game file: the other categories, then the block of category 0.
Bytes GameBytes(bool newer) {
    Bytes b;
    b.reserve(kOtherBytes + kFigures);
    for (std::size_t i = 0; i < kOtherBytes; ++i)
        b.push_back(static_cast<std::uint8_t>(0x10 * (1 + i % 7) + i % 16));
    for (int n = 1; n <= kFigures; ++n)
        b.push_back(newer ? killsave::NewValue(n) : killsave::OldValue(n));
    return b;
}

class KillSaveTest : public MainWindowFixture {
protected:
    void SetUp() override {
        WriteFigures(std::vector<std::pair<int, TFigure>>(kFigures, {0, kHouse}));
        fs::create_directories(games());
        Put(oldGame_);
        WriteIni("tongue=0\nsound=0\ngroup=0\nsave=" + game().string() + "\n");
    }
    fs::path games() const { return dir_ / "games"; }
    fs::path game() const { return games() / "game.pmg"; }

    void Put(const Bytes& b) const {
        std::ofstream(game(), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
    }
    Bytes OnDisk() const {
        Bytes b(fs::file_size(game()));
        std::ifstream(game(), std::ios::binary)
            .read(reinterpret_cast<char*>(b.data()), static_cast<long>(b.size()));
        return b;
    }
    // "old", "new", or what else the file holds.
    std::string Judge(const Bytes& b) const {
        if (b == oldGame_) return "old";
        if (b == newGame_) return "new";
        const Bytes& like =
            b.size() == oldGame_.size() && b.back() == newGame_.back() ? newGame_ : oldGame_;
        std::size_t at = 0;
        while (at < b.size() && at < like.size() && b[at] == like[at]) ++at;
        return "neither: " + std::to_string(b.size()) + " bytes, first difference at " +
               std::to_string(at);
    }
    // Everything in the games folder but the game itself.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(games()))
            if (e.path() != game()) names.push_back(e.path().filename().string());
        return names;
    }

    // Starts the helper and waits until its window stands; false when it did not come up.
    bool StartChild(QProcess& child) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(ZT_SAVECHILD_PATH),
                    {progDir(), QString::fromStdString(ini().string())});
        return child.waitForStarted(10000) && child.waitForReadyRead(10000) &&
               child.readLine() == "ready\n";
    }

    const Bytes oldGame_ = GameBytes(false);
    const Bytes newGame_ = GameBytes(true);
};

TEST_F(KillSaveTest, AKilledSaveLeavesTheOldGameOrTheNewOne) {
    std::mt19937 random(19700101);
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
    int oldSeen = 0, newSeen = 0, saves = 0, killedBeforeAnySave = 0, killedLater = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= kKills; ++kill) {
        QProcess child;
        ASSERT_TRUE(StartChild(child))
            << "kill " << kill << ": " << child.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        child.kill();  // SIGKILL
        ASSERT_TRUE(child.waitForFinished(10000));
        // The helper ends only by the kill; anything else is its own failure.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "kill " << kill << ": exit code " << child.exitCode() << ", "
            << child.readAllStandardError().toStdString();
        const int done = static_cast<int>(child.readAllStandardOutput().count('.'));
        saves += done;
        ++(done == 0 ? killedBeforeAnySave : killedLater);

        const std::string judged = Judge(OnDisk());
        ASSERT_TRUE(judged == "old" || judged == "new") << "kill " << kill << ": " << judged;
        ++(judged == "old" ? oldSeen : newSeen);
        // Every finished save removed what earlier kills left: only the temporary file of
        // the save the kill cut short may remain.
        if (done > 0) {
            EXPECT_LE(Leftovers().size(), 1u) << "kill " << kill;
        }
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // What a killed save may leave beside the game: its temporary file, nothing else.
    const std::vector<std::string> leftovers = Leftovers();
    for (const std::string& name : leftovers)
        EXPECT_TRUE(IsTemporaryNameOf(name, "game.pmg")) << name;

    std::cout << kKills << " kills in " << seconds << " s: " << saves << " saves finished, "
              << killedBeforeAnySave << " kills before the first one; " << oldSeen << " old, "
              << newSeen << " new; " << leftovers.size() << " files left beside the game";
    for (const std::string& name : leftovers) std::cout << " " << name;
    std::cout << "\n";
    // The kills must have fallen both before and after finished saves, and the helper must
    // have saved both games.
    EXPECT_GT(killedBeforeAnySave, 0);
    EXPECT_GT(killedLater, 0);
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

}  // namespace
}  // namespace zt
