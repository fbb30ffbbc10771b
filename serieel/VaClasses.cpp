/*
 * Builds a TVaError value. It stores the kind, code, port number and device as given, then fills
 * in the text from the VaConst pattern that belongs to the kind. Only Other takes the caller's
 * text; every other kind ignores it.
 */
#include "VaClasses.h"

#include <cerrno>

#include "VaConst.h"
#include "VaUtils.h"

TVaError TVaError::Make(TVaErrorKind kind, int code, int portNum, std::string device,
                        std::string text) {
    TVaError e;
    e.kind = kind;
    e.code = code;
    e.portNum = portNum;
    e.device = std::move(device);
    // io formats patterns that take the error number followed by its system text.
    const auto io = [code](const char* pattern) {
        return VaFormat(pattern, code, VaSysErrorText(code));
    };
    switch (kind) {
        case TVaErrorKind::Other:
            e.text = std::move(text);
            break;
        case TVaErrorKind::InvalidPort:
            // InvalidPort and OpenFailed put only the port number into the text; the errno stays
            // in code.
            e.text = VaFormat(VaConst::sInvalidPortNum, portNum);
            break;
        case TVaErrorKind::OpenFailed:
            e.text = VaFormat(VaConst::sCantOpenDevice, portNum);
            break;
        case TVaErrorKind::PortIsOpen:
            e.text = VaConst::sPortIsOpen;
            break;
        case TVaErrorKind::LineSettings:
            e.text = io(VaConst::sDcbError);
            break;
        case TVaErrorKind::Buffers:
            e.text = io(VaConst::sBuffersError);
            break;
        case TVaErrorKind::Timeouts:
            e.text = io(VaConst::sTimeoutsError);
            break;
        case TVaErrorKind::EventMask:
            e.text = io(VaConst::sEventMaskError);
            break;
        case TVaErrorKind::WriteTimeout:
            // The caller's code is replaced with ETIMEDOUT, so the value and the write-error text
            // agree.
            e.code = ETIMEDOUT;
            e.text = VaFormat(VaConst::sWriteError, ETIMEDOUT, VaSysErrorText(ETIMEDOUT));
            break;
        case TVaErrorKind::Write:
            e.text = io(VaConst::sWriteError);
            break;
        case TVaErrorKind::Read:
            e.text = io(VaConst::sReadError);
            break;
        case TVaErrorKind::Statistics:
            e.text = io(VaConst::sStatError);
            break;
    }
    // hangup is left false here; the caller sets it when it knows the device is gone.
    return e;
}
