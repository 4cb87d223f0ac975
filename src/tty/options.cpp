/*
 * Maps lanyu-tty's command line onto Options. Its four known options go to the shared command-line
 * reader, and only when that reader decides the game is to be played are the parsed options walked
 * in their order and copied into the fields, so a later option overrides an earlier one of the
 * same kind.
 */
#include "options.h"

#include <array>
#include <charconv>

namespace lanyu::tty {

namespace {

using Value = KnownOption::Value;

constexpr std::array<KnownOption, 4> tty_options = {{
    {"plain", Value::none},
    {"no-sound", Value::none},
    {"sound", Value::none},
    {"seed", Value::required},
}};

} // namespace

CommandLine read_options(std::span<const char* const> arguments, Options& options) {
    CommandLine line = read_command_line(arguments, "lanyu-tty", tty_options);
    if (line.action != CommandLineAction::play) return line;
    for (const auto& [name, value] : line.options) {
        if (name == "plain") {
            options.plain = true;
        } else if (name == "no-sound" || name == "sound") {
            options.sound = name == "sound"; // the later of the two wins
        } else if (name == "seed") {
            std::uint64_t seed = 0;
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, seed);
            // "12x" stops early at 'x', so stop differs from end; "-3" fails because an unsigned
            // type takes no sign; an empty value is refused too. The refusal returns at once, with
            // options left partly filled.
            if (value.empty() || error != std::errc() || stop != end) {
                line.refuse("lanyu-tty", "随机数种子“" + value + "”不是一个非负整数");
                return line;
            }
            options.seed = seed;
        }
    }
    return line;
}

std::string usage_text() {
    return "用法：lanyu-tty [选项]\n"
           "在终端里玩岚域。\n"
           "\n"
           "选项：\n"
           "  --plain          不控制屏幕，每一行新文字只写一次\n"
           "                   （供读屏软件和盲文点显器读取文字流）\n"
           "  --no-sound       不放声音和音乐\n"
           "  --sound          通过 SSH 连接时也放声音（默认只在本机放）\n"
           "  --seed N         固定随机数（重现一局游戏）\n"
           "  -h, --help       显示这段说明后退出\n"
           "  -v, --version    显示版本后退出\n"
           "\n"
           "存档默认放在 ~/.local/share/lanyu，和窗口版的存档通用。\n"
           "怎样玩：游戏里的“帮助 → 操作说明”，或 man 6 lanyu-tty。\n";
}

} // namespace lanyu::tty
