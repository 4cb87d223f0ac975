// lanyu-soak: random player input against the game, with its invariants checked after
// every event. Prints what the runs reached; exits with failure at the first broken
// invariant, writing the game that broke it as a lanyu-script.
//
//   lanyu-soak --events 3000 --seeds 1-2               every start, each seed
//   lanyu-soak --start "chapter 1" --events 1000000     one start, a long run
#include "soak.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Parses text as a decimal long. When no digits start the text, std::from_chars leaves value
// untouched, so the fallback comes back. Digits followed by other text give just the leading
// number, so "12x" yields 12.
long number(std::string_view text, long fallback) {
    long value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    // By default each run plays 1000 events, and only seed 1 is run.
    long events = 1000, first = 1, last = 1;
    std::string only;
    // With an empty saves path, starts() finds no save files, so only the scripted starts run.
    fs::path saves, trail = "soak-failure.script";
    // Each process gets its own scratch folder under the temp directory, named by its pid, so two
    // soaks at once share no files. The folder is removed once every run is over.
    fs::path folder = fs::temp_directory_path() / ("lanyu-soak-" + std::to_string(::getpid()));
    // Options are read in pairs. A last option with no value is ignored, and so is an unknown
    // option together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i], value = argv[i + 1];
        if (option == "--events") events = number(value, events);
        if (option == "--start") only = value;
        if (option == "--saves") saves = value;
        if (option == "--folder") folder = value;
        if (option == "--trail") trail = value;
        // A range such as 3-7 runs seeds 3 to 7, and a lone 5 runs only seed 5. A missing or bad
        // number after the dash falls back to the first seed.
        if (option == "--seeds") {
            const auto dash = value.find('-');
            first = number(value.substr(0, dash), 1);
            last = dash == std::string_view::npos ? first : number(value.substr(dash + 1), first);
        }
    }
    lanyu::soak::Tally total;
    int status = 0;
    const auto began = std::chrono::steady_clock::now();
    std::printf("%-26s %5s %8s %8s %7s %8s %6s %6s %7s %6s %6s %6s %6s %7s %8s\n", "start", "seed",
                "events", "taken", "battles", "fighting", "shops", "plots", "riddles", "saves",
                "unsaved", "loads", "refused", "setups", "slowest");
    for (const auto& start : lanyu::soak::starts(saves)) {
        if (!only.empty() && start.name != only) continue;
        // Once a run fails, status turns 1 and this condition stops every later seed of every
        // start. The trail file is therefore left holding the failing game.
        for (long seed = first; seed <= last && status == 0; ++seed) {
            lanyu::soak::Options options;
            options.seed = static_cast<std::uint64_t>(seed);
            options.events = events;
            options.folder = folder;
            options.saves = saves;
            options.trail = trail;
            const auto out = lanyu::soak::run(start, options);
            const auto& t = out.tally;
            std::printf(
                "%-26s %5ld %8ld %8ld %7ld %8ld %6ld %6ld %7ld %6ld %6ld %6ld %6ld %7ld %6.1fms\n",
                start.name.c_str(), seed, t.events, t.accepted, t.battles, t.battle_events, t.shops,
                t.plots, t.riddles, t.saves, t.failed_saves, t.loads, t.refused_loads, t.setups,
                t.slowest_ms);
            // Each row is flushed at once so progress shows during long runs, even when stdout is
            // a pipe.
            std::fflush(stdout);
            total.add(t);
            if (!out.failure.empty()) {
                std::printf("FAILED: %s\nthe game that failed: %s\n", out.failure.c_str(),
                            trail.c_str());
                status = 1;
            }
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("total: %ld events (%ld taken), %ld battles (%ld events in a fight), %ld shops, "
                "%ld plot boxes, %ld "
                "riddles, %ld saves (%ld failed), %ld loads (%ld refused), %ld set-ups, %ld "
                "restarts, %ld dialogs; slowest event %.1f ms; %.0f s\n",
                total.events, total.accepted, total.battles, total.battle_events, total.shops,
                total.plots, total.riddles, total.saves, total.failed_saves, total.loads,
                total.refused_loads, total.setups, total.restarts, total.dialogs, total.slowest_ms,
                seconds);
    return status;
}
