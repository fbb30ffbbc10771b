// A full decode of an 8K image: the settings area into the settings model and all 469
// channel records into their cell texts, as every load of an image does.
#include <benchmark/benchmark.h>

#include <vector>

#include "ChannelCodec.h"
#include "Image.h"
#include "SettingsMap.h"

namespace {

void BM_FullDecode8K(benchmark::State& state) {
    eeprom::Image image{};
    eeprom::MaakLeegImage(image, eeprom::ImageKind::K8);
    for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
        const std::size_t at = eeprom::RecordOffset(p);
        for (std::size_t k = 0; k < eeprom::kRecordSize; ++k) {
            image[at + k] = static_cast<std::uint8_t>(p * 17 + k * 5);
        }
    }
    eeprom::SettingsModel model;
    std::vector<eeprom::ChannelRow> rows(eeprom::kMaxPositions);
    for (auto _ : state) {
        eeprom::DecodeerInstellingen(image, model);
        for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
            rows[static_cast<std::size_t>(p - 1)] = eeprom::DecodeerKanaal(image, p);
        }
        benchmark::DoNotOptimize(rows.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullDecode8K)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
