#include "save/save.h"

#include "content/content.h"
#include "game.h"
#include "party/actions.h"
#include "party/lists.h"
#include "quiet_host.h"
#include "save/chapter_keys.h"
#include "state/titles.h"
#include "story/growth.h"
#include "ui/menus.h"
#include "ui/setup.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/map.h"
#include "world/scene.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ini.h>
#include <system_error>
#include <variant>

namespace lanyu {

namespace {

using C = ControlId;

constexpr std::size_t longest_save_line = 128;
constexpr int packed_digits = 11;
constexpr std::int64_t packed_lead = 10'000'000'000; // the leading 1 of every packed key

// What a save file holds, field by field.
struct SavedPerson {
    int level = 0;
    int exp = 0;
    int hp = 0;
    int mp = 0;
    int poison_strength = 0;
    int poison_turns = 0;
    int immobilized_turns = 0;
};

struct SavedGame {
    SavedPerson hero;
    int level_digits = 0; // the hero's level − 1
    int race = 0, sex = 0, facing = 0;
    int physique = 0, insight = 0, spirit = 0, agility = 0;
    std::array<int, 6> keys{}; // battle_skills on u i o j k l
    int weapon = 0, shield = 0;
    std::array<int, 7> progress{};
    std::array<int, item_slots> quantities{};
    std::array<int, gear_slots> gear_levels{};
    int pos_x = 0, pos_y = 0, pos_z = 0, chapter = 0;
    int gold = 0;
    int game_finished = 0;
    int party_size = 0;
    std::array<SavedPerson, companion_slots> companions{};
    int blank = 0; // the fixed zeros of keys 14 and 24, never read back
};

// Where each field lives: `at(key, position, width, field)`, positions counted from 1
// at the left of the eleven digits (position 1 is the leading 1).
template <typename Saved, typename At> void each_field(Saved& g, At&& at) {
    at(1, 2, 2, g.level_digits);
    at(1, 4, 6, g.hero.exp);
    at(1, 10, 2, g.keys[5]);
    at(2, 2, 1, g.race);
    at(2, 3, 1, g.sex);
    at(2, 4, 2, g.physique);
    at(2, 6, 2, g.insight);
    at(2, 8, 2, g.spirit);
    at(2, 10, 2, g.agility);
    at(3, 2, 2, g.progress[0]);
    at(3, 4, 2, g.progress[2]);
    at(3, 6, 2, g.progress[1]);
    for (int i = 0; i < 4; ++i) at(3, 8 + i, 1, g.progress[3 + i]);
    // Item quantities, five to a key: items 1..20 in keys 4..7, 21..40 in keys 15..18.
    for (int i = 0; i < item_slots; ++i)
        at((i < 20 ? 4 : 11) + i / 5, 2 + 2 * (i % 5), 2, g.quantities[i]);
    // Owned gear levels, ten to a key: gear 1..20 in keys 8..9, 21..40 in keys 19..20.
    for (int i = 0; i < gear_slots; ++i)
        at((i < 20 ? 8 : 17) + i / 10, 2 + i % 10, 1, g.gear_levels[i]);
    at(10, 2, 3, g.pos_x);
    at(10, 5, 3, g.pos_y);
    at(10, 8, 2, g.pos_z);
    at(10, 10, 2, g.chapter);
    for (int i = 0; i < 5; ++i) at(11, 2 + 2 * i, 2, g.keys[i]);
    at(12, 2, 2, g.weapon);
    at(12, 4, 2, g.shield);
    at(12, 6, 5, g.gold);
    at(12, 11, 1, g.facing);
    at(13, 2, 4, g.hero.hp);
    at(13, 6, 4, g.hero.mp);
    at(13, 10, 2, g.hero.immobilized_turns);
    at(14, 2, 4, g.hero.poison_strength);
    at(14, 6, 2, g.hero.poison_turns);
    at(14, 11, 1, g.game_finished);
    auto& c = g.companions;
    for (int k = 0; k < 5; ++k) at(21, 2 + 2 * k, 2, c[k].level);
    at(22, 2, 5, c[0].exp);
    at(22, 7, 5, c[1].exp);
    at(23, 2, 5, c[2].exp);
    at(23, 7, 5, c[3].exp);
    at(24, 2, 5, c[4].exp);
    at(24, 7, 1, g.party_size);
    at(25, 2, 5, c[0].hp);
    at(25, 7, 5, c[1].hp);
    at(26, 2, 5, c[2].hp);
    at(26, 7, 5, c[3].hp);
    at(27, 2, 5, c[4].hp);
    at(27, 7, 5, c[4].mp);
    at(28, 2, 5, c[0].mp);
    at(28, 7, 5, c[1].mp);
    at(29, 2, 5, c[2].mp);
    at(29, 7, 5, c[3].mp);
    at(30, 2, 4, c[0].poison_strength);
    at(30, 6, 4, c[1].poison_strength);
    at(30, 10, 2, c[0].immobilized_turns);
    at(31, 2, 4, c[2].poison_strength);
    at(31, 6, 4, c[3].poison_strength);
    at(31, 10, 2, c[1].immobilized_turns);
    at(32, 2, 4, c[4].poison_strength);
    for (int k = 2; k < 5; ++k) at(32, 6 + 2 * (k - 2), 2, c[k].immobilized_turns);
    for (int k = 0; k < 5; ++k) at(33, 2 + 2 * k, 2, c[k].poison_turns);
}

std::int64_t power_of_ten(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// A person's saved fields beside their places in the record: `pair(record, saved)`.
// Saving and loading walk the same list, each copying its own way, so the two can
// never disagree about where a field goes.
template <typename Person, typename Saved, typename Pair>
void each_person_field(Person& p, Saved& s, Pair&& pair) {
    pair(p.level, s.level);
    pair(p.exp, s.exp);
    pair(p.hp, s.hp);
    pair(p.mp, s.mp);
    pair(p.poison_strength, s.poison_strength);
    pair(p.poison_turns, s.poison_turns);
    pair(p.immobilized_turns, s.immobilized_turns);
}

// Every saved field beside its place in the game state, except the hero's level, which
// the file keeps as level − 1.
template <typename State, typename Saved, typename Pair>
void each_saved_field(State& state, Saved& g, Pair&& pair) {
    auto& hero = state.hero;
    each_person_field(hero, g.hero, pair);
    pair(hero.race, g.race);
    pair(hero.sex, g.sex);
    pair(hero.facing, g.facing);
    pair(hero.innate_physique, g.physique);
    pair(hero.innate_insight, g.insight);
    pair(hero.innate_spirit, g.spirit);
    pair(hero.innate_agility, g.agility);
    for (int k = 0; k < 6; ++k) pair(hero.battle_skills[k + 1], g.keys[k]);
    pair(hero.weapon, g.weapon);
    pair(hero.shield, g.shield);
    pair(state.progress_1, g.progress[0]);
    pair(state.progress_2, g.progress[1]);
    pair(state.progress_3, g.progress[2]);
    pair(state.progress_4, g.progress[3]);
    pair(state.progress_5, g.progress[4]);
    pair(state.progress_6, g.progress[5]);
    pair(state.progress_7, g.progress[6]);
    for (int i = 0; i < item_slots; ++i) pair(state.item_catalog[i + 1].quantity, g.quantities[i]);
    for (int i = 0; i < gear_slots; ++i) pair(state.gear_catalog[i + 1].level, g.gear_levels[i]);
    pair(state.pos_x, g.pos_x);
    pair(state.pos_y, g.pos_y);
    pair(state.pos_z, g.pos_z);
    pair(state.chapter, g.chapter);
    pair(state.gold, g.gold);
    pair(state.game_finished, g.game_finished);
    pair(state.party_size, g.party_size);
    for (int k = 0; k < companion_slots; ++k)
        each_person_field(state.companions[k + 1], g.companions[k], pair);
}

constexpr auto into_saved = [](const int& field, int& saved) { saved = field; };
constexpr auto from_saved = [](int& field, const int& saved) { field = saved; };

void restore_person(const SavedPerson& s, Character& p) {
    each_person_field(p, s, from_saved);
}

SavedGame capture(const GameState& state) {
    SavedGame g;
    each_saved_field(state, g, into_saved);
    g.level_digits = state.hero.level - 1;
    return g;
}

void restore(const SavedGame& g, GameState& state) {
    each_saved_field(state, g, from_saved);
    state.hero.level = g.level_digits + 1;
}

// Packs the fields into keys 1..33. A value wider than its field is written as the
// largest the field holds (and a negative one as 0), so it never spills into its
// neighbours.
std::array<std::int64_t, packed_key_count + 1> pack(const SavedGame& g) {
    std::array<std::int64_t, packed_key_count + 1> keys{};
    for (int k = 1; k <= packed_key_count; ++k) keys[k] = packed_lead;
    each_field(g, [&](int key, int position, int width, const int& value) {
        const std::int64_t largest = power_of_ten(width) - 1;
        const std::int64_t fitted = std::clamp<std::int64_t>(value, 0, largest);
        keys[key] += fitted * power_of_ten(packed_digits - (position + width - 1));
    });
    return keys;
}

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A packed key as the game writes it: eleven digits, the first of them 1.
bool packed_form(std::string_view text) {
    return text.size() == packed_digits && text.front() == '1' && all_digits(text);
}

// A whole number, optionally negative, that fits 64 bits.
std::optional<std::int64_t> signed_number(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() ||
        text.front() == '+')
        return std::nullopt;
    return value;
}

std::int64_t packed_value(std::string_view text) {
    if (!packed_form(text)) return 0;
    return *signed_number(text);
}

// The fields of the packed keys; a key not in its form gives zeros.
SavedGame unpack(const SaveLines& lines) {
    SavedGame g;
    each_field(g, [&](int key, int position, int width, int& value) {
        const std::string& text = lines[key];
        value = 0;
        if (!packed_form(text)) return;
        for (int i = 0; i < width; ++i)
            value = value * 10 + (text[static_cast<std::size_t>(position - 1 + i)] - '0');
    });
    return g;
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Whether every number is one the game can hold: a file that passes its checks but
// names gear that does not exist or a square off the map is refused all the same.
bool holdable(const SavedGame& g, int chapter_count) {
    if (!within(g.race, 0, 3) || !within(g.sex, 0, 1) || !within(g.facing, 0, 4)) return false;
    if (!within(g.weapon, 0, gear_slots) || !within(g.shield, 0, gear_slots)) return false;
    if (!within(g.pos_x, 1, map_size_x) || !within(g.pos_y, 1, map_size_y) ||
        !within(g.pos_z, 1, map_size_z))
        return false;
    if (!within(g.game_finished, 0, 1) || !within(g.party_size, 1, companion_slots + 1))
        return false;
    // A finished game may come from a program with more chapters; a running one may not.
    const int last_chapter = g.game_finished == 1 ? 99 : chapter_count;
    return within(g.chapter, 1, last_chapter);
}

// The weights of the first check value, one per packed key.
constexpr std::array<std::int64_t, packed_key_count + 1> check_weights{
    0,  2,  3,  5,  7,  11, 13, 17, 19, 23,  29,  31,  37,  41,  43,  47,  53,
    59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137};
static_assert(check_weights.size() == packed_key_count + 1, "one weight per packed key");

std::int64_t weighted_sum(const std::array<std::int64_t, packed_key_count + 1>& values) {
    std::int64_t sum = 0;
    for (int k = 1; k <= packed_key_count; ++k) sum += check_weights[k] * values[k];
    return sum;
}

struct IniReading {
    SaveLines lines{"save_lines"};
    std::array<bool, save_key_count + 1> seen{};
    bool sound = true;
};

int take_entry(void* user, const char* section, const char* name, const char* value) {
    auto& reading = *static_cast<IniReading*>(user);
    const std::string_view section_name(section), key(name);
    const bool in_game =
        section_name.size() == 4 && std::equal(section_name.begin(), section_name.end(), "GAME",
                                               [](char a, char b) { return (a & ~0x20) == b; });
    int number = 0;
    const bool plain_key = all_digits(key) && key.size() <= 2 && key.front() != '0';
    if (plain_key) std::from_chars(key.data(), key.data() + key.size(), number);
    if (!in_game || !within(number, 1, save_key_count) || reading.seen[number]) {
        reading.sound = false;
        return 0;
    }
    reading.seen[number] = true;
    reading.lines[number] = value;
    return 1;
}

// Why a file was not loaded. Only a save of the game's own shape whose check values or
// numbers are wrong has been edited; anything else is no save at all.
enum class Refusal { unreadable, not_a_save, edited };

void refuse_load(Game& game, Refusal why, const std::string& path) {
    play_sound(game, "error");
    switch (why) {
    case Refusal::unreadable:
        tell(game, "游戏记录读取失败！\r\n" + path);
        break;
    case Refusal::not_a_save:
        tell(game, "这不是岚域的游戏记录。");
        break;
    case Refusal::edited:
        tell(game, "密码输入错误！");
        break;
    }
}

// The labels and marks of the game that ran before belong to it alone.
void clear_bindings(GameState& state) {
    for (SkillDef& skill : state.skill_catalog) skill.bound_key.clear();
    for (GearDef& gear : state.gear_catalog) gear.equipped_mark.clear();
}

void restore_game(Game& game, const SaveLines& lines) {
    GameState& state = game.state;
    put_away_running_game(game);
    clear_chapter(game);
    init_settings(game);
    // Every notice switch is on again, and the menu shows it.
    set_all_prompts(game, true);
    clear_bindings(state);
    apply_save_lines(state, lines);
    setup_game(game);
    // The chapter's loaders write its treasures empty and its traps quiet; a file that
    // remembers them gives them back as they were when it was saved.
    if (state.game_finished == 0)
        if (const auto flags = read_chapter_keys(lines)) apply_chapter_flags(state, *flags);
    // The chapter's people loader writes each companion afresh, as he waits to join;
    // the saved companions take their places again once their records are written.
    const SavedGame saved = unpack(lines);
    for (int k = 0; k < companion_slots; ++k) {
        Character& companion = state.companions[k + 1];
        restore_person(saved.companions[k], companion);
        if (in_party(companion)) derive_stats(game, companion);
    }
    fill_skill_list(game);
    fill_gear_list(game);
    update_mood(state.hero);
    for (Character& companion : state.companions)
        if (companion.level >= 1 && companion.hp >= 1) update_mood(companion);
}

// Whether the saved game is one that play can reach, and if so what a list of saves shows
// of it: a file whose check values are right can still have been edited by someone who
// worked out how they are made. The game is restored into a trial game of its own, which
// the running one never sees, and looked at there: the hero's level within the game's
// limit, 体力 within its maximum, a weapon in the weapon's hand and a shield on the
// shield's arm, both owned, companions only where the chapter has people, a party as
// large as its members, and a square the hero can stand on.
std::optional<SaveSummary> reachable_in_play(const SaveLines& lines, int chapter_count) {
    QuietHost quiet;
    Game trial(quiet, 0);
    GameState& state = trial.state;
    state.chapter_count = chapter_count;
    restore_game(trial, lines);
    const Character& hero = state.hero;
    if (hero.level < 1 || hero.level > state.max_level) return std::nullopt;
    if (hero.hp > hero.max_hp) return std::nullopt;
    for (const auto& [held, kind] :
         {std::pair{hero.weapon, GearKind::weapon}, std::pair{hero.shield, GearKind::shield}}) {
        if (held == 0) continue;
        const GearDef& gear = state.gear_catalog[held];
        if (gear.gear_kind != static_cast<int>(kind) || gear.level < 1) return std::nullopt;
    }
    int joined = 0;
    for (const Character& companion : state.companions) {
        if (companion.level <= 0) continue;
        ++joined;
        if (companion.name.empty() || companion.hp > companion.max_hp) return std::nullopt;
    }
    if (state.party_size != 1 + joined) return std::nullopt;
    SaveSummary summary{state.chapter, {}, hero.level, state.game_finished != 0};
    // A finished game begins the next chapter from its start, wherever it was saved.
    if (summary.finished) return summary;
    const MapCell& square = cell_at(state, state.pos_x, state.pos_y, state.pos_z);
    if (square.name.empty() || square.block != 0) return std::nullopt;
    summary.place = square.name;
    return summary;
}

void place_with_area_music(Game& game) {
    GameState& state = game.state;
    const int zone = cell_at(state, state.pos_x, state.pos_y, state.pos_z).area_code / 1000;
    if (zone >= 0 && zone + 1 <= state.area_music.size) {
        state.music_before = state.area_music[zone + 1];
        change_music(game, state.music_before);
    }
    refresh_scene(game);
}

std::string file_name(const Game& game) {
    return game.ui.control(C::存取通用对话框).content;
}

// The file the dialog chose. Dialogs answer with full paths; a bare name is taken to
// be in the folder the dialog opened in.
std::optional<std::string> chosen_file(Game& game, const FileDialogRequest& request) {
    auto path = game.host.file_dialog(request);
    if (!path || path->empty()) return std::nullopt;
    const std::filesystem::path chosen(*path);
    if (chosen.is_absolute()) return path;
    return (std::filesystem::path(request.folder) / chosen).string();
}

// Whether the thing on the disk can be a save at all: a folder, a device or a huge file
// never is.
bool may_be_a_save(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true; // the host may still read it
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size <= largest_save_file;
}

// The file as it is on the disk, when it is small enough to be a save.
std::optional<std::string> read_candidate(Game& game, const std::filesystem::path& path) {
    if (!may_be_a_save(path)) return std::nullopt;
    auto text = game.host.read_file(path);
    if (!text || text->size() > largest_save_file) return std::nullopt;
    return text;
}

// The lines of the chosen file when it is a save the game can take, or why not.
std::variant<SaveLines, Refusal> lines_to_load(Game& game, const std::filesystem::path& path) {
    if (!may_be_a_save(path)) return Refusal::not_a_save;
    auto text = game.host.read_file(path);
    if (!text) return Refusal::unreadable;
    auto lines = read_save_file(*text);
    // A file of the game's shape with no key in it (an empty file) is no save either.
    const bool has_keys = lines && std::any_of(lines->begin(), lines->end(),
                                               [](const std::string& v) { return !v.empty(); });
    if (!has_keys) return Refusal::not_a_save;
    if (!verify_save_lines(*lines, game.state.chapter_count) ||
        !reachable_in_play(*lines, game.state.chapter_count))
        return Refusal::edited;
    return *lines;
}

void write_and_tell(Game& game, const std::string& path, const SaveLines& lines) {
    const Written written = write_save_file(game, path, lines);
    if (written == Written::failed) {
        // Nothing of the game changes: not its lines, not the file it saves to.
        play_sound(game, "error");
        tell(game, "游戏记录保存失败！\r\n" + path);
        return;
    }
    game.state.save_lines = lines;
    game.ui.set_content(C::存取通用对话框, path);
    play_sound(game, "save");
    // The player who counts on the previous save being kept hears that it was not,
    // whatever the notice switches say.
    if (written == Written::saved_without_backup)
        tell(game, "游戏记录保存完毕，但原来的记录未能备份为：\r\n" + path + ".bak");
    else
        notify(game, 5, "游戏记录保存完毕！");
}

// The one file dialog of the main window; it shows the file of the last load or save.
FileDialogRequest file_dialog(Game& game, FileDialogKind kind, const char* title) {
    return {kind,   title,          game.host.save_folder().string(), "配置文件(*.gsav)|*.gsav",
            "gsav", file_name(game)};
}

} // namespace

SaveLines build_save_lines(const GameState& state) {
    SaveLines lines = state.save_lines;
    const auto keys = pack(capture(state));
    for (int k = 1; k <= packed_key_count; ++k) lines[k] = std::to_string(keys[k]);
    const std::int64_t first = weighted_sum(keys);
    lines[49] = std::to_string(first);
    lines[50] = std::to_string(second_check_value(first));
    write_chapter_keys(lines, chapter_flags(state));
    return lines;
}

std::int64_t first_check_value(const SaveLines& lines) {
    std::array<std::int64_t, packed_key_count + 1> values{};
    for (int k = 1; k <= packed_key_count; ++k) values[k] = packed_value(lines[k]);
    return weighted_sum(values);
}

std::int64_t second_check_value(std::int64_t first) {
    return first * 7 + 1'357'924'680;
}

std::string save_file_text(const SaveLines& lines) {
    std::string text = "[GAME]\n";
    for (int k = 1; k <= save_key_count; ++k) text += std::to_string(k) + "=" + lines[k] + "\n";
    return text;
}

Written write_save_file(Game& game, const std::filesystem::path& path, const SaveLines& lines) {
    // Keep what the file held before, so that a save the player regrets can be undone.
    bool backed_up = true;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        auto previous = read_candidate(game, path);
        backed_up = previous && game.host.write_file(path.string() + ".bak", *previous);
    }
    if (!game.host.write_file(path, save_file_text(lines))) return Written::failed;
    return backed_up ? Written::saved : Written::saved_without_backup;
}

std::optional<SaveLines> read_save_file(std::string_view text) {
    if (text.size() > largest_save_file || text.find('\0') != std::string_view::npos)
        return std::nullopt;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start > longest_save_line) return std::nullopt;
        start = end + 1;
    }
    IniReading reading;
    const std::string terminated(text);
    if (ini_parse_string(terminated.c_str(), take_entry, &reading) != 0 || !reading.sound)
        return std::nullopt;
    return reading.lines;
}

