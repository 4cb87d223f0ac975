// The lines a listener hears: what each thing the player did changed, said once.
//
// The rules say their line where they happen (a step, a blow, a page); this keeps the
// bookkeeping that makes the lines short: a line is not said twice within one event,
// a battle line says only what is new, and the place is said when the player comes
// back to the scene box, once the event that brought him there has ended there.
#pragma once

#include "ui/keys.h"
#include "ui/story_log.h"

#include <string>
#include <string_view>

namespace lanyu {

class Game;
class Host;

// A game text as it is spoken: its line breaks become pauses (none after a mark that
// pauses already, even inside a closing quote or bracket), and the few signs a voice
// stumbles on become words.
std::string spoken(std::string_view text);
// The text as a sentence of its own: a full stop is added unless it ends in one, also
// where the one it ends in stands inside a closing quote or bracket.
std::string sentence(std::string text);

// The keys that answer in every box and window: F7 says where the hero is, F9 says the
// last thing heard again. False for any other key.
bool listening_key(Game& game, KeyPress key);

class Speech {
public:
    explicit Speech(Host& host) : host_(host) {}

    // Says a line now (as `spoken` turns it), unless it is empty or is the line just
    // said in this same event. Every line said is kept in the story log.
    void say(std::string_view text);
    // A message box's text as it was shown: kept in the story log and repeated by the
    // repeat key, but not said, since the box itself is read out.
    void shown(std::string_view text);
    // A line asked for (where the hero stands): said, and repeated by the repeat key,
    // but no part of the story.
    void say_aside(std::string_view text);
    // Says again what the listener heard last.
    void repeat();

    const StoryLog& log() const { return log_; }

    // The events of a front end, nested or not: the outermost one ends by saying the
    // place when it moved the player into the scene box.
    void begin_event();
    void end_event(Game& game);

    // The player has come (back) to the scene box; the place is said when the event ends
    // with him there.
    void scene_entered() { place_due_ = true; }
    // The place has been said already (a step says its own).
    void place_said() { place_due_ = false; }

    // A battle message was written: the next drawing of the battle box says it. `words`
    // replace the box's own message for the ear when given.
    void battle_message(std::string words = {});
    // Says the battle message not yet heard now, ahead of what follows from it before the
    // box is drawn again (a fall and its message box); the next drawing still says whose
    // turn it is.
    void say_battle_message(std::string_view message);
    // A new fight: nothing of the last one counts as said.
    void battle_started(int target);
    // A step's line, made different from the last step's when the words alone would be
    // the same (a long street): then the position tells the steps apart.
    std::string distinct_step(std::string line, std::string_view position);

    // The enemy faced has been said already (a digit says whom it aims at itself).
    void target_said(int target) { battle_target_said_ = target; }
    // The part of the battle box a listener has not heard yet.
    std::string battle_news(std::string_view message, std::string_view turn, int target,
                            std::string_view target_name, bool fight_over);

private:
    std::string take_battle_message(std::string_view message);

    Host& host_;
    StoryLog log_;
    int depth_ = 0;
    std::string last_; // the line said last in this event
    bool place_due_ = false;
    std::string last_step_;
    std::string last_step_without_position_;
    bool battle_message_due_ = false;
    bool battle_turn_due_ = false; // a message was said ahead of the drawing
    std::string battle_words_;
    std::string battle_turn_said_;
    int battle_target_said_ = 0;
};

} // namespace lanyu
