// The save file: its packed keys and check values, the reader's refusals, and the save,
// save-as and load commands.
#include "game.h"
#include "save/save.h"
#include "state/catalogs.h"
#include "story/companions.h"
#include "story/plot.h"
#include "support/recording_host.h"
#include "support/save_files.h"
#include "ui/windows.h"
#include "util/files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace lanyu {
namespace {

namespace fs = std::filesystem;
using C = ControlId;
using testing::RecordingHost;

// A game under way with something in every saved field.
void fill_saved_fields(GameState& s) {
    // Every value here differs from what prepare leaves in place, so a field that the save drops
    // or moves makes the two saved_part results differ.
    Character& h = s.hero;
    h.level = 37;
    h.exp = 123456;
    h.race = 2;
    h.sex = 1;
    h.facing = 3;
    h.innate_physique = 12;
    h.innate_insight = 34;
    h.innate_spirit = 56;
    h.innate_agility = 78;
    h.hp = 4321;
    h.mp = 876;
    h.immobilized_turns = 4;
    h.poison_strength = 999;
    h.poison_turns = 17;
    // Key k gets skill 10 + k, so key 1 holds skill 11 and key 6 holds skill 16. Those are the two
    // skill labels checked after the round trip.
    for (int k = 1; k <= 6; ++k) h.battle_skills[k] = 10 + k;
    // Weapon 3 and shield 12 are matched by the gear levels below: 3 % 10 = 3 and 12 % 10 = 2.
    // These become the weapon_level and shield_level checked after loading.
    h.weapon = 3;
    h.shield = 12;
    s.progress_1 = 41;
    s.progress_2 = 42;
    s.progress_3 = 43;
    s.progress_4 = 4;
    s.progress_5 = 5;
    s.progress_6 = 6;
    s.progress_7 = 7;
    // (i * 7) % 100 keeps every quantity in 0..99 and varies it from slot to slot. For example,
    // slot 15 holds 105 % 100 = 5.
    for (int i = 1; i <= item_slots; ++i) s.item_catalog[i].quantity = (i * 7) % 100;
    for (int g = 1; g <= gear_slots; ++g) s.gear_catalog[g].level = g % 10;
    s.pos_x = 98;
    s.pos_y = 76;
    s.pos_z = 5;
    s.chapter = 2;
    s.gold = 54321;
    s.party_size = 3;
    // Every companion slot gets its own exp, hp, mp and poison values. Only slots 2 and 4 get a
    // nonzero level.
    for (int k = 1; k <= companion_slots; ++k) {
        Character& c = s.companions[k];
        c.level = k == 2 || k == 4 ? 10 + k : 0;
        c.exp = 10000 * k + 1;
        c.hp = 20000 + k;
        c.mp = 30000 + k;
        c.poison_strength = 1000 + k;
        c.poison_turns = 20 + k;
        c.immobilized_turns = 30 + k;
    }
}

// The saved part of the game, field by field, for comparing two games.
struct Saved {
    // Only the file's fields are copied into these members. Any other Character field stays at its
    // default on both sides of a comparison.
    Character hero;
    Table<Character, companion_slots> companions;
    std::array<int, item_slots> quantities{};
    std::array<int, gear_slots> levels{};
    // Fourteen globals, in the order saved_part lists them, ending with game_finished.
    std::array<int, 14> globals{};
    // The defaulted == compares every member, so one differing field anywhere makes two games
    // unequal.
    friend bool operator==(const Saved&, const Saved&) = default;
};

// Starts from a default Character and copies the saved fields onto it. Names, maxima and derived
// levels then play no part in the comparison.
Character saved_part(const Character& c) {
    Character p;
    p.level = c.level;
    p.exp = c.exp;
    p.race = c.race;
    p.sex = c.sex;
    p.facing = c.facing;
    p.innate_physique = c.innate_physique;
    p.innate_insight = c.innate_insight;
    p.innate_spirit = c.innate_spirit;
    p.innate_agility = c.innate_agility;
    p.hp = c.hp;
    p.mp = c.mp;
    p.immobilized_turns = c.immobilized_turns;
    p.poison_strength = c.poison_strength;
    p.poison_turns = c.poison_turns;
    p.battle_skills = c.battle_skills;
    p.weapon = c.weapon;
    p.shield = c.shield;
    return p;
}

Saved saved_part(const GameState& s) {
    Saved saved;
    saved.hero = saved_part(s.hero);
    for (int k = 1; k <= companion_slots; ++k) {
        Character c = saved_part(s.companions[k]);
        // Companions' keys, gear and looks come from the story, not from the file.
        c.race = c.sex = c.facing = c.weapon = c.shield = 0;
        c.innate_physique = c.innate_insight = c.innate_spirit = c.innate_agility = 0;
        c.battle_skills = {};
        saved.companions[k] = c;
    }
    // The catalogs count from 1 and the arrays from 0, hence i - 1 and g - 1.
    for (int i = 1; i <= item_slots; ++i) saved.quantities[i - 1] = s.item_catalog[i].quantity;
    for (int g = 1; g <= gear_slots; ++g) saved.levels[g - 1] = s.gear_catalog[g].level;
    // game_finished is included although fill_saved_fields leaves it alone, so a load that changed
    // it would still be caught.
    saved.globals = {s.progress_1, s.progress_2, s.progress_3, s.progress_4,   s.progress_5,
                     s.progress_6, s.progress_7, s.pos_x,      s.pos_y,        s.pos_z,
                     s.chapter,    s.gold,       s.party_size, s.game_finished};
    return saved;
}

class SaveTest : public ::testing::Test {
protected:
    // Members are built in declaration order (folder, host, game), so host already exists when
    // game takes it here.
    SaveTest() : game(host, 3) {
        game.start();
        game.window_activated(WindowId::MainWindow);
        prepare(game);
    }

