#pragma once
// Waiting for a condition in a GoogleTest test of widgets. QTest's QTRY_ macros report a wait
// that runs out to QTest's own result, which GoogleTest never sees: the test would simply end
// there, and pass. These wait the same way (the events processed meanwhile) and fail the test.

#include <QTest>

#include <gtest/gtest.h>

// Waits up to `ms` milliseconds for the condition; a fatal failure when it does not come.
#define WACHT_TOT(voorwaarde, ms)                                                     \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(voorwaarde); }, (ms))) \
        << "waited " << (ms) << " ms for " #voorwaarde

// Waits up to `ms` milliseconds for `waarde` to equal `verwacht`; a fatal failure showing both
// when it does not.
#define WACHT_TOT_GELIJK(waarde, verwacht, ms)                                \
    do {                                                                      \
        if (!QTest::qWaitFor([&] { return (waarde) == (verwacht); }, (ms))) { \
            ASSERT_EQ(waarde, verwacht) << "after waiting " << (ms) << " ms"; \
        }                                                                     \
    } while (false)
