/*
 * Tests how image files are loaded and saved through LaadImageBestand and BewaarImageBestand, each
 * test working in its own temporary directory that is deleted afterwards. Loading chooses the
 * image kind from the file size alone: files under 2048 bytes are refused, exactly 8192 bytes
 * loads as K8, and any other size loads its first 2048 bytes as K2. A failed load must leave both
 * the image and the kind untouched. Saving writes only the bytes of the given kind, keeps an
 * existing file's permissions, and on failure keeps the old file and leaves no temporary file
 * behind.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "SettingsMap.h"

namespace eeprom {
namespace {

// Creates a uniquely named directory under /tmp with mkdtemp and deletes it recursively with rm
// -rf when it goes out of scope; mkdtemp rewrites the XXXXXX in place, so the template must be a
// writable array and not a string literal.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/korvain-test-XXXXXX";
        path_ = ::mkdtemp(tmpl);
    }
    ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    [[nodiscard]] std::string File(const std::string& name) const { return path_ + "/" + name; }
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Byte i is i*7+seed, wrapping modulo 256; with seed 3 it starts 3, 10, 17, so a shifted or
// truncated copy does not match.
std::vector<std::uint8_t> Pattern(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return v;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(ImageFile, LoadDecidesKindBySize) {
    struct Case {
        std::size_t size;
        bool ok;
        ImageKind kind;
        std::size_t copied;  // bytes taken from the file
    };
    // Only exactly 8192 gives K8: 8191 and 8193 are both treated like 2048, taking just the first
    // 2048 bytes and leaving the rest of the image as it was.
    const Case cases[] = {
        {0, false, ImageKind::K8, 0},      {2047, false, ImageKind::K8, 0},
        {2048, true, ImageKind::K2, 2048}, {8191, true, ImageKind::K2, 2048},
        {8192, true, ImageKind::K8, 8192}, {8193, true, ImageKind::K2, 2048},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        const auto bytes = Pattern(c.size, 3);
        WriteFile(dir.File("img.bin"), bytes);
        Image image;
        // Filling with 0xEE makes any byte the load did not write stand out, and the copy in
        // before lets a refused load be checked for side effects.
        image.fill(0xEE);
        const Image before = image;
        ImageKind kind = ImageKind::K8;
        const FileResult r = LaadImageBestand(dir.File("img.bin"), image, kind);
        EXPECT_EQ(r.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(r.error, "Read beyond end of file");
            EXPECT_EQ(r.oorzaak, "het bestand is korter dan 2048 bytes");
            EXPECT_EQ(image, before);
            EXPECT_EQ(kind, ImageKind::K8);
            continue;
        }
        EXPECT_EQ(kind, c.kind);
        for (std::size_t i = 0; i < c.copied; ++i) ASSERT_EQ(image[i], bytes[i]) << i;
        // A K2 load does not clear the upper part of the image; bytes from the copied count up to
        // kImageSize must still hold 0xEE.
        for (std::size_t i = c.copied; i < kImageSize; ++i) ASSERT_EQ(image[i], 0xEE) << i;
    }
}

TEST(ImageFile, FailedLoadLeavesImageAndKind) {
    TempDir dir;
    Image image;
    image.fill(0x42);
    const Image before = image;
    ImageKind kind = ImageKind::K2;

    FileResult r = LaadImageBestand(dir.File("bestaat-niet.bin"), image, kind);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "File not found");
    EXPECT_EQ(r.oorzaak, "het bestand bestaat niet");

    // Opening a directory as the image file only has to fail with some message; its exact text is
    // not checked.
    r = LaadImageBestand(dir.path(), image, kind);  // a folder
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(image, before);
    EXPECT_EQ(kind, ImageKind::K2);
}

TEST(ImageFile, SaveWritesTheKindsBytes) {
    TempDir dir;
    Image image;
    const auto pattern = Pattern(kImageSize, 9);
    std::copy(pattern.begin(), pattern.end(), image.begin());

    ASSERT_TRUE(BewaarImageBestand(dir.File("a.bin"), image, ImageKind::K8).ok);
    EXPECT_EQ(ReadFile(dir.File("a.bin")), pattern);

    ASSERT_TRUE(BewaarImageBestand(dir.File("a.bin"), image, ImageKind::K2).ok);
    EXPECT_EQ(ReadFile(dir.File("a.bin")),
              std::vector<std::uint8_t>(pattern.begin(), pattern.begin() + 2048));
}

// An empty image saved at once: the settings block, zeros, and for 8K the trailer; the kind
// bit of byte 0xBC as the image-kind switch leaves it.
TEST(ImageFile, EmptyImagesSaveExactly) {
    struct Case {
        ImageKind kind;
        std::size_t size;
        std::uint8_t bc;
    };
    // MaakLeegImage leaves byte 0xBC at 0xFE, and switching to K2 sets bit zero, giving 0xFF.
    for (const Case c : {Case{ImageKind::K8, 8192, 0xFE}, Case{ImageKind::K2, 2048, 0xFF}}) {
        SCOPED_TRACE(c.size);
        TempDir dir;
        Image image;
        image.fill(0x5A);  // what an earlier image left
        // The kind starts as K8, so the K2 case needs SchakelImageSoort to change it before the
        // save can write 2048 bytes.
        ImageKind kind = ImageKind::K8;
        SettingsModel model;
        MaakLeegImage(image, c.kind);
        SchakelImageSoort(image, kind, model, c.kind);
        ASSERT_TRUE(BewaarImageBestand(dir.File("leeg.bin"), image, kind).ok);

        std::vector<std::uint8_t> expected(c.size, 0x00);
        std::copy(kDefaultSettingsBlock.begin(), kDefaultSettingsBlock.end(), expected.begin());
        expected[0xBC] = c.bc;
        if (c.kind == ImageKind::K8) {
            const std::uint8_t trailer[] = {0x1A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F};
            // The seven trailer bytes fill the last seven positions of the 8192-byte file, offsets
            // 8185 to 8191.
            std::copy(std::begin(trailer), std::end(trailer), expected.end() - 7);
        }
        EXPECT_EQ(ReadFile(dir.File("leeg.bin")), expected);
    }
}

TEST(ImageFile, FailedSaveLeavesOldFile) {
    TempDir dir;
    const auto old = Pattern(8192, 1);
    WriteFile(dir.File("goed.bin"), old);
    Image image{};

    // A folder where the file should go.
    ::mkdir(dir.File("map.bin").c_str(), 0755);
    // The target path already exists as a directory, so the save has to fail instead of replacing
    // it.
    FileResult r = BewaarImageBestand(dir.File("map.bin"), image, ImageKind::K8);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());

    // A target in a folder that does not exist: the folder is named as what is missing.
    r = BewaarImageBestand(dir.File("geen/map/x.bin"), image, ImageKind::K8);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Path not found");
    EXPECT_EQ(r.oorzaak, "de map " + dir.File("geen/map") + " bestaat niet");

    // A read-only folder takes no new file: only meaningful when not running as root. (A file
    // that already exists there is written in place instead.)
    if (::geteuid() != 0) {
        ::chmod(dir.path().c_str(), 0555);
        // With the directory made read-only no new file can be created in it; the mode is restored
        // at once so the later listing and the TempDir removal still work.
        r = BewaarImageBestand(dir.File("nieuw.bin"), image, ImageKind::K8);
        ::chmod(dir.path().c_str(), 0755);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "File access denied");
    }
    EXPECT_EQ(ReadFile(dir.File("goed.bin")), old);
    // No temporary file is left behind.
    std::vector<std::string> names;
    // Only the two entries made by the test may remain, so none of the three failed saves may
    // leave a stray file behind.
    if (DIR* d = ::opendir(dir.path().c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"goed.bin", "map.bin"}));
}

TEST(ImageFile, SaveKeepsPermissionsOfExistingFile) {
    TempDir dir;
    WriteFile(dir.File("p.bin"), Pattern(10, 0));
    ::chmod(dir.File("p.bin").c_str(), 0640);
    Image image{};
    // Saving K2 over a 10-byte file with mode 0640 resizes it to 2048 bytes and keeps mode 0640.
    ASSERT_TRUE(BewaarImageBestand(dir.File("p.bin"), image, ImageKind::K2).ok);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("p.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_size, 2048);
}

}  // namespace
}  // namespace eeprom
