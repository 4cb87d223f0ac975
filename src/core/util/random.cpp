#include "util/random.h"

#include <chrono>
#include <utility>

namespace lanyu {

namespace {

std::uint64_t clock_seed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

Random::Random(std::optional<std::uint64_t> seed)
    : engine_(seed.value_or(clock_seed())), fixed_(seed.has_value()) {
}

int Random::random(int low, int high) {
    if (high < low) std::swap(low, high);
    // Our own mapping instead of std::uniform_int_distribution, whose results differ
    // between standard libraries: a recorded script must replay the same everywhere.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(low) +
                            static_cast<std::int64_t>(draw % span));
}

void Random::reseed() {
    engine_.seed(fixed_ ? engine_() : clock_seed());
}

} // namespace lanyu