    // Builds the catalogs, binds a letter to each of the six battle keys, turns every notice flag
    // on, and puts a level-1 hero alone at square (4, 3, 6) of chapter 1. A game built like this
    // gives the packed keys checked in PackedKeysOfAFreshHero.
    static void prepare(Game& g) {
        build_skill_catalog(g.state);
        build_item_catalog(g.state);
        build_gear_catalog(g.state);
        // Battle key k gets letters[k - 1], so key 1 is "u" and key 6 is "l". These give the
        // "u键攻击" and "l键攻击" labels.
        const char* letters[] = {"u", "i", "o", "j", "k", "l"};
        for (int k = 1; k <= 6; ++k) g.state.battle_keys[k] = letters[k - 1];
        g.state.prompt_flags.fill(1);
        g.state.hero.level = 1;
        g.state.party_size = 1;
        g.state.chapter = 1;
        g.state.pos_x = 4;
        g.state.pos_y = 3;
        g.state.pos_z = 6;
        // Both save commands are enabled here because the tests call them on a game that no story
        // step has unlocked.
        g.ui.set_menu_enabled(MenuId::保存游戏, true);
        g.ui.set_menu_enabled(MenuId::另存游戏, true);
    }

    std::string file(const std::string& name) const { return (folder.path / name).string(); }
    // The save and load commands keep the last chosen file in this control's content. It stays
    // empty until a save succeeds.
    std::string file_name() const { return game.ui.control(C::存取通用对话框).content; }

    // Saves the running game as `name` through the save-as dialog.
    void save_as(const std::string& name) {
        // Queues the host's answer to the next file dialog. When no answer is queued, the dialog
        // counts as cancelled.
        host.file_answers.push_back(file(name));
        save_game_as(game);
    }
    void load(const std::string& name) {
        host.file_answers.push_back(file(name));
        load_game(game);
    }
    void write(const std::string& name, std::string_view text) {
        // ASSERT_TRUE in a void helper only returns from the helper, and the test goes on after a
        // failed write.
        ASSERT_TRUE(write_file_atomically(file(name), text));
    }

