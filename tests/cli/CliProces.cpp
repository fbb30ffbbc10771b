#include "CliProces.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

std::string LeesAlles(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string TijdelijkBestand() {
    const char* tmp = std::getenv("TMPDIR");
    std::string sjabloon = std::string(tmp && *tmp ? tmp : "/tmp") + "/korvain9-cli-test-XXXXXX";
    const int fd = ::mkstemp(sjabloon.data());
    if (fd >= 0) ::close(fd);
    return sjabloon;
}

}  // namespace

std::string CliPad() {
    return KORVAIN9_CLI;
}

CliUitkomst DraaiCli(const std::vector<std::string>& args, const std::string& map,
                     const std::string& uitPad) {
    std::vector<std::string> argumenten{CliPad()};
    argumenten.insert(argumenten.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The collected output goes to files outside map, so that the folder under test holds
    // only what the program itself wrote.
    const std::string uitBestand = uitPad.empty() ? TijdelijkBestand() : uitPad;
    const std::string foutBestand = TijdelijkBestand();

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acties, 1, uitBestand.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&acties, 2, foutBestand.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&acties, map.c_str());
    CliUitkomst u;
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &acties, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    if (rc != 0) {
        if (uitPad.empty()) ::unlink(uitBestand.c_str());
        ::unlink(foutBestand.c_str());
        return u;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    u.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (uitPad.empty()) u.uit = LeesAlles(uitBestand);
    u.fout = LeesAlles(foutBestand);
    ::unlink(foutBestand.c_str());
    if (uitPad.empty()) ::unlink(uitBestand.c_str());
    return u;
}
