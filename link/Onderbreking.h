#pragma once
// TOnderbreking: Ctrl+C (SIGINT), SIGTERM (logout, shutdown, kill) and SIGHUP (the terminal
// closed, an SSH connection dropped) while a program may be talking to the radio. Without it
// such a signal kills the program in the middle of a stream: the radio is left in programming
// mode with part of an image. The handler only notes the signal and writes one byte into a
// pipe (both async-signal-safe); the event loop hears the pipe and calls the owner, who ends
// the transfer the clean way (closing bytes, port closed). Once everything is cleaned up the
// program dies by that same signal (SterfDoor), so that a shell loop over many radios stops
// and $? tells what stopped it (130, 143, 129).
//
// A signal the program was started with ignored (nohup, a background job) stays ignored.
// SIGPIPE is ignored while this lives: a closed terminal or pipe must not kill the program
// before the closing bytes are out. Only one may exist at a time. POSIX and Qt Core.

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

class TOnderbreking {
public:
    // Installs the handlers; bijSignaal is called from the event loop with the signal's
    // number, once for every signal that comes.
    explicit TOnderbreking(std::function<void(int)> bijSignaal);
    // Puts the earlier handlers back.
    ~TOnderbreking();
    TOnderbreking(const TOnderbreking&) = delete;
    TOnderbreking& operator=(const TOnderbreking&) = delete;

    // The first signal that came while this one lives, also one the event loop has not yet
    // handed over; 0 when none came.
    [[nodiscard]] int Signaal() const;
    // The first signal any of them noted in this process, also after it went; 0 when none.
    [[nodiscard]] static int Ontvangen();
    // How many signals the handlers noted in this process so far: a wait that began at one
    // count and sees another was interrupted, also when it runs on a thread of its own.
    [[nodiscard]] static unsigned Aantal();
    // Ends the process by `signaal` with its default action, as if the handler had never
    // been there.
    [[noreturn]] static void SterfDoor(int signaal);

private:
    static constexpr int kSignalen[] = {SIGINT, SIGTERM, SIGHUP};

    void Lees();

    int pijp_[2] = {-1, -1};
    struct sigaction oud_[3]{};
    bool eigen_[3] = {false, false, false};  // our handler is installed for kSignalen[i]
    struct sigaction oudPipe_ {};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(int)> bijSignaal_;
};
