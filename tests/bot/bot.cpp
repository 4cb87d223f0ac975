// The bot plays through the same calls a window makes: keys typed into the scene and
// battle boxes, rows selected in the side panels, buttons clicked, dialogs answered.
// It reads the game to decide, and never writes to it.
#include "bot.h"

#include "game.h"
#include "state/catalogs.h"
#include "ui/keys.h"
#include "util/files.h"
#include "world/map.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <tuple>
#include <utility>

namespace lanyu::bot {

namespace {

using C = ControlId;

// Answers as a player would: OK to every question, the walkthrough's answer to the riddle
// it is walking to, the number the bot has in mind for an input box (which member takes a
// medicine, which key a skill goes on), otherwise the text already in the box.
class BotHost : public Host {
public:
    std::deque<std::string> answers;
    std::string riddle_prompt; // the prompt of the riddle the bot expects next
    std::string riddle_answer;

    MessageAnswer message_box(std::string_view, std::string_view, MessageButtons) override {
        return MessageAnswer::ok;
    }
    std::optional<std::string> input_box(std::string_view prompt, std::string_view,
                                         std::string_view initial, InputKind) override {
        if (!riddle_prompt.empty() && prompt == riddle_prompt) return riddle_answer;
        if (answers.empty()) return std::string(initial);
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The file the next save dialog is answered with, else the one the game's own save at
    // its very end goes to; none cancels the dialog.
    std::filesystem::path save_as;
    std::filesystem::path finished_as;
    // The save the next open dialog is answered with; none cancels it.
    std::filesystem::path load_from;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        std::filesystem::path path;
        if (request.kind == FileDialogKind::save) {
            path = save_as.empty() ? finished_as : save_as;
            save_as.clear();
        } else {
            path = std::exchange(load_from, {});
        }
        if (path.empty()) return {};
        return path.string();
    }
    void play_sound(std::string_view, SoundRepeat) override {}
    void play_music(std::string_view) override {}
    void stop_music() override {}
    void open_document(std::string_view) override {}
    std::filesystem::path program_folder() const override { return "."; }
    // The player's own disk, which outlives each program: what one wrote, the next one
    // started reads. Only the saves the run was asked to keep reach the real disk.
    std::map<std::filesystem::path, std::string> files;
    std::filesystem::path written; // the file written last
    bool keep_saves = false;
    std::optional<std::string> read_file(const std::filesystem::path& path) override {
        const auto it = files.find(path.lexically_normal());
        if (it == files.end()) return {};
        return it->second;
    }
    bool write_file(const std::filesystem::path& path, std::string_view text) override {
        if (keep_saves && !write_file_atomically(path, text)) return false;
        files[path.lexically_normal()] = std::string(text);
        written = path;
        return true;
    }
};

// The four walking keys and their facing numbers (东 西 南 北).
struct Direction {
    char key;
    int facing, dx, dy;
};
constexpr std::array<Direction, 4> directions{
    {{'f', 1, 1, 0}, {'s', 2, -1, 0}, {'c', 3, 0, -1}, {'e', 4, 0, 1}}};

char opposite(char key) {
    switch (key) {
    case 'f':
        return 's';
    case 's':
        return 'f';
    case 'c':
        return 'e';
    default:
        return 'c';
    }
}

struct Place {
    int x, y, z, facing;
    auto operator<=>(const Place&) const = default;
};

struct Move {
    char key;
    Place to;
};

// Medicine for 体力, the strongest first: 天命丹, 养生丹, 金疮药.
constexpr std::array<int, 3> medicines{5, 3, 1};
constexpr int heal_skill = 9; // 圆和之术
constexpr int antidote = 17;  // 避毒珠

class Player {
public:
    Player(Game& game, BotHost& host, std::uint64_t seed, const Options& options,
           const Watcher* watcher)
        : g(&game), s(&game.state), host(host), seed(seed), options(options), watcher(watcher) {}

    void play(std::span<const Route> routes, Outcome& outcome);

private:
    // The program being played: a reload replaces it with a fresh one.
    Game* g;
    GameState* s;
    BotHost& host;
    std::uint64_t seed;
    const Options& options;
    const Watcher* watcher;
    const Route* route = nullptr; // the chapter being played
    ChapterOutcome* out = nullptr;
    std::vector<int> bound;      // the hero's skills the bot last put on the keys
    std::unique_ptr<Game> fresh; // the program the last reload started
    int programs = 1;            // programs started so far, the caller's first
    int commands = 0;            // commands of the whole run
    int saved_at = 0;            // `commands` at the last save

