/*
 * Turns one character typed in the scene box into one exploration command: a step in one of four
 * directions, a climb up or down, a leap over a square, a jump up or down a level, or the act key
 * on the object ahead. A fresh Explorer is built for each key; it saves the hero's position, runs
 * the command, which checks the target square, plays sounds, changes facing, position and music,
 * redraws the scene and speaks the result, and at the end, if the hero moved, runs the arrival
 * event of the new square. Commands change game.state directly; moved_ is the only state the
 * Explorer keeps itself.
 */
#include "world/exploration.h"

#include "game.h"
#include "ui/sound.h"
#include "world/events.h"
#include "world/map.h"
#include "world/scene.h"

#include <array>
#include <optional>

namespace lanyu {

namespace {

// One compass direction: the key that steps that way, the name spoken for the facing, and the map
// offsets, with north as +y.
struct Direction {
    char key;
    const char* text;
    int dx, dy;
};

// facing 1..4: 东 西 南 北
constexpr std::array<Direction, 4> directions{{
    {'f', "东", 1, 0},
    {'s', "西", -1, 0},
    {'c', "南", 0, -1},
    {'e', "北", 0, 1},
}};

struct Square {
    int x, y, z;
};

// A new game starts facing nowhere: leaps, jumps and the act key need a facing.
constexpr std::string_view no_facing = "还没有面向哪一方，先走一步吧。";

class Explorer {
public:
    explicit Explorer(Game& game) : game_(game), state_(game.state) {}

    void run(char32_t typed) {
        state_.saved_x = state_.pos_x;
        state_.saved_y = state_.pos_y;
        state_.saved_z = state_.pos_z;
        // A direction key both turns the hero and tries to step; the step keys differ from every
        // key of the switch below, so one key runs at most one command.
        for (int facing = 1; facing <= 4; ++facing)
            if (typed == static_cast<char32_t>(directions[facing - 1].key)) step(facing);
        switch (typed) {
        case U'x':
            climb(-1);
            break;
        case U'w':
            climb(+1);
            break;
        case U'g':
            leap();
            break;
        case U'r':
            jump_up();
            break;
        case U'v':
            jump_down();
            break;
        case U'd':
            act();
            game_.speech.place_said();
            return; // the act key never runs the square the hero stands on
        default:
            break;
        }
        // The command has said where the hero is or why he could not go.
        game_.speech.place_said();
        // Only a command that actually moved the hero runs the new square's event; a blocked step
        // or a failed climb or jump does not.
        if (moved_) {
            const int code = here().event_code;
            if (code >= 1) arrive_on_square(game_, code);
        }
    }

private:
    Square position() const { return {state_.pos_x, state_.pos_y, state_.pos_z}; }
    const MapCell& cell(Square s) const { return cell_at(state_, s.x, s.y, s.z); }
    const MapCell& here() const { return cell(position()); }

    void say(std::string_view line) { game_.speech.say(line); }
    // After a move: where the hero now is, with the square's sentence when it is new.
    void say_place() {
        say(game_.speech.distinct_step(place_line(state_, PlaceDetail::when_new),
                                       position_line(state_)));
    }
    std::string facing_words() const { return "面向" + state_.hero.facing_text + "，"; }

    // The square `ahead` squares in front at height offset dz, or nothing while the hero
    // has not turned yet (a new game starts facing nowhere).
    std::optional<Square> in_front(int ahead, int dz = 0) const {
        const int facing = state_.hero.facing;
        if (facing < 1 || facing > 4) return std::nullopt;
        const Direction& d = directions[static_cast<std::size_t>(facing - 1)];
        return Square{state_.pos_x + ahead * d.dx, state_.pos_y + ahead * d.dy, state_.pos_z + dz};
    }

    void door_test(const MapCell& target) {
        // Checked before arrive(), while here() still reads the old square: crossing into another
        // door zone plays the door sound.
        if (zone_of(here()).door_zone != zone_of(target).door_zone) play_sound(game_, "door");
    }

    void music_test(const MapCell& target) {
        const int zone = zone_of(target).music_zone;
        if (zone_of(here()).music_zone == zone) return;
        // A zone beyond the chapter's music table plays nothing new.
        if (zone + 1 < 1 || zone + 1 > state_.area_music.size) return;
        const std::string& music = state_.area_music[zone + 1];
        state_.music_now = music;
        state_.music_before = music;
        // The tune is recorded even when music is off; only the playing is skipped.
        if (music_enabled(game_)) play_music(game_, music);
    }

    void arrive(Square target) {
        state_.pos_x = target.x;
        state_.pos_y = target.y;
        state_.pos_z = target.z;
        // Marks the command as a move, so run() then fires the arrival event.
        moved_ = true;
    }

