/*
 * Checks a loaded chapter's map and records and returns one line of text per fault found. The
 * passes run in a fixed order: per-square checks of block values, event codes, object blocks and
 * gate thresholds; entry checks of the promised squares; a breadth-first walk that marks reachable
 * squares; a reachability check of event and named squares; and a replay of the story steps from
 * gates.h. Faults gather in one list that is handed back at the end.
 */
#include "content/checker.h"

#include "content/gates.h"
#include "state/game_state.h"
#include "world/map.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string_view>
#include <tuple>

namespace lanyu {

namespace {

// The order is +x, -x, -y, +y, the same as the facings in gates.cpp.
constexpr std::array<std::array<int, 2>, 4> directions{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

// Names that are objects wherever they stand: a square of one of them with an event
// must answer the act key.
constexpr std::array<std::string_view, 29> object_names{
    "药店", "兵器店", "盾牌店",     "桔梗店",   "铁箱",    "银箱", "石匣",   "丹匣",
    "橱柜", "木柜",   "药柜",       "钱柜",     "电视柜",  "床铺", "路牌",   "告示牌",
    "字贴", "大树",   "岩石",       "怪石",     "草丛",    "树丛", "灌木丛", "树洞",
    "仓库", "储藏室", "恶龙的巢穴", "时光之门", "万丈深渊"};

// Prefix of each per-square fault, such as "square (3, 5, 6) 铁箱".
std::string where(const SquareAt& at, const MapCell& cell) {
    return "square (" + std::to_string(at[0]) + ", " + std::to_string(at[1]) + ", " +
           std::to_string(at[2]) + ") " + cell.name;
}

// A formation with all five member slots at 0 counts as unwritten.
bool has_members(const FormationDef& formation) {
    return std::any_of(formation.members.begin(), formation.members.end(),
                       [](int m) { return m != 0; });
}

// Why an event code on this square would not work, or empty when it does.
std::string code_fault(const GameState& state, int code, bool object) {
    // The hundreds band picks the table and the last two digits pick the record. For example, 305
    // falls in 201..400 as trap 5. The bands are: up to 100 note or formation, 200 shop or scene,
    // 300 inn, 400 trap, 500 treasure, 600 story event, 700 battle, 800 tool chain, 900 riddle.
    const int n = code % 100;
    const std::string c = "event " + std::to_string(code);
    if (code == 1000) return {};
    if (code > 1000 || (code > 900 && code < 1000)) return c + " does nothing";
    if (n == 0) return c + " ends in 00";
    // For a tool code the tens digit is the chain and the units digit is the step. For example,
    // 723 is chain 2, step 3, and it reads tool_catalog[23]. A code like 710 is rejected because
    // its step is 0.
    if (code > 700 && code <= 800) {
        if (n / 10 > 3 || n % 10 == 0) return c + " is no chain 0..3 and step 1..9";
        return state.tool_catalog[n].name.empty()
                   ? c + " names tool " + std::to_string(n) + ", which has no name"
                   : std::string{};
    }
    // Codes 125 or 865, for example, name record 25 or 65. The tables hold 20 records, so these
    // are reported.
    if (n > 20) return c + " names record " + std::to_string(n) + ", beyond the tables' 20";
    const auto missing = [&](bool absent, const char* what) {
        return absent ? c + " names " + what + " " + std::to_string(n) + ", which is not written"
                      : std::string{};
    };
    // Whether the square is an object changes the meaning of low codes: 1..100 is a note rather
    // than a formation, and 101..200 is a shop rather than a scene. Texts are tested only on page
    // [1].
    if (code <= 100)
        return object ? missing(state.sign_texts[n][1].empty(), "note")
                      : missing(!has_members(state.formation_table[n]), "formation");
    if (code <= 200)
        return object ? missing(state.shop_table[n].name.empty(), "shop")
                      : missing(state.dialogue_texts[n][1].empty(), "scene");
    if (code <= 300) return missing(state.inn_table[n].name.empty(), "inn");
    if (code <= 400) return missing(state.trap_table[n].name.empty(), "trap");
    if (code <= 500) return missing(state.treasure_table[n].name.empty(), "treasure");
    if (code <= 600) return missing(state.story_table[n].fire_pages[1].empty(), "story event");
    if (code <= 700) {
        // A battle event also needs a formation numbered 1..20 that has at least one member.
        const StoryDef& fight = state.talk_table[n];
        if (fight.fire_pages[1].empty()) return missing(true, "battle event");
        if (fight.formation < 1 || fight.formation > 20 ||
            !has_members(state.formation_table[fight.formation]))
            return c + " fights formation " + std::to_string(fight.formation) +
                   ", which is not written";
        return {};
    }
    // A riddle needs both its scene text and at least one answer.
    if (state.dialogue_texts[n][1].empty()) return missing(true, "riddle scene");
    return missing(state.puzzle_table[n].answer_count < 1, "riddle");
}

class Checker {
public:
    Checker(const GameState& state, const ChapterPromises& promises)
        : state_(state), promises_(promises) {}

    // The walk must come before check_reached, which reads reached_.
    std::vector<std::string> run() {
        check_squares();
        check_promised();
        walk();
        check_reached();
        check_gates();
        return std::move(faults_);
    }

private:
    const MapCell& cell(const SquareAt& at) const { return cell_at(state_, at[0], at[1], at[2]); }
    // Turns a 1-based square into a 0-based index with x varying fastest. (1,1,1) gives 0 and
    // (2,1,1) gives 1, matching index_of in gates.cpp.
    static std::size_t index(const SquareAt& at) {
        return static_cast<std::size_t>(((at[2] - 1) * map_size_y + at[1] - 1) * map_size_x +
                                        at[0] - 1);
    }
    // Visits every non-void square, level by level, then row by row.
    template <typename Visit> void each_square(Visit visit) const {
        for (int z = 1; z <= map_size_z; ++z)
            for (int y = 1; y <= map_size_y; ++y)
                for (int x = 1; x <= map_size_x; ++x)
                    if (const MapCell& here = cell_at(state_, x, y, z); !is_void(here))
                        visit(SquareAt{x, y, z}, here);
    }

    // The highest record number of a range of codes on the map, to tell whether a gate
    // on a counter can ever open.
    int highest(int low, int high) const {
        // With codes 103 and 112 in the range 101..200, the result is 12. It is 0 when no code
        // falls in the range.
        int best = 0;
        each_square([&](const SquareAt&, const MapCell& c) {
            if (c.event_code >= low && c.event_code <= high)
                best = std::max(best, c.event_code % 100);
        });
        return best;
    }

    void check_squares() {
        // Scene codes 1xx and riddle codes 8xx both raise progress_1, so its ceiling is the larger
        // of the two record numbers.
        const int scenes = std::max(highest(101, 200), highest(801, 900));
        const int battles = highest(601, 700);
        int story = highest(501, 600);
        for (const StoryDef& event : state_.story_table)
            if (event.after_action != 0) story = 20; // companions joining move the counter on too
        // Named tools are counted per chain of ten. Tools 1..10 feed progress_4 and tools 21..30
        // feed progress_6. For example, tool 23 gives (23-1)/10 = 2.
        std::array<int, 4> tools{};
        for (int n = 1; n <= state_.tool_catalog.size; ++n)
            if (!state_.tool_catalog[n].name.empty())
                tools[static_cast<std::size_t>((n - 1) / 10)] += 1;
        // The walk round the four corners sets progress_7 to 1, and the story battle whose
        // follow-up is 31 sets progress_6 to 1, whatever tools the chains hold.
        for (const StoryDef& event : state_.story_table)
            if (event.after_action == 31) tools[3] = std::max(tools[3], 1);
        for (const FormationDef& formation : state_.formation_table)
            if (formation.story_battle == 31) tools[2] = std::max(tools[2], 1);
        each_square([&](const SquareAt& at, const MapCell& c) {
            // The only block values accepted are 0, 1 and 2.
            if (c.block < 0 || c.block > 2)
                fault(at, c, "block " + std::to_string(c.block) + " is none of 0, 1, 2");
            if (c.event_code != 0) {
                if (c.block == 1)
                    fault(at, c, "an impassable square with an event that never runs");
                // An event on a block 1 square gets this check as well.
                if (auto why = code_fault(state_, c.event_code, is_object(c)); !why.empty())
                    fault(at, c, why);
                // The cell's name must match an entry of object_names exactly.
                if (c.block != 2 && std::find(object_names.begin(), object_names.end(), c.name) !=
                                        object_names.end())
                    fault(at, c, "an object with an event must be block 2");
            }
            // Each of the square's seven thresholds is paired with the highest value its counter
            // can reach. For example, min_progress_3 = 4 on a map whose highest battle code is 602
            // is reported, because 4 > 2.
            const std::array<std::pair<int, int>, 7> gates{{{c.min_progress_1, scenes},
                                                            {c.min_progress_2, story},
                                                            {c.min_progress_3, battles},
                                                            {c.min_progress_4, tools[0]},
                                                            {c.min_progress_5, tools[1]},
                                                            {c.min_progress_6, tools[2]},
                                                            {c.min_progress_7, tools[3]}}};
            for (std::size_t k = 0; k < gates.size(); ++k)
                if (gates[k].first > gates[k].second)
                    fault(at, c,
                          "gate progress_" + std::to_string(k + 1) +
                              " >= " + std::to_string(gates[k].first) + " can never open");
        });
    }

    void check_promised() {
        // Slot 19 of the item catalog holds the teleport item. A teleport_x of 0 or less means it
        // has no goal.
        const ItemDef& teleport = state_.item_catalog[19];
        std::vector<std::pair<SquareAt, std::string>> named{{promises_.start, "the start square"}};
        if (teleport.teleport_x > 0)
            named.push_back({{teleport.teleport_x, teleport.teleport_y, teleport.teleport_z},
                             "the teleport item's goal"});
        for (const SquareAt& at : promises_.named)
            named.push_back({at, "a square the story names"});
        for (const auto& [at, what] : named)
            if (!can_enter(cell(at)))
                faults_.push_back(what + " (" + std::to_string(at[0]) + ", " +
                                  std::to_string(at[1]) + ", " + std::to_string(at[2]) +
                                  ") cannot be entered");
    }

    // Refusing squares that cannot be entered or are already marked puts each square on the queue
    // at most once, so the walk ends.
    void reach(const SquareAt& at) {
        if (!can_enter(cell(at)) || reached_[index(at)]) return;
        reached_[index(at)] = true;
        queue_.push_back(at);
    }

    // Only story codes 501..600 and battle codes 601..700 with a record from 1 to 20 carry a
    // teleport, as in advance in gates.cpp.
    void teleport_of(const MapCell& c) {
        const int code = c.event_code;
        if (code <= 500 || code > 700 || code % 100 == 0 || code % 100 > 20) return;
        const StoryDef& event =
            code <= 600 ? state_.story_table[code % 100] : state_.talk_table[code % 100];
        if (event.teleport_x > 0) reach({event.teleport_x, event.teleport_y, event.teleport_z});
    }

    // Every square the hero can get to: steps, climbs, leaps and jumps, and teleports.
    void walk() {
        // No gate is consulted here, so every gate is taken as open.
        reached_.assign(static_cast<std::size_t>(map_size_x) * map_size_y * map_size_z, false);
        reach(promises_.start);
        const ItemDef& teleport = state_.item_catalog[19];
        if (teleport.teleport_x > 0)
            reach({teleport.teleport_x, teleport.teleport_y, teleport.teleport_z});
        while (!queue_.empty()) {
            const SquareAt at = queue_.front();
            queue_.pop_front();
            const auto [x, y, z] = at;
            const MapCell& here = cell(at);
            teleport_of(here);
            const Zone zone = zone_of(here);
            // vertical_exits 1 leads down, 2 leads up and 3 leads both ways.
            if (zone.vertical_exits == 1 || zone.vertical_exits == 3) reach({x, y, z - 1});
            if (zone.vertical_exits == 2 || zone.vertical_exits == 3) reach({x, y, z + 1});
            for (const auto& [dx, dy] : directions) {
                const SquareAt front{x + dx, y + dy, z};
                const MapCell& ahead = cell(front);
                reach(front);
                // The hero never needs to stand on an object ahead for its teleport to be
                // followed. Only the square in front of it has to be reached.
                if (is_object(ahead)) teleport_of(ahead);
                // Leaps two squares over a square whose block is below 1 or which is void. It
                // climbs onto the square ahead one level up when the square above is void, and
                // drops one level when the square ahead is void.
                if (ahead.block < 1 || is_void(ahead)) reach({x + 2 * dx, y + 2 * dy, z});
                if (is_void(cell({x, y, z + 1}))) reach({x + dx, y + dy, z + 1});
                if (is_void(ahead)) reach({x + dx, y + dy, z - 1});
            }
        }
    }

    // An object counts as reached when any of its four neighbours on the same level, within the x
    // and y bounds, was reached.
    bool faced_from_reached(const SquareAt& at) const {
        for (const auto& [dx, dy] : directions) {
            const SquareAt from{at[0] - dx, at[1] - dy, at[2]};
            if (from[0] >= 1 && from[0] <= map_size_x && from[1] >= 1 && from[1] <= map_size_y &&
                reached_[index(from)])
                return true;
        }
        return false;
    }

    void check_reached() {
        std::vector<std::pair<SquareAt, std::string>> needed;
        for (const SquareAt& at : promises_.named) needed.push_back({at, "named by the story"});
        each_square([&](const SquareAt& at, const MapCell& c) {
            // Squares with no event are skipped. So are block 1 squares, which check_squares
            // already reported.
            if (c.event_code == 0 || c.block == 1) return;
            const bool reachable = is_object(c) ? faced_from_reached(at) : reached_[index(at)];
            if (!reachable)
                fault(at, c,
                      "its event " + std::to_string(c.event_code) +
                          " cannot be reached from the start");
        });
        // Named squares that cannot be entered are skipped because check_promised already reported
        // them.
        for (const auto& [at, why] : needed)
            if (can_enter(cell(at)) && !reached_[index(at)])
                fault(at, cell(at), std::string(why) + ", cannot be reached from the start");
    }

    // Each move that lands behind a gate still shut, once, at the first step of the story
    // where it does.
    void check_gates() {
        constexpr std::size_t step_limit = 20000;
        const std::vector<StoryStep> steps = story_steps(state_, promises_, step_limit);
        // story_steps can stop one step past the limit. A result longer than the limit therefore
        // means the limit was hit.
        if (steps.size() > step_limit)
            faults_.push_back("the story runs past " + std::to_string(step_limit) +
                              " steps: a counter that never stops?");
        // A crossing is keyed by its from, to and move key. It is reported once, at the first step
        // in the result that shows it.
        std::set<std::tuple<SquareAt, SquareAt, char>> told;
        for (const StoryStep& step : steps)
            for (const GateCrossing& move : step.crossings) {
                if (!told.insert({move.from, move.to, move.key}).second) continue;
                std::string progress;
                // The seven counters are joined as, for example, "1/0/2/0/0/0/0".
                for (int value : step.progress)
                    progress += (progress.empty() ? "" : "/") + std::to_string(value);
                // Facing 0 marks moves with no facing, such as stairs and ladders. Facings 1..4
                // follow the order of facings in gates.cpp.
                constexpr std::array<const char*, 5> facing{"", " facing 东", " facing 西",
                                                            " facing 南", " facing 北"};
                fault(move.to, cell(move.to),
                      std::string("behind a gate still shut at progress ") + progress + ", yet " +
                          move.key + facing[static_cast<std::size_t>(move.facing)] + " from " +
                          where(move.from, cell(move.from)) + " lands here (" +
                          std::to_string(step.behind) + " such squares at this step)");
            }
    }

    void fault(const SquareAt& at, const MapCell& c, const std::string& what) {
        faults_.push_back(where(at, c) + ": " + what);
    }

    // Both references must outlive the Checker. check_chapter keeps them alive by building it as a
    // temporary.
    const GameState& state_;
    const ChapterPromises& promises_;
    std::vector<std::string> faults_;
    // reached_ is indexed by index() and sized for the whole grid by walk.
    std::vector<bool> reached_;
    std::deque<SquareAt> queue_;
};

} // namespace

// Chapter 1 starts at a fixed square with progress_1 at 1. Every later chapter takes its start
// square from chapter_table and has no named squares unless set below.
ChapterPromises chapter_promises(const GameState& state, int chapter) {
    // A new game reads chapter 1's prologue, and chapter 2 opens on its first scene read.
    if (chapter == 1) return {{4, 3, 6}, {}, 1};
    const ChapterDef& def = state.chapter_table[chapter];
    // Chapter 2 opens with progress_1 at 1, as open_chapter sets it.
    ChapterPromises promises{{def.start_x, def.start_y, def.start_z}, {}, chapter == 2 ? 1 : 0};
    // The four corners of the walk that opens the way in chapter 3.
    if (chapter == 3) promises.named = {{21, 25, 6}, {21, 23, 6}, {23, 23, 6}, {23, 25, 6}};
    return promises;
}

std::vector<std::string> check_chapter(const GameState& state, const ChapterPromises& promises) {
    // A fresh Checker is used for each call, so its reach marks and fault list start empty every
    // time.
    return Checker(state, promises).run();
}

} // namespace lanyu
