#include "command_line.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

namespace lanyu::qt {

namespace {

// Qt's own options, which Qt takes off the command line when the application starts
// (the X11 names as well, since desktops still pass them; "--name" works like "-name").
constexpr std::array<std::string_view, 15> qt_options_with_value = {"platform",
                                                                    "platformpluginpath",
                                                                    "platformtheme",
                                                                    "plugin",
                                                                    "qwindowgeometry",
                                                                    "geometry",
                                                                    "qwindowtitle",
                                                                    "title",
                                                                    "qwindowicon",
                                                                    "icon",
                                                                    "session",
                                                                    "display",
                                                                    "name",
                                                                    "style",
                                                                    "stylesheet"};
constexpr std::array<std::string_view, 7> qt_options_alone = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger"};

bool listed(std::string_view name, std::span<const std::string_view> options) {
    return std::find(options.begin(), options.end(), name) != options.end();
}

CommandLine refusal(std::string error) {
    return {CommandLineAction::refuse, std::move(error)};
}

} // namespace

CommandLine read_command_line(std::span<const char* const> arguments) {
    CommandLine answer;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            answer.action = CommandLineAction::show_usage;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            if (answer.action == CommandLineAction::play)
                answer.action = CommandLineAction::show_version;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-')
            return refusal("lanyu：多余的参数“" + std::string(argument) + "”，游戏不打开文件");
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const auto equals = name.find('=');
        const bool value_given = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (listed(name, qt_options_alone) && (!value_given || name == "qmljsdebugger")) continue;
        if (!listed(name, qt_options_with_value))
            return refusal("lanyu：不认识的选项“" + std::string(argument) + "”");
        if (value_given) continue;
        if (i + 1 == arguments.size())
            return refusal("lanyu：选项“" + std::string(argument) + "”后面少了取值");
        ++i;
    }
    return answer;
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

std::string version_text() {
    return "岚域 " LANYU_VERSION "\n";
}

int answer_command_line(int argc, const char* const* argv) {
    if (argc < 2) return -1;
    const CommandLine line =
        read_command_line(std::span(argv + 1, static_cast<std::size_t>(argc - 1)));
    switch (line.action) {
    case CommandLineAction::play:
        return -1;
    case CommandLineAction::show_usage:
        std::cout << usage_text();
        return 0;
    case CommandLineAction::show_version:
        std::cout << version_text();
        return 0;
    case CommandLineAction::refuse:
        std::cerr << line.error << "\n\n" << usage_text();
        return 2;
    }
    return -1;
}

} // namespace lanyu::qt
