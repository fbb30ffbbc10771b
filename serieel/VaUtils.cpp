/*
 * Text and error helpers. VaFormat fills at most one number and one text into a pattern.
 * VaSysErrorText turns an errno into the system's text. A global report function, guarded by a
 * mutex, receives messages from VaReportError, and VaGuarded routes every exception a callback
 * throws into it. Without an installed report, messages go to standard error, one per line.
 */
#include "VaUtils.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>

std::string VaFormat(const std::string& pattern, long long number, const std::string& text) {
    std::string out;
    bool numberDone = false;
    bool textDone = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A '%' at the very end, or before a second %d or %s, is copied as it stands. For example,
        // "%d/%d" with 7 becomes "7/%d".
        if (c == '%' && i + 1 < pattern.size()) {
            const char k = pattern[i + 1];
            if (k == 'd' && !numberDone) {
                out += std::to_string(number);
                numberDone = true;
                ++i;
                continue;
            }
            if (k == 's' && !textDone) {
                out += text;
                textDone = true;
                ++i;
                continue;
            }
            if (k == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string VaSysErrorText(int code) {
    char buf[256];
    // GNU strerror_r returns the text (maybe not in buf); thread-safe unlike strerror.
    const char* text = strerror_r(code, buf, sizeof buf);
    return text ? std::string(text) : std::string("Unknown error ") + std::to_string(code);
}

namespace {
std::mutex gReportMutex;
TVaErrorReport gReport;
}  // namespace

void VaSetErrorReport(TVaErrorReport report) {
    std::lock_guard<std::mutex> lock(gReportMutex);
    gReport = std::move(report);
}

void VaReportError(const std::string& message) {
    // The report is copied under the lock and called outside it, so a slow report, or one that
    // installs another report, never holds the mutex while it runs.
    TVaErrorReport report;
    {
        std::lock_guard<std::mutex> lock(gReportMutex);
        report = gReport;
    }
    // An empty report, or one that throws, falls back to standard error, so no message is lost.
    if (report) {
        try {
            report(message);
            return;
        } catch (...) {
            // The report itself failed: fall through to the default.
        }
    }
    std::fprintf(stderr, "%s\n", message.c_str());
}

void VaGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        VaReportError(e.what());
    } catch (...) {
        VaReportError("Unknown exception");
    }
}
