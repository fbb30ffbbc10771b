/*
 * Starts the built command-line program as a child process with posix_spawn. Standard input comes
 * from /dev/null, standard output and error go into files, the working folder is map and the
 * environment comes from KindOmgeving. A LopendeCli owns the child's pid and its files: the
 * constructor spawns, Wacht reaps the child and reads the files, and the destructor kills a child
 * still running and deletes the temporary files. DraaiCli chains these for a run to completion. A
 * pid_ of -1 marks both a failed start and a reaped child, so kill and waitpid never act twice.
 */
#include "CliProces.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "KindProces.h"

namespace {

std::string LeesAlles(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string TijdelijkBestand() {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp; mkstemp creates a uniquely named file whose
    // descriptor is closed at once, so the spawn actions can reopen it with O_TRUNC.
    std::string sjabloon = std::string(tmp && *tmp ? tmp : "/tmp") + "/korvain9-cli-test-XXXXXX";
    const int fd = ::mkstemp(sjabloon.data());
    if (fd >= 0) ::close(fd);
    return sjabloon;
}

}  // namespace

std::string CliPad() {
    return KORVAIN9_CLI;
}

LopendeCli::LopendeCli(const std::vector<std::string>& args, const std::string& map,
                       const std::string& uitPad, const std::vector<std::string>& zet,
                       const std::vector<std::string>& verwijder)
    : eigenUit_(uitPad.empty()),
      // The collected output goes to files outside map, so that the folder under test holds
      // only what the program itself wrote.
      uitBestand_(uitPad.empty() ? TijdelijkBestand() : uitPad),
      foutBestand_(TijdelijkBestand()) {
    std::vector<std::string> argumenten{CliPad()};
    argumenten.insert(argumenten.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> omgeving = KindOmgeving(zet, verwijder);
    std::vector<char*> envp;
    for (auto& e : omgeving) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acties, 1, uitBestand_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&acties, 2, foutBestand_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // File actions run in the order they were added, so the three opens happen before the change
    // of folder: a relative uitPad is taken from the test's own working folder, not from map.
    posix_spawn_file_actions_addchdir_np(&acties, map.c_str());
    if (::posix_spawn(&pid_, argv[0], &acties, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&acties);
}

LopendeCli::~LopendeCli() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        (void)Wacht();
    }
    if (eigenUit_) ::unlink(uitBestand_.c_str());
    ::unlink(foutBestand_.c_str());
}

void LopendeCli::Signaal(int signaal) const {
    if (pid_ > 0) ::kill(pid_, signaal);
}

CliUitkomst LopendeCli::Wacht() {
    CliUitkomst u;
    if (pid_ <= 0) return u;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // A child ended by SIGKILL (9) gives code 137 and signaal 9; an exit with status 3 gives code
    // 3 and signaal 0.
    u.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    u.signaal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (eigenUit_) u.uit = LeesAlles(uitBestand_);
    u.fout = LeesAlles(foutBestand_);
    return u;
}

CliUitkomst DraaiCli(const std::vector<std::string>& args, const std::string& map,
                     const std::string& uitPad) {
    // The temporary LopendeCli lives until the end of the statement, so its destructor deletes the
    // collected files only after Wacht has read them.
    return LopendeCli(args, map, uitPad).Wacht();
}
