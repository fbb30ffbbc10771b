#pragma once
// A save cut by a signal at its most harmful moment: in a child process, the signal is sent
// to the process itself while the new bytes are written but not yet in place.

#include <functional>

// Runs `bewaar` in a forked child whose default action for `signaal` is restored and whose
// signals are unblocked, with the save's write hook raising `signaal`. Answers the signal
// that ended the child, 0 when it ended without one, -1 when it did not end within a minute.
[[nodiscard]] int SignaalTijdensSchrijven(int signaal, const std::function<void()>& bewaar);
