#include "SignaalTijdensSchrijven.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "ImageFile.h"

int SignaalTijdensSchrijven(int signaal, const std::function<void()>& bewaar) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // Whatever the test runner left, the signal ends the program as it would a user's.
        ::signal(signaal, SIG_DFL);
        sigset_t geen;
        sigemptyset(&geen);
        ::sigprocmask(SIG_SETMASK, &geen, nullptr);
        eeprom::ZetSchrijfHaak([signaal] { ::kill(::getpid(), signaal); });
        bewaar();
        ::_exit(0);
    }
    int status = 0;
    const auto grens = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    pid_t klaar = 0;
    while ((klaar = ::waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < grens) {
        ::usleep(1000);
    }
    if (klaar != pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}
