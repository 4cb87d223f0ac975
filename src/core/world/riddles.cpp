/*
 * Asks one riddle from the puzzle table through the host's input box and judges the typed answer
 * against the riddle's listed answers. A right answer advances the first progress counter and
 * autosaves after the return to the scene box. A wrong answer, or a riddle number out of range,
 * leaves progress as it was.
 */
#include "world/riddles.h"

#include "game.h"
#include "story/plot.h"
#include "ui/sound.h"

#include <algorithm>
#include <string_view>

namespace lanyu {

namespace {

bool is_right(const PuzzleDef& riddle, const std::string& answer) {
    // Answers are read from index 1 up to answer_count, held between 0 and the table's size, so a
    // negative count accepts nothing.
    const int count = std::clamp(riddle.answer_count, 0, riddle.answers.size);
    for (int k = 1; k <= count; ++k)
        if (riddle.answers[k] == answer) return true;
    return false;
}

bool is_whole_number(std::string_view text) {
    // "-12" passes; "-", "", "+3" and "1.5" do not.
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

void ask_riddle(Game& game, int n) {
    GameState& state = game.state;
    if (n >= 1 && n <= state.puzzle_table.size) {
        const PuzzleDef& riddle = state.puzzle_table[n];
        play_content_sound(game, riddle.sound);
        const InputKind kind = riddle.input_mode == 2 ? InputKind::integer : InputKind::text;
        // A cancelled box is an empty answer, which is never right.
        std::string answer =
            game.host.input_box(riddle.prompt, riddle.title, riddle.initial, kind).value_or("");
        // Where a number is asked, any other text is no number at all.
        if (kind == InputKind::integer && !is_whole_number(answer)) answer.clear();
        if (is_right(riddle, answer)) {
            ++state.progress_1;
            play_sound(game, "yes");
            game.host.message_box(riddle.right_text, "", MessageButtons::ok);
            back_to_scene_box(game);
            write_autosave(game);
            return;
        }
        play_sound(game, "not");
        game.host.message_box(riddle.wrong_text, "", MessageButtons::ok);
    }
    back_to_scene_box(game);
}

} // namespace lanyu
