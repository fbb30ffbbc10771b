/*
 * Checks that ZonderAfbreken turns any exception escaping the given callable into one stderr line,
 * prefixed with the program name, and exit code 2; otherwise the callable's own result passes
 * through untouched.
 */
#include <new>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ZonderAfbreken.h"

namespace {

TEST(ZonderAfbreken, EveryEscapeEndsWithAMessageAndCodeTwo) {
    // Each case throws from a captureless lambda, stored as a plain function pointer.
    const struct {
        const char* naam;
        void (*gooi)();
        const char* melding;
    } gevallen[] = {
        {"memory", [] { throw std::bad_alloc(); },
         "prog: te weinig geheugen; de opdracht is afgebroken\n"},
        {"any exception", [] { throw std::runtime_error("kapot"); },
         "prog: onverwachte fout, de opdracht is afgebroken (kapot)\n"},
        {"anything at all", [] { throw 42; },
         "prog: onverwachte fout; de opdracht is afgebroken\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        testing::internal::CaptureStderr();
        const int code = eeprom::ZonderAfbreken("prog", "de opdracht is afgebroken", [&]() -> int {
            // The return of 0 is never reached, so 2 can only come from ZonderAfbreken.
            g.gooi();
            return 0;
        });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), g.melding);
        EXPECT_EQ(code, 2);
    }
    // Without a throw, 7 comes back and nothing is written.
    testing::internal::CaptureStderr();
    EXPECT_EQ(eeprom::ZonderAfbreken("prog", "x", [] { return 7; }), 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
