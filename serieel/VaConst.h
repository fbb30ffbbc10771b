// VaConst: the fixed texts of the serial component's failures.
// Every failure of the port raises EVaCommError with one of these texts, filled in by
// VaFormat (VaUtils): %d with a number, %s with the system's text for an error code.
#pragma once

namespace VaConst {

inline constexpr const char* sInvalidPortNum = "Invalid port number (COM%d)";
inline constexpr const char* sCantOpenDevice = "Can't open device COM%d";
inline constexpr const char* sPortIsOpen = "Can't perform this operation while port is open";
inline constexpr const char* sDcbError = "Error writing dcb (%d), %s";
inline constexpr const char* sBuffersError = "Error initializing buffers (%d), %s";
inline constexpr const char* sTimeoutsError = "Error setting timeouts (%d), %s";
// The leading blank belongs to the text.
inline constexpr const char* sEventMaskError = " Error setting EventMask (%d), %s";
inline constexpr const char* sWriteError = "Write error (%d), %s";
inline constexpr const char* sReadError = "Read error (%d), %s";
inline constexpr const char* sStatError = "Error retrieving statistics (%d), %s";

// The default device name pattern; PortNum fills the %d.
inline constexpr const char* sDefaultDeviceName = "COM%d";

}  // namespace VaConst
