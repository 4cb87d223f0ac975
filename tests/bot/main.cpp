// lanyu-bot: plays the game from a new game on a range of seeds, chapter after chapter,
// and prints a table per chapter: commands used, battles fought, the party's levels at
// each story battle, and deaths. Exits with failure when fewer than nine in ten seeds
// finish any chapter played.
#include "bot.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string_view>

namespace {

// Reads a decimal int with std::from_chars, which leaves value untouched on failure, so empty
// text, a non-number or an out-of-range number gives fallback; trailing characters are ignored, as
// in "12x" giving 12.
int number(std::string_view text, int fallback) {
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Printed to stderr, with exit code 2, for an argument that is not an option, an unknown option,
// or an option that takes a value but comes last.
constexpr const char* usage =
    "usage: lanyu-bot [--seeds A-B] [--through CHAPTER] [--limit COMMANDS] [--no-training]\n"
    "                 [--no-training-from CHAPTER] [--reload] [--save-dir FOLDER] [--trace]\n"
    "Plays chapter 1 and on, each chapter from where the one before it ended, up to and\n"
    "including CHAPTER (default: every chapter with a walkthrough). --no-training leaves out\n"
    "the last chapter's training steps, --no-training-from those of CHAPTER and after.\n"
    "--limit counts the commands of each chapter.\n"
    "--save-dir keeps saves of each run in FOLDER: SEED-chapterN-start.gsav when a chapter\n"
    "after the first opens, SEED-chapterN-end.gsav where its walkthrough saves, and\n"
    "SEED-finished.gsav, the game's own save when the last chapter is done.\n"
    "--reload plays as a player who stops and comes back: a save at each chapter's start\n"
    "and every 300 commands where a player would stop, loaded by a fresh program.\n";

// "12+9" for a hero of 12 with a companion of 9; companions not yet joined are left out.
std::string levels_text(const std::vector<std::vector<int>>& battles) {
    // Each inner vector holds the hero's level first, then one slot per companion; zeros are
    // skipped, so {{12,9,0},{14,11,5}} becomes "12+9 14+11+5". front() needs every inner vector to
    // be non-empty.
    std::string text;
    for (const std::vector<int>& levels : battles) {
        if (!text.empty()) text += " ";
        text += std::to_string(levels.front());
        for (std::size_t k = 1; k < levels.size(); ++k)
            if (levels[k] > 0) text += "+" + std::to_string(levels[k]);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1, last = 20;
    int through = static_cast<int>(lanyu::bot::routes.size());
    lanyu::bot::Options options;
    // The three flags without a value are matched first and continue; every other option consumes
    // the next argument as its value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--trace") {
            options.trace = true;
            continue;
        }
        if (option == "--no-training") {
            options.train_last = false;
            continue;
        }
        if (option == "--reload") {
            options.reload_every = 300;
            continue;
        }
        if (i + 1 >= argc || option.substr(0, 2) != "--") {
            std::fputs(usage, stderr);
            return 2;
        }
        const std::string_view value = argv[++i];
        if (option == "--seeds") {
            // Worked splits: "3-7" gives 3 to 7, "5" gives 5 to 5, "5-" gives 5 to 5 through the
            // fallback, and "-7" gives 1 to 7.
            const auto dash = value.find('-');
            first = number(value.substr(0, dash), 1);
            last = dash == std::string_view::npos ? first : number(value.substr(dash + 1), first);
        } else if (option == "--limit") {
            options.command_limit = number(value, options.command_limit);
        } else if (option == "--through") {
            through = number(value, through);
        } else if (option == "--no-training-from") {
            // Unlike --limit and --through, a bad value here becomes 1 rather than keeping the
            // earlier setting.
            options.untrained_from = number(value, 1);
        } else if (option == "--save-dir") {
            options.save_dir = std::string(value);
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    // Clamped to 1..routes.size() so the span never reaches past the table; --through 2 plays only
    // the first two routes.
    through = std::clamp(through, 1, static_cast<int>(lanyu::bot::routes.size()));
    const std::span<const lanyu::bot::Route> routes(lanyu::bot::routes.data(),
                                                    static_cast<std::size_t>(through));

    // Outcomes per chapter number in seed order; the tables below find a seed's outcome at
    // position seed - first, which holds while each run adds one entry for every chapter in
    // routes.
    std::map<int, std::vector<lanyu::bot::ChapterOutcome>> by_chapter;
    for (int seed = first; seed <= last; ++seed) {
        const auto out = lanyu::bot::play(static_cast<std::uint64_t>(seed), routes, options);
        for (const auto& chapter : out.chapters) by_chapter[chapter.chapter].push_back(chapter);
        // A chapter never begun counts as not finished.
        for (const auto& route : routes)
            if (route.chapter > out.chapters.back().chapter) {
                // The placeholder keeps this chapter's list at one entry per seed, so later rows
                // stay aligned with their seed.
                lanyu::bot::ChapterOutcome missed;
                missed.chapter = route.chapter;
                missed.stopped_at = "chapter not reached";
                by_chapter[route.chapter].push_back(missed);
            }
    }

    const int runs = last - first + 1;
    bool enough = true;
    for (const auto& [chapter, outcomes] : by_chapter) {
        std::printf("chapter %d%s\n", chapter,
                    !options.train_last && chapter == through ? " (no training)" : "");
        std::printf("seed  finished  commands  battles  deaths  loads  levels at story battles "
                    "(hero+companions)  stopped at\n");
        int done = 0;
        std::vector<int> used;
        int seed = first;
        for (const auto& out : outcomes) {
            std::printf("%4d  %-8s  %8d  %7d  %6d  %5d  %-41s  %s\n", seed++,
                        out.finished ? "yes" : "no", out.commands, out.battles, out.deaths,
                        out.loads, levels_text(out.story_levels).c_str(), out.stopped_at.c_str());
            if (out.finished) {
                ++done;
                used.push_back(out.commands);
            }
        }
        // The median is the upper middle entry: for 100, 200, 300, 400 commands it prints 300;
        // with no finished run it prints 0.
        std::sort(used.begin(), used.end());
        std::printf("chapter %d: finished %d of %d; median commands of the finished runs %d\n",
                    chapter, done, runs, used.empty() ? 0 : used[used.size() / 2]);
        // The hero's level at each story battle over the runs that reached it, in the order
        // the walkthrough meets them.
        for (std::size_t k = 0;; ++k) {
            // Takes the hero's level at the k-th story battle from each run that got that far; a
            // run with 3 story battles and one with 2 give 2 runs for battles 1 and 2, then 1 run
            // for battle 3.
            std::vector<int> levels;
            for (const auto& out : outcomes)
                if (k < out.story_levels.size()) levels.push_back(out.story_levels[k].front());
            if (levels.empty()) break;
            std::sort(levels.begin(), levels.end());
            std::printf(
                "story battle %zu: %zu runs, hero level %d / %d / %d (min / median / max)\n", k + 1,
                levels.size(), levels.front(), levels[levels.size() / 2], levels.back());
        }
        std::printf("\n");
        // Integer test for nine in ten: with 20 runs, 18 finished gives 180, not below 180, and
        // passes, while 17 gives 170 and fails.
        if (done * 10 < runs * 9) enough = false;
    }
    if (routes.size() > 1) {
        // Each run as a whole: what a person would spend playing it at one command a second.
        std::printf("the game through chapter %d\n", through);
        std::printf("seed  finished  commands  battles  deaths  hours at one command a second\n");
        int done = 0;
        for (int seed = first; seed <= last; ++seed) {
            int commands = 0, battles = 0, deaths = 0;
            bool all = true;
            for (const auto& [chapter, outcomes] : by_chapter) {
                // This seed's entry in each chapter, found by position; the run counts as finished
                // only when every chapter finished.
                const auto& out = outcomes[static_cast<std::size_t>(seed - first)];
                commands += out.commands;
                battles += out.battles;
                deaths += out.deaths;
                all = all && out.finished;
            }
            done += all ? 1 : 0;
            // Hours and minutes at one command a second: 5000 commands gives 5000 / 3600 = 1 and
            // 1400 / 60 = 23, printed 1:23.
            std::printf("%4d  %-8s  %8d  %7d  %6d  %d:%02d\n", seed, all ? "yes" : "no", commands,
                        battles, deaths, commands / 3600, commands % 3600 / 60);
        }
        std::printf("the game: finished %d of %d\n", done, runs);
    }
    // Failure when any chapter fell below nine in ten; the whole-game count does not affect the
    // exit code.
    return enough ? 0 : 1;
}
