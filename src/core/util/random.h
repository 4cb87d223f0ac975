// The game's one source of chance.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace lanyu {

class Random {
public:
    // With a seed the generator is fixed: a replay or a test draws the same numbers
    // every time, and reseeding from the clock keeps it so. Without one it starts
    // from the clock.
    explicit Random(std::optional<std::uint64_t> seed = std::nullopt);

    // A whole number from low to high, both included (low may equal high; when
    // high < low the bounds are swapped).
    int random(int low, int high);

    // Where the game reseeds from the clock. Under a fixed seed this derives the next
    // seed from the generator itself, so it stays deterministic.
    void reseed();

    bool fixed() const { return fixed_; }

private:
    std::mt19937_64 engine_;
    bool fixed_;
};

} // namespace lanyu
