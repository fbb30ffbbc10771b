/*
 * Rearranges whole channel records in an image. Each operation checks its 1-based block against
 * the kind's channel count and reads the affected span into a vector. It then reorders or pads
 * that vector and writes it back from its first position. Reading the whole span before writing
 * lets source and destination overlap without a record being overwritten before it is copied.
 * Every check that can refuse runs before the first write, so a false answer leaves the image as
 * it was. DupliceerRecords builds on VoegRecordsIn, and SorteerRecords compares records through
 * the key helpers below.
 */
#include "RecordBewerking.h"

#include <algorithm>
#include <string>

namespace eeprom {
namespace {

// A block must be non-empty and lie within 1..ChannelCount(soort). A block with eerste > laatste
// is refused.
bool IsBlok(ImageKind soort, int eerste, int laatste) {
    return eerste >= 1 && eerste <= laatste && laatste <= ChannelCount(soort);
}

// Copies positions eerste..laatste in order. When eerste is laatste + 1 the result is empty, which
// VoegRecordsIn relies on when it inserts at the table's end.
std::vector<Record> LeesBlok(const Image& image, int eerste, int laatste) {
    std::vector<Record> blok;
    blok.reserve(static_cast<std::size_t>(laatste - eerste + 1));
    for (int p = eerste; p <= laatste; ++p) blok.push_back(LeesRecord(image, p));
    return blok;
}

void SchrijfBlok(Image& image, int eerste, const std::vector<Record>& blok) {
    for (std::size_t i = 0; i < blok.size(); ++i) {
        SchrijfRecord(image, eerste + static_cast<int>(i), blok[i]);
    }
}

// The digit a nibble shows in the channel number: 15 (erased) shows as 9.
unsigned KanaalCijfer(unsigned nibble) {
    return nibble == 0xF ? 9 : nibble;
}

// The channel number as the grid shows it: the low nibble of byte 0, then byte 1.
unsigned KanaalWaarde(const Record& r) {
    const unsigned b0 = r[rec::kChannel];
    const unsigned b1 = r[rec::kChannel + 1];
    // The digits are weighted by 256 and 16, not by 100 and 10. Example: bytes 0x01, 0x23 give
    // 1*256 + 2*16 + 3 = 291. An erased nibble counts as 9.
    return KanaalCijfer(b0 & 0xF) * 256 + KanaalCijfer(b1 >> 4) * 16 + KanaalCijfer(b1 & 0xF);
}

// Four BCD bytes, first digit highest: compared as a number, they compare as the frequency.
std::uint32_t FrequentieWaarde(const Record& r, std::size_t offset) {
    std::uint32_t w = 0;
    // Example: bytes 0x01 0x46 0x50 0x00 give 0x01465000. With decimal digits only, the order of
    // these values is the order of the frequencies.
    for (std::size_t k = 0; k < 4; ++k) w = (w << 8) | r[offset + k];
    return w;
}

std::uint32_t Sleutel(const Record& r, SorteerSleutel sleutel) {
    switch (sleutel) {
        case SorteerSleutel::Kanaal:
            return KanaalWaarde(r);
        case SorteerSleutel::RxFrequentie:
            return FrequentieWaarde(r, rec::kRxFreq);
        case SorteerSleutel::TxFrequentie:
            return FrequentieWaarde(r, rec::kTxFreq);
    }
    // Reached only for a value outside the three enumerators. All such records then compare equal.
    return 0;
}

}  // namespace

Record LeesRecord(const Image& image, int positie) {
    Record r;
    // There is no bounds check here. The operations in this file pass only positions within
    // 1..ChannelCount(soort).
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(RecordOffset(positie)), r.size(),
                r.begin());
    return r;
}

void SchrijfRecord(Image& image, int positie, const Record& record) {
    std::copy(record.begin(), record.end(),
              image.begin() + static_cast<std::ptrdiff_t>(RecordOffset(positie)));
}

Record GewistRecord() {
    Record r;
    r.fill(0xFF);
    return r;
}

bool IsGewist(const Record& record) {
    return record == GewistRecord();
}

bool IsGewist(const Image& image, int positie) {
    return IsGewist(LeesRecord(image, positie));
}

