// Replays the recorded scripts of tests/scripts and checks what the game did.
//
// Each NAME.script has a NAME.expected with one JSON object per line of output. An
// expected line matches when every key it names holds the same value in the actual
// line (objects may leave keys out; arrays must match element by element), so a
// check of a dump names only the parts it is about.
#include "script.h"
#include "util/files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lanyu::script {
namespace {

namespace fs = std::filesystem;

// Skips blank lines and lines starting with #, in both the output and the expected file, so
// expected files may carry comments.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    return lines;
}

// Where `expected` and `actual` differ, as a path, or empty when `actual` covers it.
std::string mismatch(const nlohmann::json& expected, const nlohmann::json& actual,
                     const std::string& path = "") {
    // Keys in actual that expected does not name are ignored. Arrays must have the same length and
    // match element by element. Other values compare with ==. The first difference is returned,
    // for example expected {"a":[1]} against {"a":[2],"b":0} gives "/a/0: expected 1, got 2".
    if (expected.is_object()) {
        if (!actual.is_object()) return path + " is not an object";
        for (auto& [key, value] : expected.items()) {
            if (!actual.contains(key)) return path + "/" + key + " is missing";
            if (auto where = mismatch(value, actual[key], path + "/" + key); !where.empty())
                return where;
        }
        return {};
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size())
            return path + " differs in length: " + actual.dump();
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (auto where = mismatch(expected[i], actual[i], path + "/" + std::to_string(i));
                !where.empty())
                return where;
        return {};
    }
    if (expected != actual)
        return path + ": expected " + expected.dump() + ", got " + actual.dump();
    return {};
}

class Recording : public ::testing::TestWithParam<std::string> {};

TEST_P(Recording, ReplaysAsExpected) {
    // LANYU_SCRIPTS_DIR must be defined when this file is built.
    const fs::path folder = LANYU_SCRIPTS_DIR;
    const fs::path script_path = folder / (GetParam() + ".script");
    // A missing script reads as empty text and goes to the parser like any other.
    auto parsed = parse_script(read_whole_file(script_path).value_or(""));
    ASSERT_TRUE(std::holds_alternative<Script>(parsed))
        << "line " << std::get<ScriptError>(parsed).line << ": "
        << std::get<ScriptError>(parsed).message;

    std::ostringstream out, err;
    // The run must return 0, and whatever it wrote to err is shown when it does not.
    ASSERT_EQ(run_script(std::get<Script>(parsed), out, err), 0) << err.str();
    auto actual = lines_of(out.str());
    auto expected = lines_of(read_whole_file(folder / (GetParam() + ".expected")).value_or(""));
    // Runs to the longer of the two lists, so a missing or extra line is reported. Each ASSERT_LT
    // fails before the shorter list is indexed; the index in its message exists only in the other
    // list.
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        ASSERT_LT(i, actual.size()) << "missing output line " << i + 1 << ": " << expected[i];
        ASSERT_LT(i, expected.size()) << "unexpected output line " << i + 1 << ": " << actual[i];
        // nlohmann::json::parse throws on a line that is not JSON, which fails the test with that
        // exception.
        auto where = mismatch(nlohmann::json::parse(expected[i]), nlohmann::json::parse(actual[i]));
        EXPECT_TRUE(where.empty())
            << "output line " << i + 1 << where << "\n  " << actual[i].substr(0, 400);
    }
}

// Every .script file in the folder becomes one test, named after its stem. Sorting keeps the order
// the same from run to run.
std::vector<std::string> recordings() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(LANYU_SCRIPTS_DIR))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Recording, ::testing::ValuesIn(recordings()),
                         [](const auto& info) { return info.param; });

TEST(ScriptParser, NamesTheLineItCannotParse) {
    struct Case {
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"dump\nfrobnicate\n", 2},    {"# comment\n\nclick 不存在按钮\n", 3},
        {"key 文字编辑框 F13\n", 1},  {"menu 没有这个菜单\n", 1},
        {"select 物品列表框 x\n", 1}, {"answer maybe\n", 1},
        {"dump\nseed 4\n", 2},        {"cell 1 2\n", 1},
        {"tick 闹钟\n", 1},           {"close Nowhere\n", 1},
    };
    for (const Case& c : cases) {
        auto parsed = parse_script(c.script);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.script;
        EXPECT_EQ(std::get<ScriptError>(parsed).line, c.line) << c.script;
    }
}

TEST(ScriptParser, BadSetPathsAndOperationsStopTheRunBeforeItStarts) {
    for (const char* text : {"set hero.nonsense 1\n", "set companions.6.level 1\n",
                             "set gold lots\n", "call summon_dragon\n", "set hero 1\n"}) {
        auto parsed = parse_script(text);
        ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << text;
        std::ostringstream out, err;
        EXPECT_EQ(run_script(std::get<Script>(parsed), out, err), 2) << text;
        EXPECT_EQ(out.str(), "") << text;
        EXPECT_NE(err.str().find("line 1"), std::string::npos) << err.str();
    }
}

} // namespace
} // namespace lanyu::script
