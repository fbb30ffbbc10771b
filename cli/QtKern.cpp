/*
 * Makes a QCoreApplication only when none exists yet and passes it to taal::InstalleerIn; its argc
 * and argv live on as statics.
 */
#include "QtKern.h"

#include <QCoreApplication>

#include "Taal.h"

namespace cli {
namespace {

int gArgc = 1;
char gNaam[] = "korvain9-cli";
char* gArgv[] = {gNaam, nullptr};

}  // namespace

QtKern::QtKern() {
    if (!QCoreApplication::instance()) {
        app_ = std::make_unique<QCoreApplication>(gArgc, gArgv);
        taal::InstalleerIn(*app_);
    }
}

QtKern::~QtKern() = default;

}  // namespace cli
