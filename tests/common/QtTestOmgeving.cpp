// Widget tests need one QApplication for the whole run; GoogleTest's own main creates none.
// They run on the offscreen platform unless the caller chose another one, so that no window
// appears on a developer's screen and no display is needed. Tests of the main window link the
// copy built with KORVAIN_TEST_TOEPASSING (korvain_add_test's TOEPASSING) and get the program's
// own application, with its general error handler. Every test program gets the program's own face
// and Qt's Dutch texts, so that what tests measure and read is what the program shows.
//
// The program keeps backups, state and settings in the user's XDG folders: every test program
// gets folders of its own instead, so that no test writes into the home folder of whoever runs
// it (a test that needs a particular folder sets its own). The configuration folder is kept
// when a platform theme is chosen: a themed run brings that theme's configuration in it.
#include <memory>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "Uiterlijk.h"

#ifdef KORVAIN_TEST_TOEPASSING
#include "Toepassing.h"
using TestToepassing = TToepassing;
#else
using TestToepassing = QApplication;
#endif

namespace {

class QtTestOmgeving : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        if (xdg_.isValid()) {
            qputenv("XDG_DATA_HOME", QDir(xdg_.path()).filePath("data").toUtf8());
            qputenv("XDG_STATE_HOME", QDir(xdg_.path()).filePath("state").toUtf8());
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
                qputenv("XDG_CONFIG_HOME", QDir(xdg_.path()).filePath("config").toUtf8());
            }
        }
        app_ = std::make_unique<TestToepassing>(argc_, argv_);
        TUiterlijk::RichtIn(*app_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char naam_[16] = "korvain_tests";
    char* argv_[2] = {naam_, nullptr};
    std::unique_ptr<QApplication> app_;
    QTemporaryDir xdg_;
};

[[maybe_unused]] const ::testing::Environment* const omgeving =
    ::testing::AddGlobalTestEnvironment(new QtTestOmgeving);

}  // namespace
