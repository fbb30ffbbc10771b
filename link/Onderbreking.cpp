#include "Onderbreking.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

volatile std::sig_atomic_t gSignaal = 0;  // the first since the last installation
volatile std::sig_atomic_t gEerste = 0;   // the first in this process
volatile std::sig_atomic_t gSchrijfKant = -1;
std::atomic<unsigned> gAantal{0};
static_assert(std::atomic<unsigned>::is_always_lock_free,
              "the handler may only use lock-free atomics");

extern "C" void BijSignaal(int signaal) {
    const int oudeErrno = errno;
    if (gSignaal == 0) gSignaal = signaal;
    if (gEerste == 0) gEerste = signaal;
    gAantal.fetch_add(1, std::memory_order_relaxed);
    const unsigned char byte = static_cast<unsigned char>(signaal);
    // A full pipe already holds a byte that wakes the loop: losing this one is harmless.
    if (gSchrijfKant >= 0) (void)!::write(gSchrijfKant, &byte, 1);
    errno = oudeErrno;
}

}  // namespace

TOnderbreking::TOnderbreking(std::function<void(int)> bijSignaal)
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
    for (int i = 0; i < 3; ++i) {
        if (::sigaction(kSignalen[i], nullptr, &oud_[i]) != 0) continue;
        if (oud_[i].sa_handler == SIG_IGN) continue;  // started with it ignored: keep it so
        eigen_[i] = ::sigaction(kSignalen[i], &sa, nullptr) == 0;
    }
    struct sigaction negeer {};
    negeer.sa_handler = SIG_IGN;
    sigemptyset(&negeer.sa_mask);
    ::sigaction(SIGPIPE, &negeer, &oudPipe_);
}

TOnderbreking::~TOnderbreking() {
    for (int i = 0; i < 3; ++i) {
        if (eigen_[i]) ::sigaction(kSignalen[i], &oud_[i], nullptr);
    }
    ::sigaction(SIGPIPE, &oudPipe_, nullptr);
    gSchrijfKant = -1;
    notifier_.reset();
    for (int& fd : pijp_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

int TOnderbreking::Signaal() const {
    return gSignaal;
}

int TOnderbreking::Ontvangen() {
    return gEerste;
}

unsigned TOnderbreking::Aantal() {
    return gAantal.load(std::memory_order_relaxed);
}

void TOnderbreking::SterfDoor(int signaal) {
    struct sigaction standaard {};
    standaard.sa_handler = SIG_DFL;
    sigemptyset(&standaard.sa_mask);
    ::sigaction(signaal, &standaard, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signaal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signaal);
    // Only a signal whose default action does not end the program gets here.
    std::_Exit(128 + signaal);
}

void TOnderbreking::Lees() {
    unsigned char bytes[16];
    ssize_t n;
    while ((n = ::read(pijp_[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            if (bijSignaal_) bijSignaal_(bytes[i]);
        }
    }
}
