// Whole numbers as a script writes them: decimal digits, nothing before or after.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace lanyu::script {

template <typename T> std::optional<T> parse_number(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace lanyu::script