    testing::TempFolder folder{"lanyu-save"};
    RecordingHost host;
    Game game;
};

TEST_F(SaveTest, PackedKeysOfAFreshHero) {
    const SaveLines lines = build_save_lines(game.state);
    // Level 1 is stored as 0, no exp, no skill on the sixth key.
    EXPECT_EQ(lines[1], "10000000000");
    // The hero alone: party size 1 at position 7, the fixed zeros after it.
    EXPECT_EQ(lines[24], "10000010000");
    // Square (4, 3, 6) of chapter 1.
    EXPECT_EQ(lines[10], "10040030601");
    // A game still running.
    EXPECT_EQ(lines[14].back(), '0');
    // Key 49 is computed over the other lines, and key 50 from key 49 alone, so both are rebuilt
    // here from the same lines.
    EXPECT_EQ(lines[49], std::to_string(first_check_value(lines)));
    EXPECT_EQ(lines[50], std::to_string(second_check_value(first_check_value(lines))));
    EXPECT_TRUE(verify_save_lines(lines, 3));
}

TEST_F(SaveTest, ValuesWiderThanTheirFieldsAreWrittenAsTheLargestTheyHold) {
    GameState& s = game.state;
    s.gold = 123456;
    // 10450 is too wide for a four-digit field, so it is written and read back as 9999.
    s.hero.hp = 10450; // a hero of high level and physique
    s.hero.mp = 12;
    s.hero.immobilized_turns = 3;
    // A negative exp has no sign place in the packed key, so it is written as zeros.
    s.hero.exp = -5;
    const SaveLines lines = build_save_lines(s);
    // Gold takes the five digits at offset 5 of key 12. 123456 does not fit there and becomes
    // 99999.
    EXPECT_EQ(lines[12].substr(5, 5), "99999");
    // Key 13 reads leading 1, hp 9999, mp 0012, immobilized 03: 1 + 4 + 4 + 2 = 11 digits.
    EXPECT_EQ(lines[13], "19999001203");
    EXPECT_EQ(lines[1].substr(3, 6), "000000");

    ASSERT_TRUE(verify_save_lines(lines, 3));
    // Applying the lines shows that the clamped numbers, not the originals, come back into the
    // game.
    apply_save_lines(s, lines);
    EXPECT_EQ(s.gold, 99999);
    EXPECT_EQ(s.hero.hp, 9999);
    EXPECT_EQ(s.hero.mp, 12);
    EXPECT_EQ(s.hero.immobilized_turns, 3);
}

TEST_F(SaveTest, EverySavedFieldComesBackFromTheFile) {
    fill_saved_fields(game.state);
    SaveLines lines = build_save_lines(game.state);
    // The reserved keys 34 and 40 get a short and a negative value to show they pass through
    // unread and unchanged.
    lines[40] = "-17";
    lines[34] = "5";
    // A round trip through the text form must give back exactly the same lines.
    const auto read = read_save_file(save_file_text(lines));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, lines);
    ASSERT_TRUE(verify_save_lines(*read, 3));

    RecordingHost other_host;
    // A separate game, prepared the same way but never filled, shows the values come only from the
    // file.
    Game other(other_host, 1);
    prepare(other);
    apply_save_lines(other.state, *read);
    EXPECT_EQ(saved_part(other.state), saved_part(game.state));
    // The labels and marks follow from the keys and the held gear.
    EXPECT_EQ(other.state.skill_catalog[11].bound_key, "u键攻击");
    EXPECT_EQ(other.state.skill_catalog[16].bound_key, "l键攻击");
    // Gear 3 at level 3, worn as the weapon, gets the OK mark and weapon_level 3. Gear 12 at level
    // 2 does the same for the shield.
    EXPECT_EQ(other.state.gear_catalog[3].equipped_mark, "OK");
    EXPECT_EQ(other.state.hero.weapon_level, 3);
    EXPECT_EQ(other.state.gear_catalog[12].equipped_mark, "OK");
    EXPECT_EQ(other.state.hero.shield_level, 2);

    // The reserved keys go back into the next save as they came.
    other.state.save_lines = *read;
    const SaveLines again = build_save_lines(other.state);
    // Checked key by key first so that a failure names the reserved key that changed.
    for (int k = 34; k <= 48; ++k) EXPECT_EQ(again[k], lines[k]) << k;
    EXPECT_EQ(again, lines);
}

