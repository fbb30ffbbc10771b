#pragma once
// A folder of the test's own under the system's temporary folder, removed with everything in
// it when the object goes.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class TijdelijkeMap {
public:
    explicit TijdelijkeMap(const std::string& voorvoegsel = "korvain9-test") {
        std::string sjabloon =
            (std::filesystem::temp_directory_path() / (voorvoegsel + "-XXXXXX")).string();
        if (::mkdtemp(sjabloon.data()) == nullptr) throw std::runtime_error("mkdtemp: " + sjabloon);
        pad_ = sjabloon;
    }
    ~TijdelijkeMap() {
        std::error_code fout;
        std::filesystem::remove_all(pad_, fout);
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    [[nodiscard]] const std::filesystem::path& Pad() const { return pad_; }

private:
    std::filesystem::path pad_;
};