    void step(int facing) {
        const Direction& d = directions[static_cast<std::size_t>(facing - 1)];
        state_.hero.facing_text = d.text;
        state_.hero.facing = facing;
        // in_front cannot be empty here, as the facing was set just above.
        const Square target = *in_front(1);
        const MapCell& to = cell(target);
        if (!can_enter(to)) {
            play_sound(game_, "hit");
            // A void square is announced as no way ahead; any other blocked square is named.
            say(facing_words() + (is_void(to) ? "前方无路。" : "前方是" + to.name + "，过不去。"));
        } else if (is_locked(state_, to)) {
            play_sound(game_, "ban");
            say(facing_words() + "前方是" + to.name + "，还去不得。");
        } else {
            door_test(to);
            music_test(to);
            arrive(target);
        }
        // The scene is refreshed even after a blocked step, which still changed the facing.
        refresh_scene(game_);
        if (moved_) say_place();
    }

    void climb(int dz) {
        const Zone zone = zone_of(here());
        // A climb needs a way up or down in the current square itself, not only an enterable
        // square above or below.
        if (!has_way(here(), dz)) {
            say(dz < 0 ? "这里没有向下的路。" : "这里没有向上的路。");
            return;
        }
        const Square target{state_.pos_x, state_.pos_y, state_.pos_z + dz};
        const MapCell& to = cell(target);
        if (!can_enter(to)) {
            play_sound(game_, dz < 0 ? "squat" : "jump");
            say(dz < 0 ? "下面走不通。" : "上面走不通。");
            return;
        }
        if (is_locked(state_, to)) {
            play_sound(game_, "ban");
            say(dz < 0 ? "下面还去不得。" : "上面还去不得。");
            return;
        }
        // The climbing sound comes from the current square's zone: kind 1 stairs, kind 2 ladder,
        // any other kind silent.
        if (zone.climb_kind == 1) play_sound(game_, "stairs");
        if (zone.climb_kind == 2) play_sound(game_, "ladder");
        music_test(to);
        arrive(target);
        refresh_scene(game_);
        say_place();
    }

    void leap() {
        const auto middle = in_front(1);
        if (!middle) return say(no_facing);
        // With in_front(1) present the facing is valid, so in_front(2) is present too.
        const Square landing = *in_front(2);
        const MapCell& over = cell(*middle);
        const MapCell& to = cell(landing);
        // can_leap weighs the square leapt over together with the landing square.
        if (!can_leap(over, to)) return say("跳不过去。");
        if (is_locked(state_, to)) {
            play_sound(game_, "ban");
            say("那里还去不得。");
            return;
        }
        // Unlike the jumps, a leap also checks the door zone.
        door_test(to);
        music_test(to);
        arrive(landing);
        play_sound(game_, "leap");
        refresh_scene(game_);
        say_place();
    }

    void jump_up() {
        const auto target = in_front(1, +1);
        if (!target) return say(no_facing);
        const MapCell& to = cell(*target);
        // A jump up weighs the square above the hero as well as the target one level up ahead.
        const MapCell& above = cell({state_.pos_x, state_.pos_y, state_.pos_z + 1});
        if (!can_jump_up(above, to)) return say("跳不上去。");
        jump_to(*target, to);
    }

    void jump_down() {
        const auto front = in_front(1);
        if (!front) return say(no_facing);
        // The landing is one level below the square ahead, judged together with that square
        // itself.
        const Square target = *in_front(1, -1);
        const MapCell& to = cell(target);
        if (!can_jump_down(cell(*front), to)) return say("跳不下去。");
        jump_to(target, to);
    }

    void jump_to(Square target, const MapCell& to) {
        if (is_locked(state_, to)) {
            play_sound(game_, "ban");
            say("那里还去不得。");
            return;
        }
        // Jumps check the music zone but not the door zone.
        music_test(to);
        arrive(target);
        play_sound(game_, "leap");
        refresh_scene(game_);
        say_place();
    }

    void act() {
        const auto front = in_front(1);
        if (!front) return say(no_facing);
        const MapCell& object = cell(*front);
        // Only an object square with an event code of 1 or more responds; the hero's own square is
        // never run by this key.
        if (is_object(object) && object.event_code >= 1)
            act_on_object(game_, object.event_code);
        else
            say("前方没有可动用的东西。");
    }

    Game& game_;
    GameState& state_;
    // Starts false for each key, since run() works on a new Explorer per character.
    bool moved_ = false;
};

} // namespace

void on_scene_char(Game& game, char32_t typed) {
    // A temporary Explorer per key means moved_ never carries over from one key to the next.
    Explorer(game).run(typed);
}

} // namespace lanyu
