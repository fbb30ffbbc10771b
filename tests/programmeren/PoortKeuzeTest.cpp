// The one reading of a port on the command line: the forms accepted, the ones refused, and the
// message that refuses them.
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "PoortKeuze.h"

namespace {

using cli::TPoortKeuze;

std::string WerkMap() {
    std::vector<char> map(4096);
    return ::getcwd(map.data(), map.size()) ? std::string(map.data()) : std::string();
}

TEST(PoortKeuze, AcceptedForms) {
    const std::string hier = WerkMap();
    ASSERT_FALSE(hier.empty());
    const struct {
        std::string tekst;
        int nummer;
        std::string pad;
        std::string kort;
        std::string naam;
    } gevallen[] = {
        {"1", 1, "", "1", "COM1"},
        {"4", 4, "", "4", "COM4"},
        {"COM1", 1, "", "1", "COM1"},
        {"com2", 2, "", "2", "COM2"},
        {"cOm3", 3, "", "3", "COM3"},
        {"Com4", 4, "", "4", "COM4"},
        {"/dev/ttyUSB0", 0, "/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0", 0,
         "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0",
         "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0",
         "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1:1.0-port0"},
        // A link of the ports folder is a device like any other, also one named com9.
        {"/home/a/.korvain9/ports/com9", 0, "/home/a/.korvain9/ports/com9",
         "/home/a/.korvain9/ports/com9", "/home/a/.korvain9/ports/com9"},
        // A relative path keeps naming the same device from any folder.
        {"poorten/com1", 0, hier + "/poorten/com1", hier + "/poorten/com1", hier + "/poorten/com1"},
        {"./pts", 0, hier + "/./pts", hier + "/./pts", hier + "/./pts"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const std::optional<TPoortKeuze> k = TPoortKeuze::Lees(g.tekst);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->Nummer(), g.nummer);
        EXPECT_EQ(k->Pad(), g.pad);
        EXPECT_EQ(k->Kort(), g.kort);
        EXPECT_EQ(k->Naam(), g.naam);
    }
    // Both names of a port number are the same port.
    EXPECT_EQ(TPoortKeuze::Lees("2"), TPoortKeuze::Lees("COM2"));
}

TEST(PoortKeuze, RefusedFormsAndTheirMessage) {
    const struct {
        std::string tekst;
        std::string melding;
    } gevallen[] = {
        {"", "'' is geen poort"},
        {"0", "'0' is geen poort"},
        {"5", "'5' is geen poort"},
        {"-1", "'-1' is geen poort"},
        {"01", "'01' is geen poort"},
        {" 1", "' 1' is geen poort"},
        {"1 ", "'1 ' is geen poort"},
        {"COM0", "'COM0' is geen poort"},
        {"COM5", "'COM5' is geen poort"},
        {"COM10", "'COM10' is geen poort"},
        {"COM", "'COM' is geen poort"},
        {"CON1", "'CON1' is geen poort"},
        {"ttyUSB0", "'ttyUSB0' is geen poort"},
        {"tcp:host:4000", "'tcp:host:4000' is geen poort"},
        // What came from outside is shown escaped, never obeyed by the terminal.
        {"\x1b]0;x\x07", "'\\x1B]0;x\\x07' is geen poort"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_FALSE(TPoortKeuze::Lees(g.tekst).has_value());
        EXPECT_EQ(TPoortKeuze::Fout(g.tekst),
                  g.melding + ": kies 1 tot 4, COM1 tot COM4 of een apparaat");
    }
}

}  // namespace
