// VaTypes: the enumerations, sets, event-bit and line-error constants and handler types of the
// serial component. The enumerations keep their declared order (it is part of the interface);
// the names (br2400, db8, ...) are unscoped on purpose so that owners write them plainly:
// `CommPort->SetBaudrate(br2400)`.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

class QObject;

enum TVaBaudrate : int {
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200,
    br128000,
    br256000
};
enum TVaDatabits : int { db4, db5, db6, db7, db8 };
enum TVaParity : int { paNone, paOdd, paEven, paMark, paSpace };
enum TVaStopbits : int { sb1, sb15, sb2 };
enum TVaFlowControl : int { fcNone, fcXonXoff, fcRtsCts, fcDtrDsr };
enum TVaDTRControl : int { dtrDisable, dtrEnable, dtrHandshake };
enum TVaRTSControl : int { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
enum TVaCommOption : int {
    coContinueOnXOff,
    coErrorChar,
    coNullStrip,
    coParityCheck,
    coDsrSensitivity
};
enum TVaCommEvent : int {
    ceBreak,
    ceCts,
    ceDsr,
    ceError,
    ceRing,
    ceRlsd,
    ceRxChar,
    ceTxEmpty,
    ceRxFlag,
    cePErr,
    ceRx80Full,
    ceEvent1,
    ceEvent2
};

using TVaPortInt = int;  // 0 to 2147483647
using TVaIntW = int;     // 0 to 2147483647

// A small set of enumeration values (Delphi's `set of`), one bit per value.
template <class E>
class TVaSet {
public:
    constexpr TVaSet() = default;
    constexpr TVaSet(std::initializer_list<E> values) {
        for (E v : values) bits_ |= Bit(v);
    }
    [[nodiscard]] constexpr bool Contains(E v) const { return (bits_ & Bit(v)) != 0; }
    constexpr TVaSet& Include(E v) {
        bits_ |= Bit(v);
        return *this;
    }
    constexpr TVaSet& Exclude(E v) {
        bits_ &= ~Bit(v);
        return *this;
    }
    [[nodiscard]] constexpr bool Empty() const { return bits_ == 0; }
    [[nodiscard]] constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool operator==(const TVaSet& o) const { return bits_ == o.bits_; }
    constexpr bool operator!=(const TVaSet& o) const { return bits_ != o.bits_; }

private:
    static constexpr std::uint32_t Bit(E v) { return std::uint32_t{1} << static_cast<int>(v); }
    std::uint32_t bits_ = 0;
};

using TVaCommEvents = TVaSet<TVaCommEvent>;
using TVaCommOptions = TVaSet<TVaCommOption>;

// Event bits of one wait, with the values of their Win32 names.
namespace VaEv {
inline constexpr std::uint32_t EV_RXCHAR = 0x0001;
inline constexpr std::uint32_t EV_RXFLAG = 0x0002;
inline constexpr std::uint32_t EV_TXEMPTY = 0x0004;
inline constexpr std::uint32_t EV_CTS = 0x0008;
inline constexpr std::uint32_t EV_DSR = 0x0010;
inline constexpr std::uint32_t EV_RLSD = 0x0020;
inline constexpr std::uint32_t EV_BREAK = 0x0040;
inline constexpr std::uint32_t EV_ERR = 0x0080;
inline constexpr std::uint32_t EV_RING = 0x0100;
inline constexpr std::uint32_t EV_PERR = 0x0200;
inline constexpr std::uint32_t EV_RX80FULL = 0x0400;
inline constexpr std::uint32_t EV_EVENT1 = 0x0800;
inline constexpr std::uint32_t EV_EVENT2 = 0x1000;
// Not a Win32 event: the device is gone (adapter pulled out, other end of a pseudo-terminal
// closed). A tty has no event for it that a mask could choose, so it is always handed over.
inline constexpr std::uint32_t EV_HANGUP = 0x80000000u;
}  // namespace VaEv

// Line-error bits passed to OnError (the Win32 CE_ values).
namespace VaCe {
inline constexpr int CE_RXOVER = 0x0001;    // input buffer overflow
inline constexpr int CE_OVERRUN = 0x0002;   // hardware overrun
inline constexpr int CE_RXPARITY = 0x0004;  // parity error
inline constexpr int CE_FRAME = 0x0008;     // framing error
inline constexpr int CE_BREAK = 0x0010;     // break received
}  // namespace VaCe

// The platform event bit of each TVaCommEvent (the event mask set at opening).
[[nodiscard]] std::uint32_t VaEventMask(TVaCommEvents events);

// Handler types. Sender is the component.
using TNotifyEvent = std::function<void(QObject* Sender)>;
using TVaCommErrorEvent = std::function<void(QObject* Sender, int Errors)>;
using TVaCommRxCharEvent = std::function<void(QObject* Sender, int Count)>;
