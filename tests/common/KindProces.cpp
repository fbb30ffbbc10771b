/*
 * Starts a program beside a test with posix_spawnp, then ends it, and tracks it only through pid_.
 * The constructor builds argv and the environment from KindOmgeving, and redirects descriptors
 * with spawn file actions; pid_ stays -1 when the start fails. Wacht and Stop poll waitpid every 5
 * ms until a deadline, and Stop falls back to SIGKILL. Once a child is reaped, pid_ becomes -1, so
 * any later Wacht or Stop answers -1. The destructor's Stop is a no-op for a child that was
 * already awaited.
 */
#include "KindProces.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace {

using Klok = std::chrono::steady_clock;

// Matches only a whole name followed by '=', so "PATH" does not match an entry "PATHEXT=...".
bool BegintMet(const char* regel, const std::string& naam) {
    return std::strncmp(regel, naam.c_str(), naam.size()) == 0 && regel[naam.size()] == '=';
}

}  // namespace

std::vector<std::string> KindOmgeving(const std::vector<std::string>& zet,
                                      const std::vector<std::string>& verwijder) {
    std::vector<std::string> omgeving;
    for (char** e = environ; *e; ++e) {
        bool weg = false;
        for (const auto& naam : verwijder) weg = weg || BegintMet(*e, naam);
        // Names being set are dropped here as well, so the appended entry replaces the old one
        // rather than duplicating it. For example, zet {"LANG=C"} removes any inherited LANG=...
        // and then adds LANG=C at the end.
        for (const auto& z : zet) weg = weg || BegintMet(*e, z.substr(0, z.find('=')));
        if (!weg) omgeving.emplace_back(*e);
    }
    omgeving.insert(omgeving.end(), zet.begin(), zet.end());
    return omgeving;
}

KindProces::KindProces(const std::vector<std::string>& argumenten)
    : KindProces(argumenten, Opties{}) {}

KindProces::KindProces(const std::vector<std::string>& argumenten, const Opties& opties) {
    if (argumenten.empty()) return;
    std::vector<char*> argv;
    for (const auto& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<std::string> omgeving = KindOmgeving(opties.zet, opties.verwijder);
    std::vector<char*> envp;
    // The pointers point into omgeving, which lives until the spawn call below has returned.
    for (auto& e : omgeving) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    const std::string uit = opties.uitvoer.empty() ? "/dev/null" : opties.uitvoer;
    // File actions run in the child in the order they are added. Standard output is opened first,
    // so the dup2 on the next line sends standard error to the same place, and a foutuitvoer file
    // then overrides descriptor 2 again.
    posix_spawn_file_actions_addopen(&acties, 1, uit.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (opties.stilleFoutuitvoer) posix_spawn_file_actions_adddup2(&acties, 1, 2);
    if (!opties.foutuitvoer.empty()) {
        posix_spawn_file_actions_addopen(&acties, 2, opties.foutuitvoer.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    for (const auto& [eigen, kind] : opties.doorgeven) {
        posix_spawn_file_actions_adddup2(&acties, eigen, kind);
    }
    // Added after the opens, so relative uitvoer and foutuitvoer paths resolve against this
    // process's folder, not against map.
    if (!opties.map.empty()) posix_spawn_file_actions_addchdir_np(&acties, opties.map.c_str());
    // posix_spawnp looks argv[0] up in PATH. On failure, pid_ is reset to -1 so that Gestart is
    // false.
    if (::posix_spawnp(&pid_, argv[0], &acties, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&acties);
}

KindProces::~KindProces() {
    (void)Stop();
}

int KindProces::Wacht(std::chrono::milliseconds limiet, int* signaal) {
    if (signaal) *signaal = 0;
    if (pid_ <= 0) return -1;
    const auto einde = Klok::now() + limiet;
    int status = 0;
    while (Klok::now() < einde) {
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            if (signaal && WIFSIGNALED(status)) *signaal = WTERMSIG(status);
            // A child killed by SIGKILL (9) yields 128 + 9 = 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Stop();
}

int KindProces::Stop(std::chrono::milliseconds limiet) {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    const auto einde = Klok::now() + limiet;
    int status = 0;
    while (Klok::now() < einde) {
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
}

void KindProces::Signaal(int signaal) const {
    if (pid_ > 0) ::kill(pid_, signaal);
}

bool WachtOpBestand(const std::string& pad, std::chrono::milliseconds limiet) {
    const auto einde = Klok::now() + limiet;
    struct stat st;
    // Looked at once at least: a limit of 0 asks whether the file is there now.
    for (;;) {
        // A file that exists but is still empty counts as not there yet, so a writer that has only
        // created it is still awaited.
        if (::stat(pad.c_str(), &st) == 0 && st.st_size > 0) return true;
        if (Klok::now() >= einde) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
