#include "VraagBewaking.h"

#include <sys/socket.h>

#include <libpq-fe.h>

#include "Onderbreking.h"

namespace logboek {
namespace {

// How often a running statement looks for a signal: a stop is felt within this.
constexpr std::chrono::milliseconds kKijkInterval{10};

}  // namespace

TVraagBewaking::TVraagBewaking(void* verbinding, std::chrono::milliseconds tijd) : tijd_(tijd) {
    auto* pg = static_cast<PGconn*>(verbinding);
    if (pg != nullptr) {
        socket_ = PQsocket(pg);
        if (PGcancel* c = PQgetCancel(pg)) {
            annuleer_ =
                std::shared_ptr<void>(c, [](void* p) { PQfreeCancel(static_cast<PGcancel*>(p)); });
        }
    }
    draad_ = std::thread([this] { Wacht(); });
}

TVraagBewaking::~TVraagBewaking() {
    {
        const std::lock_guard<std::mutex> slot(mutex_);
        stop_ = true;
    }
    cv_.notify_all();
    draad_.join();
}

TVraagBewaking::TStatement::TStatement(TVraagBewaking* bewaking) : bewaking_(bewaking) {
    if (bewaking_ != nullptr) bewaking_->Begin();
}

TVraagBewaking::TStatement::~TStatement() {
    if (bewaking_ != nullptr) bewaking_->Klaar();
}

TVraagBewaking::Einde TVraagBewaking::Afgebroken() const {
    const std::lock_guard<std::mutex> slot(mutex_);
    return einde_;
}

void TVraagBewaking::Begin() {
    {
        const std::lock_guard<std::mutex> slot(mutex_);
        bezig_ = true;
        deadline_ = std::chrono::steady_clock::now() + tijd_;
        signalen_ = TOnderbreking::Aantal();
        einde_ = Einde::Geen;
    }
    cv_.notify_all();
}

void TVraagBewaking::Klaar() {
    const std::lock_guard<std::mutex> slot(mutex_);
    bezig_ = false;
}

void TVraagBewaking::Wacht() {
    std::unique_lock<std::mutex> slot(mutex_);
    while (!stop_) {
        if (!bezig_) {
            cv_.wait(slot, [this] { return stop_ || bezig_; });
            continue;
        }
        if (TOnderbreking::Aantal() != signalen_) {
            Breek(Einde::Signaal);
        } else if (std::chrono::steady_clock::now() >= deadline_) {
            Breek(Einde::Tijd);
        } else {
            cv_.wait_for(slot, kKijkInterval);
        }
    }
}

// Called with the mutex held, while the statement runs (the connection is open).
void TVraagBewaking::Breek(Einde waarom) {
    einde_ = waarom;
    bezig_ = false;
    // The server is asked to stop the statement from a thread of its own: a server that does
    // not answer would hold the request up as long as the connection's time-out, and the
    // statement must end now. The request holds its own copy of what it needs.
    if (annuleer_) {
        std::thread([annuleer = annuleer_] {
            char fout[256];
            (void)PQcancel(static_cast<PGcancel*>(annuleer.get()), fout, sizeof fout);
        }).detach();
    }
    // Cutting the connection (without closing its descriptor, which libpq still owns) ends the
    // wait for the answer at once.
    if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

}  // namespace logboek
