#include "QtKern.h"

#include <QCoreApplication>

namespace cli {
namespace {

int gArgc = 1;
char gNaam[] = "korvain9-cli";
char* gArgv[] = {gNaam, nullptr};

}  // namespace

QtKern::QtKern() {
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(gArgc, gArgv);
}

QtKern::~QtKern() = default;

}  // namespace cli
