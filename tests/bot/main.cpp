// lanyu-bot: plays chapter 1 from a new game on a range of seeds and prints a table:
// commands used, battles fought, the hero's level at each story battle, and deaths.
// Exits with failure when fewer than nine in ten seeds finish the chapter.
#include "bot.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

int number(std::string_view text, int fallback) {
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1, last = 20, limit = 60000;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--trace") {
            trace = true;
            continue;
        }
        if (i + 1 >= argc) break;
        const std::string_view value = argv[++i];
        if (option == "--seeds") {
            const auto dash = value.find('-');
            first = number(value.substr(0, dash), 1);
            last = dash == std::string_view::npos ? first : number(value.substr(dash + 1), first);
        } else if (option == "--limit") {
            limit = number(value, limit);
        }
    }
    std::printf("seed  finished  commands  battles  deaths  levels at story battles (hero+小比)  "
                "stopped at\n");
    int done = 0;
    std::vector<int> used;
    for (int seed = first; seed <= last; ++seed) {
        const auto out =
            lanyu::bot::play(static_cast<std::uint64_t>(seed), lanyu::bot::chapter1, limit, trace);
        std::string levels;
        for (std::size_t i = 0; i < out.boss_levels.size(); ++i) {
            levels += (i ? " " : "") + std::to_string(out.boss_levels[i]);
            if (out.companion_levels[i] > 0)
                levels += "+" + std::to_string(out.companion_levels[i]);
        }
        std::printf("%4d  %-8s  %8d  %7d  %6d  %-35s  %s\n", seed, out.finished ? "yes" : "no",
                    out.commands, out.battles, out.deaths, levels.c_str(), out.stopped_at.c_str());
        if (out.finished) {
            ++done;
            used.push_back(out.commands);
        }
    }
    const int runs = last - first + 1;
    std::sort(used.begin(), used.end());
    std::printf("finished %d of %d; median commands of the finished runs %d\n", done, runs,
                used.empty() ? 0 : used[used.size() / 2]);
    return done * 10 >= runs * 9 ? 0 : 1;
}