TEST_F(SaveTest, ChangingAnyOneDigitOfAPackedKeyIsCaught) {
    fill_saved_fields(game.state);
    const SaveLines lines = build_save_lines(game.state);
    int tried = 0;
    for (int k = 1; k <= packed_key_count; ++k)
        for (std::size_t at = 0; at < lines[k].size(); ++at)
            for (char digit = '0'; digit <= '9'; ++digit) {
                if (lines[k][at] == digit) continue;
                SaveLines edited = lines;
                edited[k][at] = digit;
                ASSERT_FALSE(verify_save_lines(edited, 3)) << "key " << k << " place " << at;
                ++tried;
            }
    // Each packed key has 11 digits and each place has 9 other digits. The count also proves that
    // every packed key is 11 characters long.
    EXPECT_EQ(tried, packed_key_count * 11 * 9);
}

TEST_F(SaveTest, FilesThatAreNoSaveOfTheGameAreRefused) {
    const SaveLines good = build_save_lines(game.state);
    const std::string text = save_file_text(good);
    ASSERT_TRUE(read_save_file(text) && verify_save_lines(*read_save_file(text), 3));

    // Cuts the whole "K=value" line. The erase starts after the leading newline, so the line
    // before it keeps its own end.
    auto without = [&](int key) {
        const std::string line = "\n" + std::to_string(key) + "=" + good[key] + "\n";
        std::string cut = text;
        cut.erase(cut.find(line) + 1, line.size() - 1);
        return cut;
    };
    // Changes one value but keeps the old check values, so either the reader or the check must
    // refuse it.
    auto with = [&](int key, std::string value) {
        SaveLines lines = good;
        lines[key] = std::move(value);
        return save_file_text(lines);
    };
    // A valid check over numbers the game cannot hold.
    auto resigned = [&](int key, std::string value) {
        SaveLines lines = good;
        lines[key] = std::move(value);
        lines[49] = std::to_string(first_check_value(lines));
        lines[50] = std::to_string(second_check_value(first_check_value(lines)));
        return save_file_text(lines);
    };
    // A case passes whether read_save_file returns nothing or verify_save_lines fails; which of
    // the two refuses it is not checked.
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"binary", std::string("\x7f"
                               "ELF\0\x01\x02",
                               7)},
        {"not ini", "这不是存档"},
        {"key 5 deleted", without(5)},
        {"key 49 deleted", without(49)},
        {"key 50 deleted", without(50)},
        {"letters in a key", with(7, "1000000000x")},
        {"a short key", with(7, "1000000000")},
        {"a key without its leading 1", with(7, "20000000000")},
        {"letters in a check", with(49, "12ab")},
        {"a check beyond 64 bits", with(49, "99999999999999999999999")},
        {"garbage in a reserved key", with(40, "abc")},
        {"over-long line", text + "34=" + std::string(500, '1') + "\n"},
        {"a second section", text + "[MORE]\n1=1\n"},
        {"an unknown key", text + "51=0\n"},
        {"a key twice", text + "5=10000000000\n"},
        {"a multi-line value", text + "  continued\n"},
        {"truncated", text.substr(0, text.size() / 2)},
        {"weapon 41", resigned(12, "14100000100")},
        {"chapter 9 of 3", resigned(10, "10040030609")},
        {"square 0", resigned(10, "10000030601")},
        {"race 7", resigned(2, "17000000000")},
        {"finished twice", resigned(14, "10000000002")},
    };
    for (const auto& [what, file_text] : cases) {
        const auto lines = read_save_file(file_text);
        EXPECT_FALSE(lines && verify_save_lines(*lines, 3)) << what;
    }
}

