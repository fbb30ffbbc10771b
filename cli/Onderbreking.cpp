#include "Onderbreking.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace cli {
namespace {

volatile std::sig_atomic_t gSignaal = 0;
volatile std::sig_atomic_t gSchrijfKant = -1;

extern "C" void BijSignaal(int signaal) {
    const int oudeErrno = errno;
    if (gSignaal == 0) gSignaal = signaal;
    const unsigned char byte = static_cast<unsigned char>(signaal);
    // A full pipe already holds a byte that wakes the loop: losing this one is harmless.
    if (gSchrijfKant >= 0) (void)!::write(gSchrijfKant, &byte, 1);
    errno = oudeErrno;
}

}  // namespace

Onderbreking::Onderbreking(std::function<void(int)> bijSignaal)
    : bijSignaal_(std::move(bijSignaal)) {
    gSignaal = 0;
    if (::pipe2(pijp_, O_CLOEXEC | O_NONBLOCK) == 0) {
        gSchrijfKant = pijp_[1];
        notifier_ = std::make_unique<QSocketNotifier>(pijp_[0], QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Lees(); });
    }
    // Without a pipe the handler still notes the signal; the owner sees it once the transfer
    // has ended by itself.
    struct sigaction sa {};
    sa.sa_handler = BijSignaal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &sa, &oudInt_);
    ::sigaction(SIGTERM, &sa, &oudTerm_);
}

Onderbreking::~Onderbreking() {
    ::sigaction(SIGINT, &oudInt_, nullptr);
    ::sigaction(SIGTERM, &oudTerm_, nullptr);
    gSchrijfKant = -1;
    notifier_.reset();
    for (int& fd : pijp_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

int Onderbreking::Signaal() const {
    return gSignaal;
}

void Onderbreking::Lees() {
    unsigned char bytes[16];
    ssize_t n;
    while ((n = ::read(pijp_[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            if (bijSignaal_) bijSignaal_(bytes[i]);
        }
    }
}

}  // namespace cli
