#pragma once
// Ctrl+C and SIGTERM while the radio link is in use. The signal handler only notes the signal
// and writes one byte into a pipe (both async-signal-safe); the event loop hears the pipe and
// calls the owner, who then ends the transfer the clean way. Only one may exist at a time.

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace cli {

class Onderbreking {
public:
    // Installs the handlers for SIGINT and SIGTERM; bijSignaal is called from the event loop
    // with the signal's number, once for every signal that comes.
    explicit Onderbreking(std::function<void(int)> bijSignaal);
    // Puts the earlier handlers back.
    ~Onderbreking();
    Onderbreking(const Onderbreking&) = delete;
    Onderbreking& operator=(const Onderbreking&) = delete;

    // The first signal that came (SIGINT or SIGTERM), also one the event loop has not yet
    // handed over; 0 when none came.
    [[nodiscard]] int Signaal() const;

private:
    void Lees();

    int pijp_[2] = {-1, -1};
    struct sigaction oudInt_ {};
    struct sigaction oudTerm_ {};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(int)> bijSignaal_;
};

}  // namespace cli