TEST_F(SaveTest, SaveAsThenSaveWritesTheSameFileAndKeepsTheOldOne) {
    game.state.gold = 77;
    // No answer is queued, so the save-as dialog this opens is cancelled.
    save_game(game); // no file yet: asks as save-as does
    ASSERT_EQ(host.file_dialogs.size(), 1u);
    EXPECT_EQ(host.file_dialogs[0].kind, FileDialogKind::save);
    EXPECT_EQ(host.file_dialogs[0].title, "保存游戏记录");
    EXPECT_EQ(host.file_dialogs[0].default_extension, "gsav");
    // Cancelled: nothing written, no name kept.
    EXPECT_EQ(file_name(), "");
    // The cancelled save wrote nothing into the temporary folder.
    EXPECT_TRUE(fs::is_empty(folder.path));

    save_as("a.gsav");
    EXPECT_EQ(file_name(), file("a.gsav"));
    EXPECT_EQ(host.sounds.back(), "save");
    EXPECT_EQ(host.messages.back(), "|游戏记录保存完毕！");
    // value() throws if the file cannot be read, which ends the test with an error.
    const std::string first = read_whole_file(file("a.gsav")).value();
    // The file is a [GAME] section of key=value lines starting at key 1. The reserved key 48 stays
    // empty, and the two check values close the file.
    EXPECT_TRUE(first.starts_with("[GAME]\n1=10000000000\n2="));
    EXPECT_TRUE(first.ends_with("48=\n49=" + build_save_lines(game.state)[49] +
                                "\n50=" + build_save_lines(game.state)[50] + "\n"));
    // After a successful save, save_lines holds exactly what was written.
    EXPECT_EQ(game.state.save_lines, build_save_lines(game.state));

    // The dialog shows the file chosen last; cancelling it writes nothing.
    save_game_as(game);
    // The second save-as dialog opens on the last file chosen. With no queued answer it is
    // cancelled and the file keeps its bytes.
    EXPECT_EQ(host.file_dialogs.back().file_name, file("a.gsav"));
    EXPECT_EQ(read_whole_file(file("a.gsav")), first);

    game.state.gold = 88;
    game.state.prompt_flags[5] = 0;
    const std::size_t messages = host.messages.size();
    save_game(game);
    // Three dialogs in all: the cancelled save, the save-as and the cancelled save-as. The save
    // with a kept name opens none.
    EXPECT_EQ(host.file_dialogs.size(), 3u); // no dialog this time
    EXPECT_EQ(host.messages.size(), messages);
    EXPECT_EQ(host.sounds.back(), "save");
    // The earlier contents are moved to a .bak file beside the save before the new file is
    // written.
    EXPECT_EQ(read_whole_file(file("a.gsav.bak")), first);
    const auto now = read_save_file(read_whole_file(file("a.gsav")).value());
    ASSERT_TRUE(now);
    // Gold 88 fills the five-digit field at offset 5 of key 12 as 00088.
    EXPECT_EQ(now->operator[](12), "10000000880");
}

TEST_F(SaveTest, AFailedWriteTellsThePlayerAndChangesNothing) {
    // A directory already at the target path makes the write fail.
    fs::create_directory(folder.path / "taken.gsav");
    const SaveLines before = game.state.save_lines;
    save_as("taken.gsav");
    EXPECT_EQ(host.sounds.back(), "error");
    EXPECT_TRUE(host.messages.back().starts_with("|游戏记录保存失败！"));
    EXPECT_EQ(file_name(), "");
    EXPECT_EQ(game.state.save_lines, before);
    EXPECT_TRUE(fs::is_directory(folder.path / "taken.gsav"));
}

