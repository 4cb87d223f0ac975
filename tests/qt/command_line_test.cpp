// The window program's command line: its own two questions, Qt's standard options let
// through, and everything else refused with a line that names it.
#include "command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lanyu::qt {
namespace {

CommandLine read(std::vector<const char*> arguments) {
    return read_command_line(arguments);
}

// Each row below is one command line, checked on its own; rows that differ only in order show that
// a request for usage wins over the version, and that any refused word wins over both.
TEST(CommandLine, EachLineIsPlayedAnsweredOrRefused) {
    using enum CommandLineAction;
    // A row holds the words typed, the action expected and the word a refusal must quote; `named`
    // is checked only for refusals, and every other row must leave the error empty.
    const struct {
        std::vector<const char*> arguments;
        CommandLineAction action;
        const char* named; // what the refusal names
    } cases[] = {
        {{}, play, ""},
        {{"--help"}, show_usage, ""},
        {{"-h"}, show_usage, ""},
        {{"--version"}, show_version, ""},
        {{"-v"}, show_version, ""},
        {{"--version", "--help"}, show_usage, ""},
        {{"--help", "--version"}, show_usage, ""},
        // Qt's own options, in both spellings, with their values.
        {{"-platform", "offscreen"}, play, ""},
        {{"--platform", "xcb", "-reverse"}, play, ""},
        {{"-style=Fusion", "-session", "1a2b"}, play, ""},
        {{"-qmljsdebugger=port:1234"}, play, ""},
        // Mistakes.
        {{"--nonsense"}, refuse, "--nonsense"},
        {{"-x"}, refuse, "-x"},
        {{"-"}, refuse, "-"},
        {{"save.gsav"}, refuse, "save.gsav"},
        {{"--help", "--nonsense"}, refuse, "--nonsense"},
        {{"-platform"}, refuse, "-platform"},
        {{"-reverse=yes"}, refuse, "-reverse=yes"},
        {{"-platform", "xcb", "extra"}, refuse, "extra"},
    };
    // The words are joined with a trailing space so a failure names its row; {"-platform", "xcb",
    // "extra"} prints as "-platform xcb extra ".
    for (const auto& c : cases) {
        std::string line;
        for (const char* argument : c.arguments) line += std::string(argument) + " ";
        const CommandLine answer = read(c.arguments);
        EXPECT_EQ(answer.action, c.action) << line;
        // The refused word must follow an opening Chinese quotation mark, so "-platform" alone has
        // to appear as “-platform and not merely somewhere in the message.
        if (c.action == refuse)
            EXPECT_NE(answer.error.find(std::string("“") + c.named), std::string::npos)
                << line << ": " << answer.error;
        else
            EXPECT_EQ(answer.error, "") << line;
    }
}

TEST(CommandLine, TheUsageAndTheVersionAreTheGamesOwn) {
    // LANYU_VERSION is a string literal joined at compile time: the line is the game's name, a
    // space, that version and a newline.
    EXPECT_EQ(version_text(), "岚域 " LANYU_VERSION "\n");
    const std::string usage = usage_text();
    // rfind from position 0 can only match at the start, so this holds only when the usage text
    // begins with its usage line.
    EXPECT_EQ(usage.rfind("用法：lanyu [选项]\n", 0), 0u) << usage;
    // The usage must mention both options, the data folder and the manual page, anywhere in its
    // text.
    for (const char* mentioned : {"--help", "--version", "~/.local/share/lanyu", "man 6 lanyu"})
        EXPECT_NE(usage.find(mentioned), std::string::npos) << mentioned;
}

} // namespace
} // namespace lanyu::qt
