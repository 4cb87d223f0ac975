#include "ui/speech.h"

#include "game.h"
#include "world/scene.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lanyu {

namespace {

// Chinese punctuation that already makes a pause, so a line break after it adds none.
constexpr std::array<std::string_view, 8> pauses{"。", "！", "？", "；", "：", "，", "、", "…"};

// Closing quotes and brackets: a sentence that ends inside them has ended, so
// “……有三头六臂？” needs no full stop after it and a line break after it no comma.
constexpr std::array<std::string_view, 6> closers{"”", "’", "」", "』", "）", ")"};

std::string_view without_closers(std::string_view text) {
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (std::string_view closer : closers) {
            if (text.ends_with(closer)) {
                text.remove_suffix(closer.size());
                stripped = true;
            }
        }
    }
    return text;
}

bool ends_in_pause(const std::string& text) {
    const std::string_view inner = without_closers(text);
    for (std::string_view mark : pauses)
        if (inner.ends_with(mark)) return true;
    return false;
}

// Signs read out by name or not at all, and the words said for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> sign_words{{
    {"~", "至"},
    {"　", ""}, // the wide space that indents verse
    {"!", "！"},
    {",", "，"},
}};

} // namespace

bool listening_key(Game& game, KeyPress key) {
    if (key == KeyPress{key::function(7), no_modifier}) {
        game.speech.say_aside(where_line(game));
        return true;
    }
    if (key == KeyPress{key::function(9), no_modifier}) {
        game.speech.repeat();
        return true;
    }
    return false;
}

std::string spoken(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (text.starts_with("\r\n") || text.front() == '\n') {
            text.remove_prefix(text.front() == '\r' ? 2 : 1);
            if (!out.empty() && !ends_in_pause(out)) out += "，";
            continue;
        }
        bool replaced = false;
        for (const auto& [sign, words] : sign_words) {
            if (text.starts_with(sign)) {
                out += words;
                text.remove_prefix(sign.size());
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        out += text.front();
        text.remove_prefix(1);
    }
    while (out.ends_with("，")) out.resize(out.size() - std::string_view("，").size());
    return out;
}

std::string sentence(std::string text) {
    // A few game texts end in a narrow "!" or "?", which says the same as the wide one;
    // a sentence trailing off in an ellipsis has ended too.
    constexpr std::array<std::string_view, 6> ends{"。", "！", "？", "!", "?", "…"};
    const std::string_view inner = without_closers(text);
    const bool ended = std::any_of(ends.begin(), ends.end(),
                                   [&](std::string_view end) { return inner.ends_with(end); });
    if (!text.empty() && !ended) text += "。";
    return text;
}

void Speech::say(std::string_view text) {
    std::string line = spoken(text);
    if (line.empty() || line == last_) return;
    last_ = line;
    host_.announce(line);
    log_.add(std::move(line));
}

void Speech::shown(std::string_view text) {
    log_.add(spoken(text));
}

void Speech::say_aside(std::string_view text) {
    std::string line = spoken(text);
    if (line.empty()) return;
    last_ = line;
    host_.announce(line);
    log_.heard_aside(std::move(line));
}

void Speech::repeat() {
    const std::string& line = log_.last_heard();
    host_.announce(line.empty() ? std::string_view("还没有说过什么。") : std::string_view(line));
}

std::string Speech::distinct_step(std::string line, std::string_view position) {
    if (line == last_step_ || line == last_step_without_position_) {
        last_step_without_position_ = line;
        line += position;
    } else {
        last_step_without_position_.clear();
    }
    last_step_ = line;
    return line;
}

void Speech::begin_event() {
    if (depth_++ > 0) return;
    last_.clear();
    place_due_ = false;
    log_.event_begun();
}

void Speech::end_event(Game& game) {
    if (--depth_ > 0) return;
    const bool in_scene_box = game.ui.focus().control == ControlId::文字编辑框 &&
                              game.ui.accepts_input(ControlId::文字编辑框);
    if (place_due_ && in_scene_box) say(place_line(game.state, PlaceDetail::always));
    place_due_ = false;
}

void Speech::battle_message(std::string words) {
    battle_message_due_ = true;
    battle_words_ = std::move(words);
}

void Speech::battle_started(int target) {
    battle_turn_said_.clear();
    battle_turn_due_ = false;
    battle_target_said_ = target;
}

std::string Speech::take_battle_message(std::string_view message) {
    if (!battle_message_due_) return {};
    battle_message_due_ = false;
    return sentence(battle_words_.empty() ? std::string(message)
                                          : std::exchange(battle_words_, {}));
}

void Speech::say_battle_message(std::string_view message) {
    const std::string line = take_battle_message(message);
    if (line.empty()) return;
    say(line);
    battle_turn_due_ = true;
}

std::string Speech::battle_news(std::string_view message, std::string_view turn, int target,
                                std::string_view target_name, bool fight_over) {
    std::string news = take_battle_message(message);
    // Whose turn it is, after every blow and whenever it changes; a won or lost fight
    // has no next turn.
    const bool said_ahead = std::exchange(battle_turn_due_, false);
    const bool turn_due = !fight_over && (!news.empty() || said_ahead || turn != battle_turn_said_);
    if (target != battle_target_said_) {
        battle_target_said_ = target;
        if (!target_name.empty()) news += "面向" + std::string(target_name) + "。";
    }
    if (turn_due) {
        news += turn;
        battle_turn_said_ = turn;
    }
    return news;
}

} // namespace lanyu
