#pragma once
// The undo history of the image: every change is one step, kept as a snapshot of the whole
// image and its kind as they were before it (8 KB a step), so that going back never has to
// know what the change was. Undone steps can be done again until a new change is made.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Image.h"

namespace eeprom {

// The image together with its kind: what a step puts back.
struct ImageStand {
    Image image{};
    ImageKind soort = ImageKind::K8;

    friend bool operator==(const ImageStand& a, const ImageStand& b) {
        return a.soort == b.soort && a.image == b.image;
    }
    friend bool operator!=(const ImageStand& a, const ImageStand& b) { return !(a == b); }
};

class Geschiedenis {
public:
    // Steps kept; the oldest goes when a newer one would exceed this.
    static constexpr std::size_t kMaxStappen = 500;

    // A new history starting at stand: nothing to undo or redo.
    void Begin(const ImageStand& stand);

    // The image is now nu after a change called wat ("Cel", "Plakken", ...). When nu differs
    // from the stand the history last knew, the earlier stand becomes one step and the steps
    // undone before are dropped. True when a step was made.
    bool Leg(const ImageStand& nu, const std::string& wat);

    // The stand to put back for undo (redo), when there is one; the history then knows that
    // stand as the current one. A change not yet laid down in nu is laid down first, so that
    // undo takes back exactly that change.
    [[nodiscard]] std::optional<ImageStand> Ongedaan(const ImageStand& nu);
    [[nodiscard]] std::optional<ImageStand> Opnieuw(const ImageStand& nu);

    [[nodiscard]] bool KanOngedaan() const { return !terug_.empty(); }
    [[nodiscard]] bool KanOpnieuw() const { return !vooruit_.empty(); }
    [[nodiscard]] std::size_t AantalOngedaan() const { return terug_.size(); }
    // What the next undo (redo) takes back (does again); empty when none.
    [[nodiscard]] std::string WatOngedaan() const;
    [[nodiscard]] std::string WatOpnieuw() const;

private:
    struct Stap {
        ImageStand stand;  // the image on the other side of the change
        std::string wat;
    };
    std::deque<Stap> terug_;
    std::vector<Stap> vooruit_;
    ImageStand huidig_{};
};

}  // namespace eeprom
