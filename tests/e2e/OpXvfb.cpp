// Runs one program on an X server of its own, so that a test program can show real windows on
// the xcb platform (with a platform theme, a scale factor) without a display of the developer's:
//   korvain_op_xvfb [--scherm BxHxD] PROGRAM [ARGUMENT...]
// The program gets DISPLAY and QT_QPA_PLATFORM=xcb and keeps the rest of the environment; its
// exit status is this program's (128 + the signal that ended it), 2 when it could not run.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "XvfbSessie.h"

extern char** environ;

int main(int argc, char** argv) {
    int i = 1;
    std::string scherm = "1024x768x24";
    if (i + 1 < argc && std::string(argv[i]) == "--scherm") {
        scherm = std::string(argv[i + 1]) + "x24";
        i += 2;
    }
    if (i >= argc) {
        std::fprintf(stderr, "gebruik: %s [--scherm BxH] PROGRAMMA [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    XvfbSessie x(scherm);
    if (!x.Draait()) {
        std::fprintf(stderr, "%s: Xvfb kon niet worden gestart\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> omgeving =
        KindOmgeving({"DISPLAY=" + x.Naam(), "QT_QPA_PLATFORM=xcb"});
    std::vector<char*> envp;
    for (const std::string& e : omgeving) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[i], nullptr, nullptr, argv + i, envp.data()) != 0) {
        std::perror(argv[i]);
        return 2;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
