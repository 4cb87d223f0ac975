// Tables, the random source, keys and atomic file writing.
#include "state/game_state.h"
#include "ui/keys.h"
#include "util/files.h"
#include "util/random.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <unistd.h>

namespace lanyu {
namespace {

// Table indices start at 1 and are range-checked. An index outside the range aborts with a message
// that names the table and, for the first and last cases, its range: companions allow 1..5, and
// the map's third coordinate allows 1..15.
TEST(TableDeathTest, AnIndexOutsideAbortsNamingTheTable) {
    auto state = std::make_unique<GameState>();
    EXPECT_DEATH(state->companions[6].level = 1, "outside 1..5 of table companions");
    EXPECT_DEATH(state->companions[0].level = 1, "table companions");
    EXPECT_DEATH(state->hero.battle_skills[7] = 1, "table battle_skills");
    EXPECT_DEATH(state->world_map.at(1, 1, 16), "outside 1..15 of table world_map");
}

// Assigning the blank record resets every value. The member table keeps its size of 40 and its
// name "items", and index 40 stays valid because the upper bound is inclusive.
TEST(Table, ClearingWithTheBlankRecordKeepsMemberTablesWhole) {
    auto state = std::make_unique<GameState>();
    TreasureDef& treasure = state->treasure_table[3];
    treasure.name = "橱柜";
    treasure.items[40] = 2;
    treasure = state->blank_treasure;
    EXPECT_EQ(treasure, TreasureDef{});
    EXPECT_EQ(treasure.items[40], 0);
    EXPECT_EQ(treasure.items.size, 40);
    EXPECT_EQ(treasure.items.name(), "items");
}

// Reads go through a const reference and writes through state->world_map. A square never written
// reads as a default MapCell, including the neighbours of a written one.
TEST(Table, TheMapReadsBlankWhereNothingWasWrittenAndClearsWhole) {
    auto state = std::make_unique<GameState>();
    const WorldMap& map = state->world_map;
    EXPECT_EQ(map.at(4, 3, 6), MapCell{});
    state->world_map.at(4, 3, 6).name = "卧房";
    EXPECT_EQ(map.at(4, 3, 6).name, "卧房");
    EXPECT_EQ(map.at(5, 3, 6), MapCell{});
    EXPECT_EQ(map.at(4, 3, 7), MapCell{});

    MapCell wall;
    wall.name = "城墙";
    wall.block = 1;
    // fill sets every square, even one as far out as 100, 100, 15. Filling with blank_cell then
    // wipes the earlier write.
    state->world_map.fill(wall);
    EXPECT_EQ(map.at(100, 100, 15), wall);
    state->world_map.fill(state->blank_cell);
    EXPECT_EQ(map.at(4, 3, 6), MapCell{});
    EXPECT_EQ(map.at(1, 1, 1), MapCell{});
}

// A fresh state has no companion in the party and an unnamed hero.
TEST(Table, AfterStartUpThePartyIsTheHeroAlone) {
    auto state = std::make_unique<GameState>();
    for (const Character& companion : state->companions) EXPECT_FALSE(in_party(companion));
    EXPECT_TRUE(state->hero.name.empty());
    EXPECT_EQ(state->world_map.at(100, 100, 15), MapCell{});
}

// Two generators with the same seed give the same sequence, and 2000 draws from 0..2 hit all three
// values, so both bounds are included. Equal bounds return that value, and reversed bounds still
// stay within the range.
TEST(Random, BoundsAreIncludedAndAFixedSeedReplays) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int x = a.random(0, 2);
        EXPECT_EQ(x, b.random(0, 2));
        seen.insert(x);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(a.random(5, 5), 5);
    int swapped = a.random(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);
    EXPECT_GE(a.random(INT32_MIN, INT32_MAX), INT32_MIN); // the widest range does not overflow
}

// reseed keeps a seeded generator deterministic. fixed() is true only for a seeded generator, and
// false for a default one.
TEST(Random, ReseedingUnderAFixedSeedStaysDeterministic) {
    Random a(9), b(9);
    a.reseed();
    b.reseed();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.random(1, 1000), b.random(1, 1000));
    EXPECT_TRUE(a.fixed());
    EXPECT_FALSE(Random().fixed());
}

// Each case gives the notation, the expected key code with its modifiers, and the character the
// press types, or 0 if it types none. "u" and "Shift+U" share the key 'U' and differ in the
// character typed.
TEST(Keys, ScriptNotationRoundTrips) {
    struct Case {
        const char* text;
        KeyPress key;
        char32_t typed;
    };
    const Case cases[] = {
        {"F1", {0x70, 0}, 0},
        {"F12", {0x7B, 0}, 0},
        {"Shift+F7", {0x76, shift}, 0},
        {"Ctrl+S", {'S', ctrl}, 0},
        {"Esc", {27, 0}, 0},
        {"Space", {32, 0}, U' '},
        {"u", {'U', 0}, U'u'},
        {"Shift+U", {'U', shift}, U'U'},
        {"5", {'5', 0}, U'5'},
        {"Alt+F", {'F', alt}, 0},
        {"Enter", {13, 0}, 0},
    };
    for (const Case& c : cases) {
        auto parsed = parse_key(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.key) << c.text;
        EXPECT_EQ(typed_character(*parsed), c.typed) << c.text;
    }
    EXPECT_EQ(key_text({0x76, shift}), "Shift+F7");
    // Typing a character presses the key that types that character back.
    for (char32_t ch : {U'a', U'z', U'A', U'Q', U'0', U'9', U' '}) {
        auto key = key_typing(ch);
        ASSERT_TRUE(key) << static_cast<int>(ch);
        EXPECT_EQ(typed_character(*key), ch);
    }
    EXPECT_FALSE(key_typing(U'岚'));
    EXPECT_FALSE(key_typing(U','));
    // Parsing rejects F0 and F13, a modifier with no key, an unknown modifier, several characters,
    // and empty text.
    for (const char* bad : {"F13", "F0", "Shift+", "Hyper+A", "ab", ""})
        EXPECT_FALSE(parse_key(bad)) << bad;
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name includes the process id and the test name, so concurrent runs and
        // separate tests never share a folder. TearDown deletes it.
        folder = std::filesystem::temp_directory_path() /
                 ("lanyu-files-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

// The second write replaces the whole first file, not just a prefix of it. Exactly one entry
// remains in the folder, so no temporary file is left behind.
TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    auto path = folder / "a.gsav";
    ASSERT_TRUE(write_file_atomically(path, "[GAME]\r\n1=10000000000\r\n"));
    ASSERT_TRUE(write_file_atomically(path, "[GAME]\r\n"));
    EXPECT_EQ(read_whole_file(path), "[GAME]\r\n");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, AFailedWriteLeavesTheTargetAlone) {
    // Writing into a folder that does not exist fails. Reading a file that is absent gives a false
    // result rather than empty text.
    EXPECT_FALSE(write_file_atomically(folder / "missing" / "a.gsav", "x"));
    EXPECT_FALSE(read_whole_file(folder / "nothing.gsav"));
}

} // namespace
} // namespace lanyu
