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

class Explorer {
public:
    explicit Explorer(Game& game) : game_(game), state_(game.state) {}

    void run(char32_t typed) {
        state_.saved_x = state_.pos_x;
        state_.saved_y = state_.pos_y;
        state_.saved_z = state_.pos_z;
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
            return; // the act key never runs the square the hero stands on
        default:
            break;
        }
        if (moved_) {
            const int code = here().event_code;
            if (code >= 1) arrive_on_square(game_, code);
        }
    }

private:
    Square position() const { return {state_.pos_x, state_.pos_y, state_.pos_z}; }
    const MapCell& cell(Square s) const { return cell_at(state_, s.x, s.y, s.z); }
    const MapCell& here() const { return cell(position()); }

    // The square `ahead` squares in front at height offset dz, or nothing while the hero
    // has not turned yet (a new game starts facing nowhere).
    std::optional<Square> in_front(int ahead, int dz = 0) const {
        const int facing = state_.hero.facing;
        if (facing < 1 || facing > 4) return std::nullopt;
        const Direction& d = directions[static_cast<std::size_t>(facing - 1)];
        return Square{state_.pos_x + ahead * d.dx, state_.pos_y + ahead * d.dy, state_.pos_z + dz};
    }

    void door_test(const MapCell& target) {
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
        if (music_enabled(game_)) play_music(game_, music);
    }

    void arrive(Square target) {
        state_.pos_x = target.x;
        state_.pos_y = target.y;
        state_.pos_z = target.z;
        moved_ = true;
    }

    void step(int facing) {
        const Direction& d = directions[static_cast<std::size_t>(facing - 1)];
        state_.hero.facing_text = d.text;
        state_.hero.facing = facing;
        const Square target = *in_front(1);
        const MapCell& to = cell(target);
        if (!can_enter(to)) {
            play_sound(game_, "hit");
        } else if (is_locked(state_, to)) {
            play_sound(game_, "ban");
        } else {
            door_test(to);
            music_test(to);
            arrive(target);
        }
        refresh_scene(game_);
    }

    void climb(int dz) {
        const Zone zone = zone_of(here());
        const int exits = zone.vertical_exits;
        const bool way = dz < 0 ? (exits == 1 || exits == 3) : (exits == 2 || exits == 3);
        if (!way) return;
        const Square target{state_.pos_x, state_.pos_y, state_.pos_z + dz};
        const MapCell& to = cell(target);
        if (!can_enter(to)) {
            play_sound(game_, dz < 0 ? "squat" : "jump");
            return;
        }
        if (is_locked(state_, to)) {
            play_sound(game_, "ban");
            return;
        }
        if (zone.climb_kind == 1) play_sound(game_, "stairs");
        if (zone.climb_kind == 2) play_sound(game_, "ladder");
        music_test(to);
        arrive(target);
        refresh_scene(game_);
    }

    void leap() {
        const auto middle = in_front(1);
        if (!middle) return;
        const Square landing = *in_front(2);
        const MapCell& over = cell(*middle);
        const MapCell& to = cell(landing);
        if (!((over.block < 1 || is_void(over)) && can_enter(to))) return;
        if (is_locked(state_, to)) {
            play_sound(game_, "ban");
            return;
        }
        door_test(to);
        music_test(to);
        arrive(landing);
        play_sound(game_, "leap");
        refresh_scene(game_);
    }

    void jump_up() {
        const auto target = in_front(1, +1);
        if (!target) return;
        const MapCell& to = cell(*target);
        const MapCell& above = cell({state_.pos_x, state_.pos_y, state_.pos_z + 1});
        if (!(can_enter(to) && is_void(above))) return;
        jump_to(*target, to);
    }

    void jump_down() {
        const auto front = in_front(1);
        if (!front) return;
        const Square target = *in_front(1, -1);
        const MapCell& to = cell(target);
        if (!(is_void(cell(*front)) && can_enter(to))) return;
        jump_to(target, to);
    }

    void jump_to(Square target, const MapCell& to) {
        if (is_locked(state_, to)) {
            play_sound(game_, "ban");
            return;
        }
        music_test(to);
        arrive(target);
        play_sound(game_, "leap");
        refresh_scene(game_);
    }

    void act() {
        const auto front = in_front(1);
        if (!front) return;
        const MapCell& object = cell(*front);
        if (is_object(object) && object.event_code >= 1) act_on_object(game_, object.event_code);
    }

    Game& game_;
    GameState& state_;
    bool moved_ = false;
};

} // namespace

void on_scene_char(Game& game, char32_t typed) {
    Explorer(game).run(typed);
}

} // namespace lanyu
