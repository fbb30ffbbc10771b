/*
 * Keeps the installed translator in one atomic pointer that Vertaal reads on every call, falling
 * back to the Dutch source. Vul fills %n placeholders in a single pass.
 */
#include "Vertaling.h"

#include <atomic>
#include <vector>

namespace vertaling {
namespace {

std::atomic<Vertaler> gVertaler{nullptr};

}  // namespace

void ZetVertaler(Vertaler vertaler) {
    gVertaler.store(vertaler);
}

std::string Vertaal(const char* context, const char* bron) {
    std::string uit;
    if (const Vertaler v = gVertaler.load(); v != nullptr && v(context, bron, uit)) return uit;
    return bron;
}

std::string Vul(const std::string& sjabloon, std::initializer_list<std::string> waarden) {
    const std::vector<std::string> lijst(waarden);
    std::string uit;
    uit.reserve(sjabloon.size());
    for (std::size_t i = 0; i < sjabloon.size(); ++i) {
        const char c = sjabloon[i];
        if (c == '%' && i + 1 < sjabloon.size()) {
            const char n = sjabloon[i + 1];
            // Only %1 to %9 that have a value are replaced; "%3" with two values, or "%0", stays
            // as written.
            if (n >= '1' && n <= '9' && static_cast<std::size_t>(n - '1') < lijst.size()) {
                uit += lijst[static_cast<std::size_t>(n - '1')];
                ++i;
                continue;
            }
        }
        uit += c;
    }
    return uit;
}

}  // namespace vertaling
