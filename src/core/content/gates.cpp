#include "content/gates.h"

#include "state/game_state.h"
#include "world/map.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace lanyu {

namespace {

constexpr int grid_size = map_size_x * map_size_y * map_size_z;
constexpr std::uint32_t no_square = UINT32_MAX;

std::uint32_t index_of(int x, int y, int z) {
    return static_cast<std::uint32_t>(((z - 1) * map_size_y + y - 1) * map_size_x + x - 1);
}
SquareAt square_of(std::uint32_t index) {
    const int i = static_cast<int>(index);
    return {i % map_size_x + 1, i / map_size_x % map_size_y + 1, i / (map_size_x * map_size_y) + 1};
}

bool locked(const MapCell& c, const Progress& p) {
    return p[0] < c.min_progress_1 || p[1] < c.min_progress_2 || p[2] < c.min_progress_3 ||
           p[3] < c.min_progress_4 || p[4] < c.min_progress_5 || p[5] < c.min_progress_6 ||
           p[6] < c.min_progress_7;
}

// The four facings with their step keys, in the order of the facing numbers.
struct Facing {
    int dx, dy;
    char step;
};
constexpr std::array<Facing, 4> facings{{{1, 0, 'f'}, {-1, 0, 's'}, {0, -1, 'c'}, {0, 1, 'e'}}};

enum class Moves { walking, every };

// The squares the hero gets to from a set of squares: by walking (steps, stairs, ladders)
// or by every move, with the gates as they stand at a step or (no progress) all open.
// Each square remembers the move that first got there. A flood is run again and again,
// one step of the story after another, and forgets only the squares it reached.
class Flood {
public:
    Flood(const GameState& state, Moves moves)
        : state_(state), moves_(moves), from_(grid_size, no_square), key_(grid_size, 0),
          facing_(grid_size, 0) {}

    void run(const std::set<SquareAt>& sources, const Progress* progress) {
        for (std::uint32_t index : order_) key_[index] = 0;
        order_.clear();
        progress_ = progress;
        for (const SquareAt& at : sources) enter(at, no_square, 0, 0);
        for (std::size_t next = 0; next < order_.size(); ++next) spread(order_[next]);
    }

    bool has(std::uint32_t index) const { return key_[index] != 0; }
    const std::vector<std::uint32_t>& order() const { return order_; }
    std::uint32_t from(std::uint32_t index) const { return from_[index]; }
    char key(std::uint32_t index) const { return key_[index]; }
    int facing(std::uint32_t index) const { return facing_[index]; }

private:
    const MapCell& cell(int x, int y, int z) const { return cell_at(state_, x, y, z); }

    void enter(const SquareAt& at, std::uint32_t from, char key, int facing) {
        const auto [x, y, z] = at;
        const MapCell& target = cell(x, y, z);
        if (!can_enter(target) || (progress_ && locked(target, *progress_))) return;
        const std::uint32_t index = index_of(x, y, z);
        if (has(index)) return;
        from_[index] = from;
        key_[index] = key == 0 ? '*' : key; // '*' marks where the flood began
        facing_[index] = facing;
        order_.push_back(index);
    }

    void spread(std::uint32_t index) {
        const auto [x, y, z] = square_of(index);
        const MapCell& here = cell(x, y, z);
        if (has_way(here, -1)) enter({x, y, z - 1}, index, 'x', 0);
        if (has_way(here, +1)) enter({x, y, z + 1}, index, 'w', 0);
        for (int f = 0; f < 4; ++f) {
            const auto [dx, dy, step] = facings[static_cast<std::size_t>(f)];
            enter({x + dx, y + dy, z}, index, step, f + 1);
            if (moves_ == Moves::walking) continue;
            const MapCell& ahead = cell(x + dx, y + dy, z);
            if (can_leap(ahead, cell(x + 2 * dx, y + 2 * dy, z)))
                enter({x + 2 * dx, y + 2 * dy, z}, index, 'g', f + 1);
            if (can_jump_up(cell(x, y, z + 1), cell(x + dx, y + dy, z + 1)))
                enter({x + dx, y + dy, z + 1}, index, 'r', f + 1);
            if (can_jump_down(ahead, cell(x + dx, y + dy, z - 1)))
                enter({x + dx, y + dy, z - 1}, index, 'v', f + 1);
        }
    }

