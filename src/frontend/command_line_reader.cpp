/*
 * Parses a program's arguments into a CommandLine, and turns any outcome other than play into
 * terminal output and an exit code. read_command_line walks the arguments once, matching each
 * option by name against the caller's list and collecting name and value pairs in order. The first
 * bad argument returns a fresh refused line, dropping what was gathered. Callers then query
 * options with has and value, may refuse after checking a value, and pass the result to
 * answer_command_line.
 */
#include "command_line_reader.h"

#include <algorithm>
#include <iostream>

namespace lanyu {

bool CommandLine::has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(),
                       [&](const auto& option) { return option.first == name; });
}

// Scans from the back, so a repeated option yields its last value, e.g. 2 for "--n 1 --n 2".
std::optional<std::string> CommandLine::value(std::string_view name) const {
    for (auto at = options.rbegin(); at != options.rend(); ++at)
        if (at->first == name) return at->second;
    return std::nullopt;
}

void CommandLine::refuse(std::string_view program, std::string_view what) {
    action = CommandLineAction::refuse;
    error = std::string(program) + "：" + std::string(what);
}

CommandLine read_command_line(std::span<const char* const> arguments, std::string_view program,
                              std::span<const KnownOption> options) {
    CommandLine answer;
    auto refusal = [&](std::string what) {
        CommandLine refused;
        refused.refuse(program, what);
        return refused;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help wins over version in either order, since version is only taken while the action is
        // still play.
        if (argument == "-h" || argument == "--help") {
            answer.action = CommandLineAction::show_usage;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            if (answer.action == CommandLineAction::play)
                answer.action = CommandLineAction::show_version;
            continue;
        }
        const std::string quoted = "“" + std::string(argument) + "”";
        // A lone "-" and any word without a leading dash land here.
        if (argument.size() < 2 || argument[0] != '-')
            return refusal("多余的参数" + quoted + "，游戏不打开文件");
        // One or two leading dashes are accepted; "--" alone leaves an empty name, which only
        // matches an option listed with an empty name.
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const auto equals = name.find('=');
        const bool value_given = equals != std::string_view::npos;
        const std::string_view attached = value_given ? name.substr(equals + 1) : "";
        name = name.substr(0, equals);
        const auto known = std::find_if(options.begin(), options.end(),
                                        [&](const KnownOption& o) { return o.name == name; });
        if (known == options.end()) return refusal("不认识的选项" + quoted);
        std::string value;
        switch (known->value) {
        case KnownOption::Value::none:
            if (value_given) return refusal("选项" + quoted + "不带取值");
            break;
        case KnownOption::Value::attached:
            value = attached;
            break;
        case KnownOption::Value::required:
            // "--name=" counts as given with an empty value and does not take the next argument.
            if (value_given) {
                value = attached;
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return refusal("选项" + quoted + "后面少了取值");
            }
            break;
        }
        answer.options.emplace_back(std::string(name), std::move(value));
    }
    return answer;
}

std::string version_text() {
    // LANYU_VERSION must expand to a string literal, since it is joined by literal concatenation.
    return "岚域 " LANYU_VERSION "\n";
}

std::optional<int> answer_command_line(const CommandLine& line, std::string_view usage) {
    switch (line.action) {
    case CommandLineAction::play:
        return std::nullopt;
    case CommandLineAction::show_usage:
        std::cout << usage;
        return 0;
    case CommandLineAction::show_version:
        std::cout << version_text();
        return 0;
    case CommandLineAction::refuse:
        std::cerr << line.error << "\n\n" << usage;
        return 2;
    }
    return std::nullopt;
}

} // namespace lanyu
