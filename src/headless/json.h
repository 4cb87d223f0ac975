// JSON as the script driver writes it: keys in the order they were added, UTF-8 kept.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace lanyu::script {

using Json = nlohmann::ordered_json;

// One line of output: compact, UTF-8 unescaped, "\r\n" kept as escapes.
inline std::string json_line(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace lanyu::script