    void look() {
        if (watcher && watcher->look) watcher->look(*g);
    }

    bool spent() const { return out->commands >= options.command_limit || !g->running(); }
    bool finished() const { return s->chapter > route->chapter; }
    bool on(C control) const { return g->ui.control(control).enabled; }

    // ---- the player's hands ----
    void count(bool) {
        ++out->commands;
        ++commands;
    }
    void press(C control, int code) { count(g->key_down(control, KeyPress{code, 0})); }
    void type(C control, char ch) {
        if (auto key = key_typing(static_cast<char32_t>(ch))) g->key_down(control, *key);
        count(g->character(control, static_cast<char32_t>(ch)));
    }
    void click(C control) { count(g->click(control)); }
    void pick(C control, int row) { count(g->select(control, row)); }

    // ---- reading the game ----
    const MapCell& cell(int x, int y, int z) const { return cell_at(*s, x, y, z); }
    Place here() const { return {s->pos_x, s->pos_y, s->pos_z, s->hero.facing}; }
    bool locked(const MapCell& c) const {
        return s->progress_1 < c.min_progress_1 || s->progress_2 < c.min_progress_2 ||
               s->progress_3 < c.min_progress_3 || s->progress_4 < c.min_progress_4 ||
               s->progress_5 < c.min_progress_5 || s->progress_6 < c.min_progress_6 ||
               s->progress_7 < c.min_progress_7;
    }
    bool open(int x, int y, int z) const {
        const MapCell& c = cell(x, y, z);
        return c.block == 0 && !c.name.empty() && !locked(c);
    }
    Character& member(int k) { return k == 0 ? s->hero : s->companions[k]; }
    int row_with_value(C list, int value) const {
        const auto& rows = g->ui.control(list).rows;
        for (int r = 1; r < static_cast<int>(rows.size()); ++r)
            if (rows[static_cast<std::size_t>(r)].value == value) return r;
        return -1;
    }

    // ---- whatever the game put in front of the player ----
    void settle();
    void fight();
    bool party_move();
    std::optional<char> best_key(const Character& actor, const EnemyDef& enemy) const;
    bool take_in_battle(int item, int member_number);

    // ---- walking ----
    std::optional<std::vector<Move>> route_to(const Square& goal, bool face_only,
                                              bool training) const;
    bool walk_to(const Square& goal, bool face_only = false, bool training = false);
    bool act_on(const Square& object);