TEST_F(SaveTest, ARefusedLoadLeavesTheGameAndTheFileNameAsTheyWere) {
    save_as("mine.gsav");
    fill_saved_fields(game.state);
    // Key 40 is changed only in memory, so a refused load that replaced save_lines from a file
    // would be caught.
    game.state.save_lines[40] = "1";
    const Saved before = saved_part(game.state);
    const SaveLines lines_before = game.state.save_lines;

    std::string edited = read_whole_file(file("mine.gsav")).value();
    // "12=" takes three characters, so +8 is value offset 5, the first gold digit. The shape stays
    // valid and only the checks fail.
    edited[edited.find("12=1") + 8] = '9';
    write("edited.gsav", edited);
    // One megabyte of digit ones.
    write("huge.gsav", std::string(1 << 20, '1'));
    write("empty.gsav", "");
    write("noise.gsav", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    write("letter.gsav", "亲爱的朋友：\n见字如面。\n");
    write("other.gsav", "[SETTINGS]\nvolume=3\n");
    write("no_keys.gsav", "[GAME]\n");
    // A directory named like a save file.
    fs::create_directory(folder.path / "folder.gsav");
    // Only a save of the game's own shape that fails its checks speaks of the password;
    // anything else is plainly no save, and a file that cannot be read says so.
    const std::pair<const char*, const char*> refusals[] = {
        {"edited.gsav", "|密码输入错误！"},          {"huge.gsav", "|这不是岚域的游戏记录。"},
        {"empty.gsav", "|这不是岚域的游戏记录。"},   {"noise.gsav", "|这不是岚域的游戏记录。"},
        {"letter.gsav", "|这不是岚域的游戏记录。"},  {"other.gsav", "|这不是岚域的游戏记录。"},
        {"no_keys.gsav", "|这不是岚域的游戏记录。"}, {"folder.gsav", "|这不是岚域的游戏记录。"},
        {"missing.gsav", "|游戏记录读取失败！\r\n"},
    };
    for (const auto& [name, message] : refusals) {
        load(name);
        EXPECT_EQ(host.sounds.back(), "error") << name;
        EXPECT_TRUE(host.messages.back().starts_with(message))
            << name << ": " << host.messages.back();
        EXPECT_EQ(saved_part(game.state), before) << name;
        EXPECT_EQ(game.state.save_lines, lines_before) << name;
        // After each refusal the kept name is still the last good save, not the refused file.
        EXPECT_EQ(file_name(), file("mine.gsav")) << name;
    }
    // Cancelling the dialog does nothing at all.
    const std::size_t messages = host.messages.size();
    // With no queued answer the dialog is cancelled: no message and no sound entry follow.
    load_game(game);
    EXPECT_EQ(host.messages.size(), messages);
}

TEST_F(SaveTest, AFinishedGameEndsTheProgramWhenItHasNoLaterChapter) {
    game.state.game_finished = 1;
    // One past the last chapter, as a game that ended the final chapter would hold.
    game.state.chapter = game.state.chapter_count + 1;
    save_as("done.gsav");
    const auto lines = read_save_file(read_whole_file(file("done.gsav")).value());
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->operator[](14).back(), '1');
    // The chapter takes the last two digits of key 10, so chapter_count + 1 appears here as 04.
    EXPECT_EQ(lines->operator[](10).substr(9), "04");

    load("done.gsav");
    EXPECT_EQ(host.messages.back(), "|游戏过关!\r\n尽请期待最新版本的岚域,谢谢!");
    // A finished game with no chapter left shows the completion message and stops the program.
    EXPECT_FALSE(game.running());
}

TEST_F(SaveTest, ALoadDuringABattleEndsTheBattle) {
    game.state.gold = 54321;
    save_as("fight.gsav");
    GameState& s = game.state;
    // The state of a fight is set up by hand, in the game and in its window controls, so the load
    // has something to clear.
    s.in_battle = 1;
    s.party_turn = 1;
    s.battle_enemies[1].name = "野狼";
    s.battle_enemies[1].level = 3;
    s.battle_enemies[1].hp = 40;
    s.battle_lines[1] = "敌人出现！";
    game.ui.set_enabled(C::战斗编辑框, true);
    game.ui.set_content(C::战斗编辑框, "敌人出现！");
    game.ui.add_row(C::敌人列表框, "野狼：40；0", 1);
    game.ui.set_menu_enabled(MenuId::显示当前敌人状态, true);
    // Notices are switched off, and their menu unchecked, before loading.
    s.prompt_flags.fill(0);
    game.ui.set_checked(MenuId::其它提示, false);
    // Gold is changed after saving, so 54321 after the load shows the file's value.
    s.gold = 1;

    load("fight.gsav");
    EXPECT_EQ(s.in_battle, 0);
    EXPECT_EQ(s.battle_enemies[1], s.blank_enemy);
    EXPECT_EQ(s.battle_lines[1], "");
    EXPECT_FALSE(game.ui.control(C::战斗编辑框).enabled);
    EXPECT_EQ(game.ui.control(C::战斗编辑框).content, "");
    EXPECT_EQ(game.ui.control(C::敌人列表框).rows,
              (std::vector<ListRow>{{"敌人名称；体力；法力", 0}}));
    EXPECT_FALSE(game.ui.menu(MenuId::显示当前敌人状态).enabled);
    EXPECT_EQ(s.gold, 54321);
    EXPECT_EQ(file_name(), file("fight.gsav"));
    // Every notice switch is on after a load, and the menu says so.
    for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(s.prompt_flags[slot], 1) << slot;
    EXPECT_TRUE(game.ui.menu(MenuId::其它提示).checked);
}

