// Shared helpers of the serial component's tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PtyTestSupport.h"
#include "VaComm.h"

// The failure text a call raises ("" when it raises nothing).
inline std::string ErrorText(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const EVaCommError& e) {
        return e.what();
    }
    return "";
}

// A port on COM<n> with the read/program dialog's line settings; of a class derived from
// TVaComm where a test needs to reach further in.
template <class Poort = TVaComm>
std::unique_ptr<Poort> MakeDialogPort(int n) {
    auto port = std::make_unique<Poort>();
    port->SetDTRControl(dtrDisable);
    port->SetRTSControl(rtsDisable);
    port->SetBaudrate(br2400);
    port->SetDatabits(db8);
    port->SetParity(paNone);
    port->SetStopbits(sb1);
    port->SetFlowControl(fcNone);
    port->SetPortNum(n);
    return port;
}