    // ---- errands ----
    bool buy(const Square& shop, int goods, int amount);
    void equip(int goods);
    void bind_skills();
    void take_outside(int item, int member_number);
    void patch_up(int rest_below = 50);
    bool companion_fallen() const;
    bool would_fire(int code) const;
    bool fights_at(const Square& at) const;
    void approach_fight(const Square& at);
    int price_at(const Square& at) const;
    bool rest();
    void train(const Square& at, int level);
    void stock(const Square& shop, int item, int count);
    void new_game();
    void play_chapter(const Route& chapter, bool training);
    void expect_riddle(const Square& at, std::string_view answer);
    std::filesystem::path save_as(const std::string& name);
    bool may_stop() const;
    bool reload(const std::string& name);
    bool reload_when_due();
};

void Player::settle() {
    for (int guard = 0; guard < 200 && !spent(); ++guard) {
        if (options.trace && on(C::战斗编辑框) && s->battle_formation.story_battle > 0 &&
            s->party_turn == 0)
            std::fprintf(stderr, "    %s | hero %d/%d mp %d | %s %d/%d\n",
                         s->battle_lines[1].c_str(), s->hero.hp, s->hero.max_hp, s->hero.mp,
                         s->companions[1].name.c_str(), s->companions[1].hp,
                         s->companions[1].max_hp);
        if (on(C::战斗编辑框)) {
            fight();
        } else if (on(C::情节编辑框)) {
            look();
            press(C::情节编辑框, key::escape);
        } else if (g->ui.window(WindowId::ShopWindow).open) {
            count(g->close_box(WindowId::ShopWindow));
        } else {
            return;
        }
    }
}

// ---- battle ----

// The expected damage of a skill on an enemy, by the rule of the blow.
double expected(const GameState& s, const Character& actor, const SkillDef& skill,
                const EnemyDef& enemy) {
    double d = 0;
    const GearDef* weapon = actor.weapon > 0 ? &s.gear_catalog[actor.weapon] : nullptr;
    const bool armed = weapon && skill.needs_weapon > 0;
    if (skill.phys_power > 0) {
        double part = actor.phys_attack + actor.phys_attack_bonus + skill.phys_power -
                      enemy.phys_defense + actor.wisdom / 40.0;
        if (armed)
            part += weapon->phys_attack_base + weapon->phys_attack_per_level * actor.weapon_level;
        d += std::max(0.0, part);
    }
    if (skill.spell_power > 0) {
        double part = actor.spell_attack + actor.spell_attack_bonus - enemy.spell_defense +
                      actor.wisdom / 40.0;
        if (armed)
            part += weapon->spell_attack_base + weapon->spell_attack_per_level * actor.weapon_level;
        d += std::max(0.0, part);
    }
    const double reach = (actor.agility + actor.agility_bonus) * skill.hit_rate;
    const double hit = enemy.agility > 0 ? std::min(1.0, reach * 0.6 / enemy.agility) : 1.0;
    if (skill.kind == 2) d *= 1.5;
    return d * hit;
}

std::optional<char> Player::best_key(const Character& actor, const EnemyDef& enemy) const {
    std::optional<char> best;
    double most = 0;
    for (int k = 1; k <= 6; ++k) {
        const int number = actor.battle_skills[k];
        if (number <= 0) continue;
        const SkillDef& skill = s->skill_catalog[number];
        if (skill.kind != 0 && skill.kind != 2) continue;
        if (actor.level < skill.min_level || actor.hp < skill.hp_min || actor.mp < skill.mp_cost)
            continue;
        if (skill.needs_weapon > 0 && actor.weapon_level <= 0) continue;
        const double d = expected(*s, actor, skill, enemy) + 0.01 * k;
        if (!best || d > most) {
            best = "uiojkl"[k - 1];
            most = d;
        }
    }
    return best;
}

bool Player::take_in_battle(int item, int member_number) {
    if (s->item_catalog[item].quantity <= 0) return false;
    press(C::战斗编辑框, key::function(2));
    const int row = row_with_value(C::物品列表框, item);
    if (row < 0 || !on(C::物品列表框)) {
        if (on(C::物品列表框)) press(C::物品列表框, key::escape);
        return false;
    }
    pick(C::物品列表框, row);
    if (s->party_size > 1) host.answers.push_back(std::to_string(member_number));
    click(C::服用按钮);
    host.answers.clear();
    if (on(C::物品列表框)) press(C::物品列表框, key::escape);
    return true;
}

// One move of the member whose turn it is. False when it found nothing to do.
bool Player::party_move() {
    const int k = s->acting_companion;
    const Character& own = member(k);
    // The weakest enemy standing; but a leader whose fall ends the fight comes first.
    int target = 0;
    int standing = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const EnemyDef& e = s->battle_enemies[slot];
        if (e.level <= 0 || e.hp <= 0) continue;
        ++standing;
        const EnemyDef* best = target ? &s->battle_enemies[target] : nullptr;
        if (!best || std::pair(-e.is_boss, e.hp) < std::pair(-best->is_boss, best->hp))
            target = slot;
    }
    if (target == 0) return false;
    // Aim first: every key, a healing art too, is refused while the member's aim is on a
    // slot emptied since.
    if (s->battle_actor.target != target) type(C::战斗编辑框, static_cast<char>('0' + target));
    const Character& actor = s->battle_actor;
    // Heal sooner the more enemies can strike before the next turn.
    const bool story = s->battle_formation.story_battle > 0;
    if (own.hp * 100 < own.max_hp * ((story ? 40 : 30) + 10 * standing)) {
        // In a story battle the strong medicine first; elsewhere the healing art saves it.
        if (story)
            for (int item : {medicines[0], medicines[1]})
                if (take_in_battle(item, k + 1)) return true;
        for (int key = 1; key <= 6; ++key) {
            const int number = actor.battle_skills[key];
            if (number > 0 && s->skill_catalog[number].kind == 1 &&
                actor.mp >= s->skill_catalog[number].mp_cost &&
                actor.level >= s->skill_catalog[number].min_level) {
                type(C::战斗编辑框, "uiojkl"[key - 1]);
                return true;
            }
        }
        for (int item : medicines)
            if (take_in_battle(item, k + 1)) return true;
    }
    if (own.poison_turns > 0 && own.poison_strength * 4 > own.hp && take_in_battle(antidote, k + 1))
        return true;
    const auto key = best_key(actor, s->battle_enemies[target]);
    if (!key) return false;
    type(C::战斗编辑框, *key);
    return true;
}

void Player::fight() {
    ++out->battles;
    const bool story = s->battle_formation.story_battle > 0;
    const int hp_before = s->hero.hp;
    std::string enemies;
    for (const EnemyDef& e : s->battle_enemies)
        if (e.level > 0) enemies += e.name + " ";
    if (story) {
        // The hero, then each of the chapter's people, in the party or not yet.
        std::vector<int> levels{s->hero.level};
        for (const Character& c : s->companions)
            if (!c.name.empty()) levels.push_back(c.level);
        out->story_levels.push_back(levels);
    }
    int stuck = 0;
    while (on(C::战斗编辑框) && !spent()) {
        if (s->party_turn == 0) {
            if (options.trace && s->battle_formation.story_battle > 0)
                std::fprintf(stderr, "    %s | hero %d/%d mp %d | %d/%d\n",
                             s->battle_lines[1].c_str(), s->hero.hp, s->hero.max_hp, s->hero.mp,
                             s->companions[1].hp, s->companions[1].max_hp);
            look();
            press(C::战斗编辑框, key::space);
            continue;
        }
        const auto before = std::tuple(s->party_turn, s->acting_companion, s->battle_lines[1]);
        if (!party_move() ||
            before == std::tuple(s->party_turn, s->acting_companion, s->battle_lines[1])) {
            // Nothing useful to do: let the enemies have their turn.
            if (++stuck > 3) {
                press(C::战斗编辑框, key::space);
                stuck = 0;
            }
        }
    }
    if (options.trace)
        std::fprintf(stderr, "  %s %s: result %d, hero %d -> %d/%d\n",
                     story ? "story battle" : "battle", enemies.c_str(), s->battle_result,
                     hp_before, s->hero.hp, s->hero.max_hp);
}

// ---- walking ----

// The cheapest key sequence to the goal (or, with face_only, to a square beside it,
// facing it), over the game's own moves: steps, turns, leaps, jumps and stairs.
std::optional<std::vector<Move>> Player::route_to(const Square& goal, bool face_only,
                                                  bool training) const {
    const auto arrived = [&](const Place& p) {
        if (!face_only) return p.x == goal.x && p.y == goal.y && p.z == goal.z;
        if (p.z != goal.z || p.facing < 1) return false;
        const Direction& d = directions[static_cast<std::size_t>(p.facing - 1)];
        return p.x + d.dx == goal.x && p.y + d.dy == goal.y;
    };
    const auto cost_of = [&](int x, int y, int z) {
        if (x == goal.x && y == goal.y && z == goal.z) return 1;
        const int code = cell(x, y, z).event_code;
        const int n = code % 100;
        if (code >= 1 && code <= 100) return training ? 1 : 6;                  // encounters
        if (code >= 301 && code <= 400) return -1;                              // traps
        if (code >= 201 && code <= 300 && s->inn_table[n].price > 0) return -1; // paid beds
        // Story and battle events only when they would not fire (their pages are read).
        if (code >= 501 && code <= 700) return would_fire(code) ? -1 : 3;
        if (code >= 1000) return -1;
        return 1;
    };
    std::map<Place, std::pair<int, std::optional<std::pair<Place, char>>>> seen;
    using Entry = std::pair<int, Place>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
    const Place start = here();
    seen[start] = {0, std::nullopt};
    todo.push({0, start});
    std::optional<Place> end;
    while (!todo.empty()) {
        // Plain copies: a lambda below uses them, and structured bindings cannot be captured
        // by every compiler the project builds with.
        const int d = todo.top().first;
        const Place p = todo.top().second;
        todo.pop();
        if (seen[p].first < d) continue;
        if (arrived(p)) {
            end = p;
            break;
        }
        const auto offer = [&](Place q, char key, int step) {
            if (step < 0) return;
            auto it = seen.find(q);
            if (it != seen.end() && it->second.first <= d + step) return;
            seen[q] = {d + step, std::pair{p, key}};
            todo.push({d + step, q});
        };
        for (const Direction& dir : directions) {
            const int x = p.x + dir.dx, y = p.y + dir.dy;
            if (open(x, y, p.z))
                offer({x, y, p.z, dir.facing}, dir.key, cost_of(x, y, p.z));
            else
                offer({p.x, p.y, p.z, dir.facing}, dir.key, 1); // bumps and turns
            if (p.facing != dir.facing) continue;
            const MapCell& ahead = cell(x, y, p.z);
            if ((ahead.name.empty() || ahead.block < 1) && !open(x, y, p.z) &&
                open(x + dir.dx, y + dir.dy, p.z))
                offer({x + dir.dx, y + dir.dy, p.z, dir.facing}, 'g',
                      cost_of(x + dir.dx, y + dir.dy, p.z));
            if (cell(p.x, p.y, p.z + 1).name.empty() && open(x, y, p.z + 1))
                offer({x, y, p.z + 1, dir.facing}, 'r', cost_of(x, y, p.z + 1));
            if (ahead.name.empty() && open(x, y, p.z - 1))
                offer({x, y, p.z - 1, dir.facing}, 'v', cost_of(x, y, p.z - 1));
        }
        const int exits = (cell(p.x, p.y, p.z).area_code % 100) / 10;
        if ((exits == 1 || exits == 3) && open(p.x, p.y, p.z - 1))
            offer({p.x, p.y, p.z - 1, p.facing}, 'x', cost_of(p.x, p.y, p.z - 1));
        if ((exits == 2 || exits == 3) && open(p.x, p.y, p.z + 1))
            offer({p.x, p.y, p.z + 1, p.facing}, 'w', cost_of(p.x, p.y, p.z + 1));
    }
    if (!end) return std::nullopt;
    std::vector<Move> moves;
    for (Place p = *end; seen[p].second; p = seen[p].second->first)
        moves.push_back({seen[p].second->second, p});
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// Walks until it stands on the goal (or faces it), planning again whenever a fight, a
// page or a flight moved it elsewhere. False when there is no way there.
bool Player::walk_to(const Square& goal, bool face_only, bool training) {
    for (int attempt = 0; attempt < 50 && !spent() && !finished(); ++attempt) {
        settle();
        // A fight on the way left the hero low: see to the wounds before walking on. (A
        // fallen companion waits for the next rest: the healer may be out of reach of the
        // purse, and walking there and back would never end.)
        if (attempt > 0 && !training && s->hero.hp * 2 < s->hero.max_hp) patch_up();
        if (spent() || finished()) return false;
        const auto moves = route_to(goal, face_only, training);
        if (!moves) return false;
        bool off_course = false;
        for (const Move& move : *moves) {
            type(C::文字编辑框, move.key);
            look();
            if (options.trace && (here() != move.to || !on(C::文字编辑框)))
                std::fprintf(stderr,
                             "  off course: key %c wanted %d,%d,%d facing %d, at %d,%d,%d facing "
                             "%d plot %d\n",
                             move.key, move.to.x, move.to.y, move.to.z, move.to.facing, s->pos_x,
                             s->pos_y, s->pos_z, s->hero.facing, on(C::情节编辑框) ? 1 : 0);
            if (!on(C::文字编辑框) || here() != move.to) {
                off_course = true;
                break;
            }
        }
        if (!off_course) return true;
    }
    return false;
}

bool Player::act_on(const Square& object) {
    if (!walk_to(object, true)) return false;
    type(C::文字编辑框, 'd');
    settle();
    return true;
}

// ---- errands ----

bool Player::buy(const Square& shop, int goods, int amount) {
    if (!walk_to(shop, true)) return false;
    type(C::文字编辑框, 'd');
    if (!g->ui.window(WindowId::ShopWindow).open) return false;
    const int row = row_with_value(C::商品列表框, goods);
    if (row > 0) {
        pick(C::商品列表框, row);
        count(g->text_changed(C::数量编辑框, std::to_string(amount)));
        if (on(C::买入按钮)) click(C::买入按钮);
    }
    count(g->close_box(WindowId::ShopWindow));
    settle();
    return row > 0;
}

void Player::equip(int goods) {
    const int gear = goods - 100;
    if (gear <= 0 || s->gear_catalog[gear].level <= 0) return;
    press(C::文字编辑框, key::function(4));
    int row = row_with_value(C::武器列表框, gear);
    if (row < 0) row = row_with_value(C::武器列表框, goods);
    if (row > 0) {
        pick(C::武器列表框, row);
        if (on(C::装备按钮)) click(C::装备按钮);
    }
    if (on(C::武器列表框)) press(C::武器列表框, key::escape);
    settle();
}

// Puts the hero's best skills on the six keys: the strongest blows, and the healing art
// once it is learnt.
void Player::bind_skills() {
    std::vector<int> known;
    for (int n = 1; n <= 32; ++n)
        if (hero_knows(*s, n) && s->skill_catalog[n].kind <= 2) known.push_back(n);
    if (known == bound) return;
    std::vector<int> chosen;
    if (std::find(known.begin(), known.end(), heal_skill) != known.end())
        chosen.push_back(heal_skill);
    EnemyDef dummy;
    dummy.phys_defense = dummy.spell_defense = 150;
    dummy.agility = 150;
    std::vector<int> blows;
    for (int n : known)
        if (s->skill_catalog[n].kind != 1) blows.push_back(n);
    std::sort(blows.begin(), blows.end(), [&](int a, int b) {
        return expected(*s, s->hero, s->skill_catalog[a], dummy) >
               expected(*s, s->hero, s->skill_catalog[b], dummy);
    });
    for (int n : blows)
        if (chosen.size() < 6) chosen.push_back(n);
    press(C::文字编辑框, key::function(3));
    for (std::size_t k = 0; k < chosen.size() && on(C::技能列表框); ++k) {
        const int row = row_with_value(C::技能列表框, chosen[k]);
        if (row < 0) continue;
        pick(C::技能列表框, row);
        if (!on(C::激发按钮)) continue;
        host.answers.push_back(std::to_string(k + 1));
        click(C::激发按钮);
        host.answers.clear();
    }
    if (on(C::技能列表框)) press(C::技能列表框, key::escape);
    settle();
    bound = known;
}

void Player::take_outside(int item, int member_number) {
    press(C::文字编辑框, key::function(2));
    const int row = row_with_value(C::物品列表框, item);
    if (row > 0) {
        pick(C::物品列表框, row);
        if (s->party_size > 1) host.answers.push_back(std::to_string(member_number));
        if (on(C::服用按钮)) click(C::服用按钮);
        host.answers.clear();
    }
    if (on(C::物品列表框)) press(C::物品列表框, key::escape);
    settle();
}

// Medicine for whoever is low; a bed when the hero is below `rest_below` percent of 体力
// or a companion has fallen.
void Player::patch_up(int rest_below) {
    bind_skills();
    for (int k = 0; k <= s->companions.size; ++k) {
        for (int tries = 0; tries < 4; ++tries) {
            const Character& m = member(k);
            if (m.level <= 0 || m.hp <= 0 || m.hp * 100 >= m.max_hp * (rest_below + 10)) break;
            // Outside a fight the cheaper medicine first: the strong ones are for fights.
            int item = 0;
            for (auto it = medicines.rbegin(); it != medicines.rend() && item == 0; ++it)
                if (s->item_catalog[*it].quantity > 0) item = *it;
            if (item == 0) break;
            take_outside(item, k + 1);
        }
    }
    if (s->hero.hp * 100 < s->hero.max_hp * rest_below || companion_fallen()) rest();
}

// Whether the story or battle event of `code` would fire on arrival now, by the rule of
// the events: its own counter below its number and one trigger met (a chance counts as met).
bool Player::would_fire(int code) const {
    const int n = code % 100;
    const bool story = code <= 600;
    const StoryDef& e = story ? s->story_table[n] : s->talk_table[n];
    if ((story ? s->progress_2 : s->progress_3) >= n) return false;
    return e.trigger_1 == s->progress_1 || e.trigger_2 == s->progress_2 ||
           e.trigger_3 == s->progress_3 || e.trigger_4 == s->progress_4 ||
           e.trigger_5 == s->progress_5 || e.trigger_6 == s->progress_6 ||
           e.trigger_7 == s->progress_7;
}

bool Player::fights_at(const Square& at) const {
    const int code = cell(at.x, at.y, at.z).event_code;
    return code >= 601 && code <= 700 && would_fire(code);
}

// A careful player's last steps before a story battle: up to the square, wounds seen to,
// and in whole.
void Player::approach_fight(const Square& at) {
    for (int tries = 0; tries < 5 && !spent(); ++tries) {
        if (!walk_to(at, true)) return;
        patch_up(80);
        const bool whole = s->hero.hp * 100 >= s->hero.max_hp * 80 && !companion_fallen();
        if (whole && walk_to(at, true)) return;
    }
}

bool Player::companion_fallen() const {
    return std::any_of(s->companions.begin(), s->companions.end(),
                       [](const Character& c) { return c.level > 0 && c.hp <= 0; });
}

// The price of a bed or a healer's cure on `at`, 0 when free or none.
int Player::price_at(const Square& at) const {
    const int code = cell(at.x, at.y, at.z).event_code;
    return code >= 201 && code <= 300 ? s->inn_table[code % 100].price : 0;
}

// Sleeps in the nearest bed the party can pay for.
bool Player::rest() {
    if (companion_fallen() && s->gold >= price_at(route->healer)) walk_to(route->healer);
    const Square* nearest = nullptr;
    std::size_t steps = 0;
    for (const Square& bed : route->inns) {
        if (bed.z == 0 || s->gold < price_at(bed) * s->party_size) continue;
        const auto way = route_to(bed, is_object(cell(bed.x, bed.y, bed.z)), false);
        if (way && (!nearest || way->size() < steps)) {
            nearest = &bed;
            steps = way->size();
        }
    }
    if (!nearest) return false;
    const Square& inn = *nearest;
    if (is_object(cell(inn.x, inn.y, inn.z))) return act_on(inn);
    // Off the bed's square and back onto it: each arrival is a night's sleep.
    if (here().x == inn.x && here().y == inn.y && here().z == inn.z) {
        for (const Direction& d : directions) {
            if (!open(inn.x + d.dx, inn.y + d.dy, inn.z)) continue;
            type(C::文字编辑框, d.key);
            break;
        }
        if (here().x == inn.x && here().y == inn.y) type(C::文字编辑框, 'x');
    }
    return walk_to(inn);
}

void Player::train(const Square& at, int level) {
    // Gives up when a long stretch brings no experience at all.
    int idle = 0, last_exp = s->hero.exp, last_level = s->hero.level;
    while (s->hero.level < level && !spent() && !finished() && idle < 200 && reload_when_due()) {
        if (s->hero.exp != last_exp || s->hero.level != last_level) idle = 0;
        ++idle;
        last_exp = s->hero.exp;
        last_level = s->hero.level;
        patch_up(route->training_rest);
        if (!walk_to(at, false, true)) return;
        // Step off and back on: every arrival may meet the group waiting there.
        for (const Direction& d : directions) {
            if (!open(at.x + d.dx, at.y + d.dy, at.z)) continue;
            const char back = opposite(d.key);
            type(C::文字编辑框, d.key);
            settle();
            if (here().x == at.x + d.dx && here().y == at.y + d.dy) type(C::文字编辑框, back);
            settle();
            break;
        }
        bind_skills();
    }
}

void Player::stock(const Square& shop, int item, int count) {
    const int price = s->item_catalog[item].buy_price;
    // Enough kept back to raise a fallen companion and sleep twice.
    int bed = 0;
    for (const Square& inn : route->inns) bed = std::max(bed, price_at(inn));
    const int reserve = price_at(route->healer) + 2 * bed * s->party_size;
    const int have = s->item_catalog[item].quantity;
    if (price <= 0 || have >= count) return;
    const int affordable = (s->gold - reserve) / price;
    const int wanted = std::min(count - have, affordable);
    if (wanted > 0) buy(shop, item, wanted);
}

void Player::new_game() {
    count(g->choose(MenuId::进入新游戏));
    for (int i = 0; i < 5; ++i) click(C::体格按钮);
    for (int i = 0; i < 3; ++i) click(C::身法按钮);
    click(C::确定按钮);
    settle();
}

// Saves through the menu's 另存游戏 as `name`, in the run's save folder when it keeps one
// (else on the player's disk alone, for a reload). The path written, or none.
std::filesystem::path Player::save_as(const std::string& name) {
    if ((options.save_dir.empty() && options.reload_every <= 0) ||
        !g->ui.menu(MenuId::另存游戏).enabled)
        return {};
    const auto path = options.save_dir / (std::to_string(seed) + "-" + name + ".gsav");
    host.written.clear();
    host.save_as = path;
    count(g->choose(MenuId::另存游戏));
    settle();
    if (host.written.empty()) return {};
    saved_at = commands;
    return host.written;
}

// Where a player would get up from the game: the scene in front of him, no fight, no page,
// and no walk of the pillars half done (a save keeps no sunk pillar).
bool Player::may_stop() const {
    return on(C::文字编辑框) && !on(C::战斗编辑框) && !on(C::情节编辑框) &&
           !g->ui.window(WindowId::ShopWindow).open && s->walk_sequence == 0;
}

// The player stops: the game saved as `name`, a fresh program started, and that save
// loaded in it. False, with the reason as where the chapter stopped, when what came back
// is not what was saved.
bool Player::reload(const std::string& name) {
    const auto path = save_as(name);
    if (path.empty()) return true; // nothing to save here: plays on
    const auto kept = [](const GameState& st) {
        return std::tuple(st.chapter, st.pos_x, st.pos_y, st.pos_z, st.hero.level, st.hero.exp,
                          st.hero.hp, st.gold, st.party_size, st.progress_1, st.progress_2,
                          st.progress_3, st.progress_4, st.progress_5, st.progress_6,
                          st.progress_7);
    };
    const auto before = kept(*s);
    // A new program with a random source of its own, as a new day's game has.
    auto next = std::make_unique<Game>(host, seed * 1000 + static_cast<std::uint64_t>(programs++));
    next->start();
    g = next.get();
    s = &next->state;
    fresh = std::move(next);
    host.load_from = path;
    count(g->choose(MenuId::继续以前的游戏));
    settle();
    ++out->loads;
    bound.clear(); // a player looks at the keys again
    if (kept(*s) != before) {
        out->stopped_at = "the save of " + name + " came back changed";
        return false;
    }
    return true;
}

// A reload once enough commands have passed since the last save, where a player would
// stop. False when the save came back changed.
bool Player::reload_when_due() {
    if (options.reload_every <= 0 || commands - saved_at < options.reload_every || !may_stop())
        return true;
    return reload("playing");
}

// The riddle on `at` will be answered with `answer` when its scene's pages close.
void Player::expect_riddle(const Square& at, std::string_view answer) {
    const int code = cell(at.x, at.y, at.z).event_code;
    if (answer.empty() || code < 801 || code > 900) return;
    host.riddle_prompt = s->puzzle_table[code % 100].prompt;
    host.riddle_answer = std::string(answer);
}

void Player::play_chapter(const Route& chapter, bool training) {
    route = &chapter;
    bind_skills();
    for (const Step& step : chapter.steps) {
        if (spent() || finished() || !reload_when_due()) break;
        if (options.trace)
            std::fprintf(stderr,
                         "%6d  at %d,%d,%d  level %d (%d/%d)  hp %d/%d  gold %d  progress "
                         "%d%d%d%d%d%d  %s\n",
                         out->commands, s->pos_x, s->pos_y, s->pos_z, s->hero.level, s->hero.exp,
                         s->hero.exp_next, s->hero.hp, s->hero.max_hp, s->gold, s->progress_1,
                         s->progress_2, s->progress_3, s->progress_4, s->progress_5, s->progress_6,
                         std::string(step.note).c_str());
        switch (step.what) {
        case Do::go:
            patch_up();
            expect_riddle(step.at, step.answer);
            if (fights_at(step.at)) approach_fight(step.at);
            if (!walk_to(step.at) && !finished()) out->stopped_at = std::string(step.note);
            settle();
            break;
        case Do::act:
            expect_riddle(step.at, step.answer);
            act_on(step.at);
            break;
        case Do::buy:
            buy(step.at, step.goods, step.count);
            break;
        case Do::equip:
            equip(step.goods);
            break;
        case Do::train:
            if (training) train(step.at, step.count);
            break;
        case Do::rest:
            rest();
            break;
        case Do::stock:
            stock(step.at, step.goods, step.count);
            break;
        case Do::save:
            save_as("chapter" + std::to_string(chapter.chapter) + "-end");
            break;
        }
        if (!out->stopped_at.empty()) break;
    }
    settle();
    // The window closes both when the party falls and when the last chapter is done; only
    // the first is a death.
    if (!g->running() && s->game_finished == 0) out->deaths = 1;
    out->finished = finished();
    if (!out->finished && out->stopped_at.empty())
        out->stopped_at = g->running() ? "out of commands" : "defeated";
}

void Player::play(std::span<const Route> routes, Outcome& outcome) {
    for (std::size_t k = 0; k < routes.size(); ++k) {
        outcome.chapters.push_back({});
        out = &outcome.chapters.back();
        out->chapter = routes[k].chapter;
        route = &routes[k];
        if (k == 0) new_game();
        // The chapter's own pages (its opening) are read on its account.
        if (k > 0) settle();
        const std::string start = "chapter" + std::to_string(route->chapter) + "-start";
        if (options.reload_every > 0 && !reload(start)) return;
        if (options.reload_every <= 0 && k > 0) save_as(start);
        if (!options.save_dir.empty() && route->chapter == s->chapter_count)
            host.finished_as = options.save_dir / (std::to_string(seed) + "-finished.gsav");
        const bool untrained =
            options.untrained_from > 0 && route->chapter >= options.untrained_from;
        play_chapter(routes[k], !untrained && (options.train_last || k + 1 < routes.size()));
        if (!out->finished) return;
    }
}

} // namespace

Outcome play(std::uint64_t seed, std::span<const Route> routes, const Options& options,
             const Watcher* watcher) {
    BotHost host;
    host.keep_saves = !options.save_dir.empty();
    Game game(host, seed);
    if (watcher && watcher->start)
        watcher->start(game);
    else
        game.start();
    Outcome out;
    out.seed = seed;
    Player(game, host, seed, options, watcher).play(routes, out);
    return out;
}

} // namespace lanyu::bot
