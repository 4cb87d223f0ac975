#include "save/chapter_keys.h"

#include "state/game_state.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace lanyu {

namespace {

constexpr int flags_per_key = 10;

// A flag key as the game writes it: eleven digits, a leading 1, then ten flags.
bool flag_form(const std::string& text) {
    return text.size() == 11 && text.front() == '1' &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '1'; });
}

bool number_form(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && text.front() != '+' && error == std::errc{} && at == end;
}

// Whether keys 34..38 are free for the flags: empty, as an older program leaves them,
// or holding flags this game wrote (even ones edited since, which the next save mends).
bool ours_to_write(const SaveLines& lines) {
    bool all_empty = true;
    bool all_ours = number_form(lines[flag_check_key]);
    for (int k = first_flag_key; k <= flag_check_key; ++k) {
        all_empty = all_empty && lines[k].empty();
        if (k < flag_check_key) all_ours = all_ours && flag_form(lines[k]);
    }
    return all_empty || all_ours;
}

std::string flag_text(const std::array<int, 20>& flags, int first) {
    std::string text = "1";
    for (int i = first; i < first + flags_per_key; ++i)
        text += flags[static_cast<std::size_t>(i)] == 1 ? '1' : '0';
    return text;
}

void read_flags(const std::string& text, std::array<int, 20>& flags, int first) {
    for (int i = 0; i < flags_per_key; ++i)
        flags[static_cast<std::size_t>(first + i)] = text[static_cast<std::size_t>(1 + i)] - '0';
}

} // namespace

ChapterFlags chapter_flags(const GameState& state) {
    ChapterFlags flags;
    for (int n = 1; n <= 20; ++n) {
        flags.treasures[static_cast<std::size_t>(n - 1)] = state.treasure_table[n].available;
        flags.traps[static_cast<std::size_t>(n - 1)] = state.trap_table[n].armed;
    }
    return flags;
}

void apply_chapter_flags(GameState& state, const ChapterFlags& flags) {
    for (int n = 1; n <= 20; ++n) {
        state.treasure_table[n].available = flags.treasures[static_cast<std::size_t>(n - 1)];
        state.trap_table[n].armed = flags.traps[static_cast<std::size_t>(n - 1)];
    }
}

std::int64_t chapter_check_value(const SaveLines& lines) {
    // FNV-1a over the texts, each closed by its key number, so that no digit can move
    // from one key to the next unnoticed; key 49 ties the flags to the rest of the file.
    std::uint64_t hash = 14695981039346656037ull;
    auto take = [&](unsigned char c) {
        hash ^= c;
        hash *= 1099511628211ull;
    };
    for (int k : {34, 35, 36, 37, 49}) {
        for (char c : lines[k]) take(static_cast<unsigned char>(c));
        take(static_cast<unsigned char>(k));
    }
    return static_cast<std::int64_t>(hash % 1'000'000'000'000'000ull);
}

void write_chapter_keys(SaveLines& lines, const ChapterFlags& flags) {
    if (!ours_to_write(lines)) return;
    lines[34] = flag_text(flags.treasures, 0);
    lines[35] = flag_text(flags.treasures, flags_per_key);
    lines[36] = flag_text(flags.traps, 0);
    lines[37] = flag_text(flags.traps, flags_per_key);
    lines[flag_check_key] = std::to_string(chapter_check_value(lines));
}

std::optional<ChapterFlags> read_chapter_keys(const SaveLines& lines) {
    for (int k = first_flag_key; k < flag_check_key; ++k)
        if (!flag_form(lines[k])) return std::nullopt;
    if (lines[flag_check_key] != std::to_string(chapter_check_value(lines))) return std::nullopt;
    ChapterFlags flags;
    read_flags(lines[34], flags.treasures, 0);
    read_flags(lines[35], flags.treasures, flags_per_key);
    read_flags(lines[36], flags.traps, 0);
    read_flags(lines[37], flags.traps, flags_per_key);
    return flags;
}

} // namespace lanyu
