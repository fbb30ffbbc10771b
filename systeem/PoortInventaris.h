#pragma once
// Every serial device present, by name: the USB adapters (ttyUSB, ttyACM), the on-board ports
// that have a UART behind them, whatever udev's by-id and by-path links and the links of the
// ports folder lead to (a simulator's pseudo-terminal, a network serial server), each with the
// COMn the program reaches it as and how, its identity, whether this user may open it and who
// holds it. Also the one line the read/program window shows for its chosen port.
//
// COMn is reached by the program's one rule (ComKoppeling.h), the one opening a port follows,
// with the /dev nodes looked at under the inventory's root.

#include <string>
#include <vector>

#include "ComKoppeling.h"
#include "Processen.h"
#include "SysteemWortel.h"
#include "Toegang.h"
#include "UsbIdentiteit.h"

namespace poorten {

// The COM numbers the program offers.
constexpr int kEerstePoort = 1;
constexpr int kLaatstePoort = 4;

enum class TPoortSoort { Usb, Uart, GeenUart, PseudoTerminal, Anders, Ontbreekt };

struct TPoortInfo {
    TUsbIdentiteit id;
    TPoortSoort soort = TPoortSoort::Ontbreekt;
    std::vector<TComToewijzing> com;  // the COMn that reach it, lowest first
    std::vector<std::string> links;   // the links of the ports folder that lead here
    TToegang toegang;
    std::vector<TProces> houders;

    // "USB-serieel", "seriële poort (UART)", "pseudo-terminal", ...
    [[nodiscard]] std::string SoortTekst() const;
    // "COM1 en COM2": the COM numbers that reach it.
    [[nodiscard]] std::string ComNamen() const;
    // What it is to the user now, in a word or a few: "vrij", "in gebruik door minicom
    // (pid 4321)", "geen toegang", "geen seriële poort", "ontbreekt". (Holders only when the
    // inventory looked for them.)
    [[nodiscard]] std::string StaatTekst() const;
};

struct TInventaris {
    std::string poortenMap;
    std::vector<TPoortInfo> poorten;  // those with a COM number first, by number
    bool houdersVolledig = true;      // every process could be looked at
    TSessie sessie;

    // The entry COMn leads to; nullptr when n is no port of the program.
    [[nodiscard]] const TPoortInfo* Com(int n) const;
};

// How the program reaches COMn, its /dev nodes looked at under `wortel`; the path is empty for
// n < 1 without a link.
[[nodiscard]] TComToewijzing ComToewijzing(int n, const std::string& poortenMap,
                                           const TSysteemWortel& wortel);
// Where a path the program opens leads: a link of the ports folder (an actual path) is read
// and its target followed under the root; any other path is a system path.
[[nodiscard]] TSysteemWortel::Opgelost LosPoortPadOp(const std::string& pad,
                                                     const std::string& poortenMap,
                                                     const TSysteemWortel& wortel);
// The kind of device a node is.
[[nodiscard]] TPoortSoort Soort(const TUsbIdentiteit& id, const TSysteemWortel& wortel);

// Everything present. `metHouders`: also who holds each device (a pass over /proc).
[[nodiscard]] TInventaris LeesInventaris(const TSysteemWortel& wortel,
                                         const std::string& poortenMap, bool metHouders = true);

// The line under the read/program window's port list: what COMn is right now.
//   "COM1 = /dev/ttyUSB0 · FT232R USB UART · serienr. A10K3XYZ"
//   "COM3: geen apparaat aangesloten"
[[nodiscard]] std::string ApparaatRegel(int n, const std::string& poortenMap,
                                        const TSysteemWortel& wortel = TSysteemWortel());

}  // namespace poorten