// A game started as the player starts one, saved, changed and loaded again.
class RealGameTest : public SaveTest {
protected:
    // Starts a new game through the menu and the OK button, then closes the opening story pages
    // with Escape.
    RealGameTest() {
        game.choose(MenuId::进入新游戏);
        game.click(C::确定按钮);
        game.key_down(C::情节编辑框, {key::escape, no_modifier});
    }
};

TEST_F(RealGameTest, SavingAndLoadingKeepsEverySavedField) {
    GameState& s = game.state;
    ASSERT_EQ(s.chapter, 1);
    ASSERT_TRUE(game.ui.control(C::文字编辑框).enabled);
    // Somewhere inside a building, whose music differs from the street's.
    int zone = 0;
    // Scans the map for the first named, unblocked cell whose zone, area_code / 1000, is at least
    // 1 and has music at index zone + 1. Area code 1051, for example, is zone 1 and music 2. Each
    // loop stops once zone is set.
    for (int z = 1; z <= map_size_z && zone == 0; ++z)
        for (int y = 1; y <= map_size_y && zone == 0; ++y)
            for (int x = 1; x <= map_size_x && zone == 0; ++x) {
                const MapCell& cell = s.world_map.at(x, y, z);
                if (!cell.name.empty() && cell.block == 0 && cell.area_code / 1000 >= 1 &&
                    !s.area_music[cell.area_code / 1000 + 1].empty()) {
                    zone = cell.area_code / 1000;
                    s.pos_x = x;
                    s.pos_y = y;
                    s.pos_z = z;
                }
            }
    ASSERT_NE(zone, 0) << "chapter 1 has a building with music of its own";
    party_story_code(game, 1); // 小比 joins
    ASSERT_EQ(s.party_size, 2);
    s.companions[1].hp -= 5;
    s.companions[1].exp = 33;
    s.companions[1].poison_turns = 2;
    s.hero.exp = 17;
    s.hero.hp = 7;
    s.hero.poison_strength = 3;
    s.hero.poison_turns = 2;
    s.gold = 4321;
    s.progress_1 = 2;
    s.item_catalog[1].quantity = 5;
    s.gear_catalog[2].level = 2;
    s.hero.weapon = 2;
    s.gear_catalog[2].equipped_mark = "OK";
    s.skill_catalog[1].bound_key = "j键攻击";
    s.hero.battle_skills[4] = 1;
    // Saved after the party and inventory changes above, so every changed field must come back on
    // loading.
    save_as("real.gsav");
    const Saved saved = saved_part(s);

    // The player goes on, switches notices off, and then loads.
    s.gold = 0;
    s.hero.exp = 0;
    s.companions[1].hp = 1;
    s.hero.battle_skills[4] = 0;
    s.item_catalog[1].quantity = 0;
    s.gear_catalog[2].level = 0;
    s.hero.weapon = 0;
    s.pos_x = 4;
    s.pos_y = 3;
    s.pos_z = 6;
    // The notices are switched off, so the load is seen turning them back on.
    game.choose(MenuId::全部不选);
    // Clears the music recorded so far, so any music after the load comes from the load itself.
    host.music.clear();
    load("real.gsav");

    EXPECT_EQ(saved_part(s), saved);
    EXPECT_EQ(s.gear_catalog[2].equipped_mark, "OK");
    EXPECT_EQ(s.hero.weapon_level, 2);
    EXPECT_EQ(s.skill_catalog[1].bound_key, "j键攻击");
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(s.prompt_flags[slot], 1) << slot;
    EXPECT_TRUE(game.ui.menu(MenuId::其它提示).checked);
    // Placed on the saved square with the music of its zone.
    EXPECT_EQ(s.music_now, s.area_music[zone + 1]);
    EXPECT_EQ(s.music_before, s.area_music[zone + 1]);
    ASSERT_FALSE(host.music.empty());
    EXPECT_EQ(host.music.back(), s.area_music[zone + 1]);
    EXPECT_TRUE(game.ui.control(C::文字编辑框).enabled);
    EXPECT_EQ(game.ui.focus().control, C::文字编辑框);
    EXPECT_TRUE(game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_FALSE(game.ui.control(C::文字编辑框).content.empty());
    // The lists show the loaded inventory, and the companion is back with his stats.
    EXPECT_EQ(game.ui.control(C::物品列表框).rows.size(), 2u);
    EXPECT_EQ(s.companions[1].name, "小比");
    // The companion's hp was lowered by 5 before the save, so the loaded hp stays below his
    // maximum.
    EXPECT_GT(s.companions[1].max_hp, s.companions[1].hp);
    const auto& skill_rows = game.ui.control(C::技能列表框).rows;
    EXPECT_TRUE(std::any_of(skill_rows.begin(), skill_rows.end(),
                            [](const ListRow& row) { return row.text == "小比的技能；激发键"; }));

    // The next save writes the loaded file again, unchanged.
    const std::string before = read_whole_file(file("real.gsav")).value();
    // With a file name kept from the load, save_game writes to it without a dialog, byte for byte
    // as before.
    save_game(game);
    EXPECT_EQ(read_whole_file(file("real.gsav")), before);
}
TEST_F(RealGameTest, AFinishedGameOfAnEarlierChapterGoesOnWithTheNext) {
    // A game finished by a program whose last chapter was 1.
    GameState& s = game.state;
    s.game_finished = 1;
    s.chapter = 2;
    s.hero.hp = 3;
    save_as("finished.gsav");
    // Set back to 1 before the load, so chapter 2 afterwards must come from the file.
    s.chapter = 1;
    load("finished.gsav");
    EXPECT_TRUE(game.running());
    EXPECT_EQ(s.game_finished, 0);
    EXPECT_EQ(s.chapter, 2);
    // Going on to the next chapter restores the hero's hp to its maximum.
    EXPECT_EQ(s.hero.hp, s.hero.max_hp);
    EXPECT_GT(s.hero.hp, 3);
    // The chapter opens with its first pages.
    EXPECT_TRUE(game.ui.control(C::情节编辑框).enabled);
}

TEST_F(RealGameTest, TheEndOfTheLastChapterWritesTheFinishedGame) {
    save_as("before.gsav");
    const auto before = read_whole_file(file("before.gsav"));
    // The last chapter, so next_chapter has no chapter to move on to.
    game.state.chapter = game.state.chapter_count;
    // The finished game is saved under a name asked for anew, beside the running one.
    host.file_answers.push_back(file("end.gsav"));
    // Asks for a file name (the queued end.gsav), writes the finished game there, and ends the
    // program.
    next_chapter(game);
    EXPECT_FALSE(game.running());
    EXPECT_EQ(read_whole_file(file("before.gsav")), before);
    // value_or("") turns a missing file into empty text, which the reader refuses, so the ASSERT
    // below stops the test.
    const auto lines = read_save_file(read_whole_file(file("end.gsav")).value_or(""));
    ASSERT_TRUE(lines);
    EXPECT_TRUE(verify_save_lines(*lines, 3));
    EXPECT_EQ((*lines)[14].back(), '1');
    EXPECT_EQ((*lines)[10].substr(9), "04");

    // Loading it in a new run of the program shows the completion and ends the program.
    RecordingHost next_host;
    // A separate host and game, started from scratch, stand for a new run of the program.
    Game next(next_host, 8);
    next.start();
    next_host.file_answers.push_back(file("end.gsav"));
    // This menu opens the load dialog, which takes the queued file name.
    next.choose(MenuId::继续以前的游戏);
    EXPECT_EQ(next_host.messages.back(), "|游戏过关!\r\n尽请期待最新版本的岚域,谢谢!");
    EXPECT_FALSE(next.running());
}

TEST_F(RealGameTest, ALoadWhileStoryPagesAreOpenPutsThemAway) {
    save_as("calm.gsav");
    // Pages whose closing would start a fight of the game that is being left.
    open_plot(game, std::vector<std::string>{"一页"}, after_talk);
    ASSERT_TRUE(game.ui.control(C::情节编辑框).enabled);
    load("calm.gsav");
    EXPECT_FALSE(game.ui.control(C::情节编辑框).enabled);
    // The pending action is cleared along with the pages.
    EXPECT_EQ(game.state.plot_after, 0);
    // With the pages closed, Escape there is not handled, and no battle begins.
    EXPECT_FALSE(game.key_down(C::情节编辑框, {key::escape, no_modifier}));
    EXPECT_EQ(game.state.in_battle, 0);
    EXPECT_EQ(game.ui.focus().control, C::文字编辑框);
}

} // namespace
} // namespace lanyu