std::optional<SaveSummary> summarize_save(std::string_view text, int chapter_count) {
    const auto lines = read_save_file(text);
    if (!lines || !verify_save_lines(*lines, chapter_count)) return std::nullopt;
    return reachable_in_play(*lines, chapter_count);
}

bool verify_save_lines(const SaveLines& lines, int chapter_count) {
    for (int k = 1; k <= packed_key_count; ++k)
        if (!packed_form(lines[k])) return false;
    // The reserved keys go back into the next save unchanged: only numbers, if anything.
    for (int k = packed_key_count + 1; k < 49; ++k)
        if (!lines[k].empty() && !signed_number(lines[k])) return false;
    const auto first = signed_number(lines[49]);
    const auto second = signed_number(lines[50]);
    const std::int64_t expected = first_check_value(lines);
    if (!first || !second || *first != expected || *second != second_check_value(expected))
        return false;
    return holdable(unpack(lines), chapter_count);
}

void apply_save_lines(GameState& state, const SaveLines& lines) {
    restore(unpack(lines), state);
    Character& hero = state.hero;
    for (int k = 1; k <= 6; ++k) {
        const int s = hero.battle_skills[k];
        if (s >= 1) state.skill_catalog[s].bound_key = state.battle_keys[k] + "键攻击";
    }
    if (hero.weapon >= 1 && state.gear_catalog[hero.weapon].level >= 1) {
        state.gear_catalog[hero.weapon].equipped_mark = "OK";
        hero.weapon_level = state.gear_catalog[hero.weapon].level;
    }
    if (hero.shield > 0 && state.gear_catalog[hero.shield].level > 0) {
        state.gear_catalog[hero.shield].equipped_mark = "OK";
        hero.shield_level = state.gear_catalog[hero.shield].level;
    }
}

