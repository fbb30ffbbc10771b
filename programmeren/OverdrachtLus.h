#pragma once
// One transfer of the engine, or one programming run, run to its end in an event loop of its
// own on the calling thread: what a command (and each radio of a fleet run) does between
// starting it and knowing how it ended.

#include <functional>
#include <string>

#include "Overdracht.h"
#include "ProgrammeerRun.h"

namespace cli {

// `start` starts the transfer (the engine's Lees or Programmeer) and answers how the start
// went. Answers the engine's result; a transfer the engine refused because another runs is a
// port error whose cause names `wat` ("lezen", "programmeren").
[[nodiscard]] TOverdrachtResultaat DraaiOverdracht(TOverdracht& engine, const std::string& wat,
                                                   const std::function<TOverdrachtStart()>& start);

// Runs `run` to its end in an event loop of its own, on the calling thread, and answers how it
// ended. A run that did not start (one is going on, or it asks nothing) answers a Mislukt
// that says nothing was done.
[[nodiscard]] TRunResultaat DraaiRun(TProgrammeerRun& run, TRunOpdracht opdracht);

}  // namespace cli