bool VoegRecordsIn(Image& image, ImageKind soort, int eerste, int aantal) {
    const int n = ChannelCount(soort);
    if (aantal < 1 || !IsBlok(soort, eerste, eerste + aantal - 1)) return false;
    // The records the shift would push past position n must already be erased. Example: n = 108
    // with aantal = 2 checks positions 107 and 108.
    for (int p = n - aantal + 1; p <= n; ++p) {
        if (!IsGewist(image, p)) return false;
    }
    // Example: n = 108, eerste = 5, aantal = 2 reads 5..106 and writes them to 7..108, then erases
    // 5 and 6.
    const std::vector<Record> rest = LeesBlok(image, eerste, n - aantal);
    SchrijfBlok(image, eerste + aantal, rest);
    for (int p = eerste; p < eerste + aantal; ++p) SchrijfRecord(image, p, GewistRecord());
    return true;
}

bool VerwijderRecords(Image& image, ImageKind soort, int eerste, int laatste) {
    if (!IsBlok(soort, eerste, laatste)) return false;
    const int n = ChannelCount(soort);
    std::vector<Record> rest =
        laatste < n ? LeesBlok(image, laatste + 1, n) : std::vector<Record>{};
    // Pads the vector with erased records up to the length of eerste..n. Example: n = 108, eerste
    // = 10, laatste = 12 moves the 96 records from 13..108 to 10..105, and 106..108 become erased.
    rest.resize(static_cast<std::size_t>(n - eerste + 1), GewistRecord());
    SchrijfBlok(image, eerste, rest);
    return true;
}

bool VerschuifRecords(Image& image, ImageKind soort, int eerste, int laatste, int stap) {
    if (!IsBlok(soort, eerste, laatste) || (stap != -1 && stap != 1)) return false;
    // The shifted block must fit as well, so moving up from position 1 or down from the last
    // position is refused.
    if (!IsBlok(soort, eerste + stap, laatste + stap)) return false;
    // The record passed over goes to the block's other side.
    const int van = std::min(eerste, eerste + stap);
    const int tot = std::max(laatste, laatste + stap);
    std::vector<Record> blok = LeesBlok(image, van, tot);
    if (stap < 0) {
        // Example: stap -1 with block 5..7 uses the span 4..7, holding r4 r5 r6 r7. Rotating left
        // gives r5 r6 r7 r4. With stap +1 the span 5..8 rotates right to r8 r5 r6 r7.
        std::rotate(blok.begin(), blok.begin() + 1, blok.end());
    } else {
        std::rotate(blok.begin(), blok.end() - 1, blok.end());
    }
    SchrijfBlok(image, van, blok);
    return true;
}

bool DupliceerRecords(Image& image, ImageKind soort, int eerste, int laatste) {
    if (!IsBlok(soort, eerste, laatste)) return false;
    const std::vector<Record> blok = LeesBlok(image, eerste, laatste);
    const int aantal = laatste - eerste + 1;
    // Example: block 100..105 in a 108-record table needs room up to 111, so it is refused.
    if (laatste + aantal > ChannelCount(soort)) return false;
    // Opens erased slots at laatste + 1..laatste + aantal, which SchrijfBlok then fills with the
    // copy.
    if (!VoegRecordsIn(image, soort, laatste + 1, aantal)) return false;
    SchrijfBlok(image, laatste + 1, blok);
    return true;
}

bool SorteerRecords(Image& image, ImageKind soort, int eerste, int laatste, SorteerSleutel sleutel,
                    bool oplopend) {
    if (!IsBlok(soort, eerste, laatste)) return false;
    std::vector<Record> blok = LeesBlok(image, eerste, laatste);
    std::stable_sort(blok.begin(), blok.end(), [&](const Record& a, const Record& b) {
        const bool ga = IsGewist(a);
        const bool gb = IsGewist(b);
        // Erased records compare greater than all others, and two erased records compare equal.
        // stable_sort therefore keeps them at the end in their original order.
        if (ga || gb) return !ga && gb;
        const std::uint32_t ka = Sleutel(a, sleutel);
        const std::uint32_t kb = Sleutel(b, sleutel);
        // Descending order swaps the operands rather than negating the test, so equal keys stay
        // equal and keep their order.
        return oplopend ? ka < kb : kb < ka;
    });
    SchrijfBlok(image, eerste, blok);
    return true;
}

bool HernummerRecords(Image& image, ImageKind soort, int eerste, int laatste) {
    if (!IsBlok(soort, eerste, laatste)) return false;
    // Writes the position's decimal text, for example "12" for position 12.
    for (int p = eerste; p <= laatste; ++p) SchrijfKanaalVeld(image, 0, p, std::to_string(p));
    return true;
}

}  // namespace eeprom
