// A main window on a program folder of the test's own: a small figure file, a splash
// picture and a settings file, all in a temporary folder. Modal windows are answered by a
// watcher that records which ones came up.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/language.h"
#include "app/mainwindow.h"
#include "app/messagedialogs.h"
#include "figures/figurefile.h"
#include "support/gamepeer.h"
#include "support/house.h"

namespace zt {

namespace fs = std::filesystem;

// Answers every modal window as it comes up: by its class name, or by closing it.
class ModalWatcher {
public:
    using Answer = std::function<void(QWidget*)>;
    ModalWatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr) return;
            if (w == last_) {
                // An answer that did not close the window: close it, so no test hangs.
                if (++stuck_ > 200) w->close();
                return;
            }
            last_ = w;
            stuck_ = 0;
            const std::string cls = w->metaObject()->className();
            seen.push_back(cls);
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messages.push_back(box->text());
                formats.push_back(box->textFormat());
            }
            const auto a = answers.find(cls);
            if (a != answers.end())
                a->second(w);
            else
                w->close();
            QTimer::singleShot(0, [this] { last_ = nullptr; });
        });
        timer_.start();
    }
    std::vector<std::string> seen;
    std::vector<QString> messages;
    std::vector<Qt::TextFormat> formats;  // of each message, as shown
    std::map<std::string, Answer> answers;

private:
    QTimer timer_;
    QWidget* last_ = nullptr;
    int stuck_ = 0;
};

inline TFigure Shifted(int dx) {
    TFigure f = kHouse;
    for (int p = 1; p <= kPieces; ++p) f[p].x = static_cast<std::uint8_t>(f[p].x + dx);
    return f;
}

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        dir_ = fs::temp_directory_path() /
               ("zt-main-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "prog");
        fs::create_directories(dir_ / "config");
        QImage splash(200, 150, QImage::Format_RGB32);
        splash.fill(Qt::white);
        splash.save(QString::fromStdString((dir_ / "prog" / "b0.bmp").string()), "BMP");
        // The help pages, as the build puts them beside the program.
        for (const char* f : {"PELM2.HLP", "ZOGA.HLP"})
            fs::copy_file(fs::path(ZT_TEST_SOURCE_DIR) / "data" / "help" / f, dir_ / "prog" / f,
                          fs::copy_options::overwrite_existing);
        tongue = kTongueUnchosen;
    }
    ~MainWindowFixture() override { fs::remove_all(dir_); }

    // The figure file: (category, figure) records in this order.
    void WriteFigures(const std::vector<std::pair<int, TFigure>>& records) {
        std::ofstream dat(dir_ / "prog" / "pelm.dat", std::ios::binary);
        for (const auto& [cat, f] : records) {
            const auto r = EncodeRecord(cat, f);
            dat.write(reinterpret_cast<const char*>(r.data()), r.size());
        }
    }

    QString progDir() const { return QString::fromStdString((dir_ / "prog").string() + "/"); }
    fs::path ini() const { return dir_ / "config" / "ziroziza.ini"; }

    void WriteIni(const std::string& body) {
        std::ofstream(ini()) << "[Zorbo Tangram 2]\n" << body;
    }
    std::string IniText() const {
        std::ifstream in(ini());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Shows the window and waits for its first activation to have run.
    static void Start(TMainform& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.windowTitle().isEmpty(); }, 5000));
    }
    static void AnswerYes(QWidget* w) { static_cast<QDialog*>(w)->done(Result::Yes); }

    fs::path dir_;
};

}  // namespace zt
