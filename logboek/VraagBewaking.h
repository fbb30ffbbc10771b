#pragma once
// TVraagBewaking: a statement on a shared ledger waits for its server, and a server that waits
// for a lock another session holds, or that does not answer at all, would hold up a transfer
// and Ctrl+C for as long as it likes. While a statement runs, a thread of this object watches
// it: when its time is up, or a signal (Ctrl+C, SIGTERM, SIGHUP) comes, it asks the server to
// cancel the statement and cuts the connection, so that the statement returns at once with an
// error. The connection is of no use after that; the row it carried waits locally.
//
// The object belongs to one open PostgreSQL connection and must go before the connection is
// closed.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace logboek {

class TVraagBewaking {
public:
    enum class Einde { Geen, Tijd, Signaal };

    // `verbinding` is the connection's PGconn; `tijd` how long one statement may take.
    TVraagBewaking(void* verbinding, std::chrono::milliseconds tijd);
    ~TVraagBewaking();
    TVraagBewaking(const TVraagBewaking&) = delete;
    TVraagBewaking& operator=(const TVraagBewaking&) = delete;

    // Watches one statement while it lives.
    class TStatement {
    public:
        explicit TStatement(TVraagBewaking* bewaking);
        ~TStatement();
        TStatement(const TStatement&) = delete;
        TStatement& operator=(const TStatement&) = delete;

    private:
        TVraagBewaking* bewaking_;
    };

    // Why the last statement was cut short; Geen when it was not.
    [[nodiscard]] Einde Afgebroken() const;

private:
    void Begin();
    void Klaar();
    void Wacht();
    void Breek(Einde waarom);

    std::shared_ptr<void> annuleer_;  // the connection's PGcancel
    int socket_ = -1;
    std::chrono::milliseconds tijd_;

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool bezig_ = false;
    bool stop_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    unsigned signalen_ = 0;  // the signal count when the statement began
    Einde einde_ = Einde::Geen;
    std::thread draad_;
};

}  // namespace logboek
