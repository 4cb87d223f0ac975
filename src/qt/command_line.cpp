/*
 * Adapts the shared command-line reader to the window program. It gives the reader the program's
 * name and Qt's own options, so that those pass for valid, and turns the reader's verdict into an
 * exit code.
 */
#include "command_line.h"

#include <array>

namespace lanyu::qt {

namespace {

using Value = KnownOption::Value;

// Qt's own options, which Qt takes off the command line when the application starts
// (the X11 names as well, since desktops still pass them; "--name" works like "-name").
constexpr std::array<KnownOption, 22> qt_options = {{
    {"platform", Value::required},
    {"platformpluginpath", Value::required},
    {"platformtheme", Value::required},
    {"plugin", Value::required},
    {"qwindowgeometry", Value::required},
    {"geometry", Value::required},
    {"qwindowtitle", Value::required},
    {"title", Value::required},
    {"qwindowicon", Value::required},
    {"icon", Value::required},
    {"session", Value::required},
    {"display", Value::required},
    {"name", Value::required},
    {"style", Value::required},
    {"stylesheet", Value::required},
    {"reverse", Value::none},
    {"widgetcount", Value::none},
    {"nograb", Value::none},
    {"dograb", Value::none},
    {"sync", Value::none},
    {"testability", Value::none},
    {"qmljsdebugger", Value::attached},
}};

} // namespace

CommandLine read_command_line(std::span<const char* const> arguments) {
    // Qt's options are only recognised here; Qt itself takes them off later.
    return lanyu::read_command_line(arguments, "lanyu", qt_options);
}

std::string usage_text() {
    return "用法：lanyu [选项]\n"
           "岚域：一个完全用文字讲述的中文单人角色扮演游戏。\n"
           "\n"
           "选项：\n"
           "  -h, --help       显示这段说明后退出\n"
           "  -v, --version    显示版本后退出\n"
           "也接受 Qt 的标准选项，例如 -platform xcb、-style Fusion。\n"
           "\n"
           "存档第一次放在 ~/.local/share/lanyu，窗口的设置记在 ~/.config/lanyu/lanyu.conf。\n"
           "怎样玩：游戏里的“帮助 → 操作说明”，或 man 6 lanyu。\n";
}

int answer_command_line(int argc, const char* const* argv) {
    // With no arguments there is nothing to answer, and the game starts.
    if (argc < 2) return -1;
    const CommandLine line =
        read_command_line(std::span(argv + 1, static_cast<std::size_t>(argc - 1)));
    // When the reader gives no exit code, -1 starts the game.
    return lanyu::answer_command_line(line, usage_text()).value_or(-1);
}

} // namespace lanyu::qt
