// Reading a full channel list in the CHIRP form into an 8K image: 469 rows with every tone mode
// the radio has, both modes and steps, duplex, split and powers, as a shop gets it from a
// customer. The import must stay well under 20 ms of processor time.
#include <benchmark/benchmark.h>

#include <string>

#include "ChirpCsv.h"
#include "Image.h"

namespace {

std::string Lijst469() {
    std::string csv =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
    // Duplex, Offset, Tone, rToneFreq, cToneFreq, the DTCS placeholders and CrossMode.
    const char* const tonen[] = {
        ",0.000000,,88.5,88.5,023,NN,023,Tone->Tone",
        "+,0.600000,Tone,77.0,88.5,023,NN,023,Tone->Tone",
        "-,7.600000,TSQL,88.5,94.8,023,NN,023,Tone->Tone",
        "split,439.000000,Cross,123.0,67.0,023,NN,023,Tone->Tone",
        ",0.000000,Cross,88.5,71.0,023,NN,023,->Tone",
        ",0.000000,Cross,100.0,88.5,023,NN,023,Tone->",
    };
    const char* const modes[] = {"FM,5.00", "NFM,12.50", "NFM,6.25", "FM,25.00"};
    const char* const vermogens[] = {"5.0W", "50W", "1.0W", "", "2.5W"};
    for (int i = 0; i < 469; ++i) {
        // 430.000 MHz upward in 25 kHz steps: on both the 5 and the 6,25 kHz raster.
        const long long tientallen = 43000000 + 2500LL * i;
        const std::string mhz = std::to_string(tientallen / 100000) + "." +
                                std::to_string(100000 + tientallen % 100000).substr(1) + "0";
        csv += std::to_string(i) + ",KANAAL" + std::to_string(i) + "," + mhz + "," + tonen[i % 6] +
               "," + modes[i % 4] + ",," + vermogens[i % 5] + ",,,,,\r\n";
    }
    return csv;
}

void BM_ChirpImport469(benchmark::State& state) {
    const std::string csv = Lijst469();
    eeprom::Image leeg{};
    eeprom::MaakLeegImage(leeg, eeprom::ImageKind::K8);
    for (auto _ : state) {
        eeprom::Image image = leeg;
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, eeprom::ImageKind::K8, csv);
        if (!u.ok || u.geschreven != 469) {
            state.SkipWithError("the list was not read whole");
            break;
        }
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ChirpImport469)->Unit(benchmark::kMillisecond);

}  // namespace
