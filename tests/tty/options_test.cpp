// lanyu-tty's command line: its own options read, --help and --version answered, and
// mistakes refused with a line that names them.
#include "options.h"

#include <gtest/gtest.h>
#include <vector>

namespace lanyu::tty {
namespace {

TEST(TtyOptions, TheGamesOwnOptionsAreRead) {
    // Sound and seed are optional so that an option not given stays empty rather than false or 0;
    // a single-dash -sound counts as --sound, and the largest uint64 is taken in the --seed= form.
    const struct {
        std::vector<const char*> arguments;
        bool plain;
        std::optional<bool> sound;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {{}, false, {}, {}},
        {{"--plain", "--no-sound"}, true, false, {}},
        {{"--no-sound", "-sound"}, false, true, {}}, // the later one wins
        {{"--seed", "42"}, false, {}, 42},
        {{"--seed=18446744073709551615"}, false, {}, UINT64_MAX},
    };
    for (const auto& c : cases) {
        Options options;
        // read_options writes into options and returns what to do; the error is streamed only to
        // show why a case failed.
        const CommandLine answer = read_options(c.arguments, options);
        EXPECT_EQ(answer.action, CommandLineAction::play) << answer.error;
        EXPECT_EQ(options.plain, c.plain);
        EXPECT_EQ(options.sound, c.sound);
        EXPECT_EQ(options.seed, c.seed);
    }
}

TEST(TtyOptions, HelpAndVersionAreAnsweredAndMistakesRefusedByName) {
    using enum CommandLineAction;
    // With both asked, usage is shown; -h still wins over --plain, and any mistake outranks help.
    // A missing, non-numeric, negative, empty or over-2^64 seed is refused, naming the bad word.
    const struct {
        std::vector<const char*> arguments;
        CommandLineAction action;
        const char* named; // what a refusal names
    } cases[] = {
        {{"--help"}, show_usage, ""},
        {{"-h", "--plain"}, show_usage, ""},
        {{"--version"}, show_version, ""},
        {{"-v"}, show_version, ""},
        {{"--version", "--help"}, show_usage, ""},
        {{"--nonsense"}, refuse, "--nonsense"},
        {{"--help", "--nonsense"}, refuse, "--nonsense"},
        {{"save.gsav"}, refuse, "save.gsav"},
        {{"--plain=yes"}, refuse, "--plain=yes"},
        {{"--seed"}, refuse, "--seed"},
        {{"--seed", "x"}, refuse, "x"},
        {{"--seed", "-1"}, refuse, "-1"},
        {{"--seed="}, refuse, ""},
        {{"--seed", "18446744073709551616"}, refuse, "18446744073709551616"},
    };
    for (const auto& c : cases) {
        std::string line;
        // The arguments joined by spaces, used only in failure messages.
        for (const char* argument : c.arguments) line += std::string(argument) + " ";
        Options options;
        const CommandLine answer = read_options(c.arguments, options);
        EXPECT_EQ(answer.action, c.action) << line;
        if (c.action != refuse) {
            EXPECT_EQ(answer.error, "") << line;
            continue;
        }
        // rfind at position 0 tests a prefix: each refusal starts with the program's name and a
        // full-width colon.
        EXPECT_EQ(answer.error.rfind("lanyu-tty：", 0), 0u) << answer.error;
        // The refused word is wrapped in Chinese quotes; for --seed= the expected text is the
        // empty pair “”.
        EXPECT_NE(answer.error.find(std::string("“") + c.named + "”"), std::string::npos)
            << line << ": " << answer.error;
    }
}

TEST(TtyOptions, TheUsageNamesEveryOption) {
    const std::string usage = usage_text();
    // The usage starts with its fixed first line, and --seed appears with its N placeholder.
    EXPECT_EQ(usage.rfind("用法：lanyu-tty [选项]\n", 0), 0u) << usage;
    for (const char* option :
         {"--plain", "--no-sound", "--sound", "--seed N", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace lanyu::tty