    const GameState& state_;
    Moves moves_;
    const Progress* progress_ = nullptr;
    std::vector<std::uint32_t> from_;
    std::vector<char> key_;
    std::vector<char> facing_;
    std::vector<std::uint32_t> order_;
};

bool triggered(const StoryDef& event, const Progress& p) {
    return event.trigger_1 == p[0] || event.trigger_2 == p[1] || event.trigger_3 == p[2] ||
           event.trigger_4 == p[3] || event.trigger_5 == p[4] || event.trigger_6 == p[5] ||
           event.trigger_7 == p[6];
}

void give_tool(Progress& p, int tool) {
    if (tool >= 1 && tool <= 40) p[static_cast<std::size_t>(3 + (tool - 1) / 10)] += 1;
}

// Where an event takes the story, taken at once and won: the counters after it, and the
// square a teleport sets the hero on. Nothing when it does not move the story on.
struct Next {
    Progress progress;
    std::optional<SquareAt> teleport;
};
std::optional<Next> advance(const GameState& state, Progress p, int code, bool object) {
    const int n = code % 100;
    if (code < 101 || code > 900 || n == 0 || (code <= 700 && n > 20)) return {};
    if (code <= 200 || code > 800) {
        // A scene in its turn (on an object, 1xx is a shop), or a riddle answered.
        if ((code <= 200 && object) || p[0] != n - 1) return {};
        p[0] = n;
        return Next{p, {}};
    }
    if (code > 700) { // the next tool of its chain
        const std::size_t chain = static_cast<std::size_t>(n / 10);
        if (chain > 3 || p[3 + chain] != n % 10 - 1) return {};
        p[3 + chain] = n % 10;
        return Next{p, {}};
    }
    if (code <= 500) return {};
    const bool battle = code > 600;
    const StoryDef& event = battle ? state.talk_table[n] : state.story_table[n];
    int& own = p[battle ? 2 : 1];
    if (own >= n || !triggered(event, p)) return {};
    own += 1;
    if (battle) {
        const FormationDef& fight = state.formation_table[event.formation];
        give_tool(p, fight.tool_reward);
        // The battle whose follow-up is 31 gives its count back and opens progress_6.
        if (fight.story_battle == 31) {
            p[2] -= 1;
            p[5] = 1;
        }
    } else {
        give_tool(p, event.tool_reward);
        // A pillar of the walk: the walk round the corners, done, sets progress_7 to 1
        // and progress_2 to 5; the walk's gate starts it again at 3.
        if (event.after_action == 31) {
            p[6] = 1;
            p[1] = 5;
        } else if (event.after_action == 32) {
            p[1] = 3;
        }
    }
    std::optional<SquareAt> teleport;
    if (event.teleport_x > 0)
        teleport = SquareAt{event.teleport_x, event.teleport_y, event.teleport_z};
    return Next{p, teleport};
}

// How far the hero gets at a step: `every` has been run from the step's squares, and the
// other two floods are run here.
StoryStep measure(const Progress& progress, const std::set<SquareAt>& sources, const Flood& every,
                  Flood& walked, Flood& open) {
    walked.run(sources, &progress);
    open.run(sources, nullptr);
    StoryStep step{progress,
                   static_cast<int>(walked.order().size()),
                   static_cast<int>(every.order().size()),
                   0,
                   {}};
    const auto behind = [&](std::uint32_t i) { return open.has(i) && !walked.has(i); };
    for (std::uint32_t i : every.order()) {
        if (!behind(i)) continue;
        ++step.behind;
        // The move that first crosses in from a square on this side of the gates.
        const std::uint32_t from = every.from(i);
        if (from != no_square && !behind(from))
            step.crossings.push_back(
                {square_of(from), square_of(i), every.key(i), every.facing(i)});
    }
    return step;
}

} // namespace

std::vector<StoryStep> story_steps(const GameState& state, const ChapterPromises& promises,
                                   std::size_t step_limit) {
    std::map<Progress, std::set<SquareAt>> sources;
    std::map<Progress, std::size_t> place; // where each step stands in the result
    std::vector<StoryStep> steps;
    std::deque<Progress> queue;
    const auto reach = [&](const Progress& p, const std::set<SquareAt>& from) {
        std::set<SquareAt>& known = sources[p];
        const std::size_t before = known.size();
        known.insert(from.begin(), from.end());
        // A step reached again from new squares is looked at again from all of them.
        if (known.size() != before) queue.push_back(p);
    };
    reach(Progress{promises.scenes_at_start}, {promises.start});
    Flood every(state, Moves::every), walked(state, Moves::walking), open(state, Moves::walking);
    while (!queue.empty() && place.size() <= step_limit) {
        const Progress p = queue.front();
        queue.pop_front();
        const std::set<SquareAt> from = sources[p];
        every.run(from, &p);
        StoryStep step = measure(p, from, every, walked, open);
        if (auto known = place.find(p); known != place.end())
            steps[known->second] = std::move(step);
        else {
            place[p] = steps.size();
            steps.push_back(std::move(step));
        }
        const auto take = [&](int code, bool object) {
            if (code == 0) return;
            const auto next = advance(state, p, code, object);
            if (!next || next->progress == p) return;
            std::set<SquareAt> onward = from;
            if (next->teleport) onward.insert(*next->teleport);
            reach(next->progress, onward);
        };
        for (std::uint32_t i : every.order()) {
            const auto [x, y, z] = square_of(i);
            take(cell_at(state, x, y, z).event_code, false);
            for (const Facing& f : facings)
                if (const MapCell& ahead = cell_at(state, x + f.dx, y + f.dy, z); is_object(ahead))
                    take(ahead.event_code, true);
        }
    }
    return steps;
}

} // namespace lanyu
