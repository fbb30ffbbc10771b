// VaUtils: small helpers of the serial component: filling the component's texts, the system text of
// an error code, and the application's error report that receives exceptions raised by the
// owner's handlers during a dispatch or in OnOpen (they must never escape into Qt's event loop).
#pragma once

#include <functional>
#include <string>

// Fills `pattern`: the first "%d" with `number`, the first "%s" with `text`; "%%" is "%".
// Nothing else is interpreted, so a device name can never act as a format string.
[[nodiscard]] std::string VaFormat(const std::string& pattern, long long number,
                                   const std::string& text = {});

// The system's text for an error code (strerror), e.g. "Bad file descriptor".
[[nodiscard]] std::string VaSysErrorText(int code);

// "The application's error report": the application installs its general error handler here
// (which shows the message in a message box); until then messages go to standard error.
using TVaErrorReport = std::function<void(const std::string& message)>;
void VaSetErrorReport(TVaErrorReport report);  // an empty function restores the default
void VaReportError(const std::string& message);

// Runs `fn`, handing any exception it raises to the error report instead of letting it pass.
void VaGuarded(const std::function<void()>& fn);