void save_game_as(Game& game) {
    const SaveLines lines = build_save_lines(game.state);
    auto path = chosen_file(game, file_dialog(game, FileDialogKind::save, "保存游戏记录"));
    if (!path) return;
    write_and_tell(game, *path, lines);
}

void save_game(Game& game) {
    const std::string path = file_name(game);
    if (path.empty()) {
        save_game_as(game);
        return;
    }
    write_and_tell(game, path, build_save_lines(game.state));
}

void load_game(Game& game) {
    GameState& state = game.state;
    auto path = chosen_file(game, file_dialog(game, FileDialogKind::open, "读取游戏记录"));
    if (!path) return;
    // Everything is read and checked before anything of the running game changes.
    auto loaded = lines_to_load(game, *path);
    if (auto* why = std::get_if<Refusal>(&loaded)) {
        refuse_load(game, *why, *path);
        return;
    }
    const SaveLines* lines = std::get_if<SaveLines>(&loaded);
    state.save_lines = *lines;
    game.ui.set_content(C::存取通用对话框, *path);
    const SavedGame saved = unpack(*lines);
    if (saved.game_finished != 0) {
        if (state.chapter_count < saved.chapter) {
            tell(game, "游戏过关!\r\n尽请期待最新版本的岚域,谢谢!");
            close_window(game, WindowId::MainWindow);
            return;
        }
        // A finished game from a program with fewer chapters goes on with the next one.
        restore_game(game, *lines);
        state.game_finished = 0;
        state.hero.hp = state.hero.max_hp;
        state.hero.mp = state.hero.max_mp;
        open_chapter(game);
        return;
    }
    restore_game(game, *lines);
    place_with_area_music(game);
}

} // namespace lanyu
