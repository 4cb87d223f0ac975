// lanyu-sim: fights formations of a chapter many times at chosen levels and prints a
// table of win rates, moves and 体力 left. For balancing the chapters' battles.
#include "simulator.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lanyu::sim::PartySetup;

// Printed on --help or -h, and after every error about the command line.
constexpr const char* usage =
    "usage: lanyu-sim [--chapter N] [--formation N[,N...]] [--level L[,L...]] [--fights N]\n"
    "                 [--seed N] [--race 人族|兽族|仙族|妖族] [--sex male|female]\n"
    "                 [--innate P,I,S,A] [--weapon N[:LEVEL]] [--shield N[:LEVEL]]\n"
    "                 [--skills N,N,...] [--companion SLOT:LEVEL]... [--revival N]\n"
    "Without --formation every story battle of the chapter (11..20) is fought.\n";

// Parses a whole decimal int. Trailing text, an empty string or a value out of int's range gives
// nullopt, so "12x" and "" are both refused.
std::optional<int> number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits on the separator and parses each piece with number. Any empty piece fails the whole list,
// so "3,,5" and "3," are refused, while a text without the separator yields one value; a list that
// is returned is never empty.
std::optional<std::vector<int>> numbers(std::string_view text, char separator = ',') {
    std::vector<int> values;
    while (true) {
        const auto cut = text.find(separator);
        auto value = number(text.substr(0, cut));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (cut == std::string_view::npos) return values;
        text.remove_prefix(cut + 1);
    }
}

// Takes a race's name or its number 0 to 3; the index follows PartySetup's race numbering.
std::optional<int> race_number(std::string_view text) {
    const std::string_view races[] = {"人族", "兽族", "仙族", "妖族"};
    for (int i = 0; i < 4; ++i)
        if (text == races[i]) return i;
    auto value = number(text);
    if (value && *value >= 0 && *value <= 3) return value;
    return std::nullopt;
}

} // namespace

// Defaults when no option is given: the chapter from PartySetup, level 5 only, 200 fights and seed
// 1.
int main(int argc, char** argv) {
    PartySetup setup;
    std::vector<int> formations, levels{5};
    int fights = 200;
    int seed = 1;
    // Every option takes exactly one value, the next argument; help is answered only if it is
    // reached before an error. Exit status is 0 for help or a finished table, 2 for a bad command
    // line and 1 when a simulation reports an error.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << usage;
            return 0;
        }
        if (i + 1 >= argc) {
            std::cerr << "lanyu-sim: " << option << " needs a value\n" << usage;
            return 2;
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if (option == "--chapter") {
            auto n = number(value);
            ok = n.has_value();
            if (ok) setup.chapter = *n;
        } else if (option == "--formation") {
            auto list = numbers(value);
            ok = list.has_value();
            // Repeating --formation or --level replaces the earlier list instead of adding to it.
            if (ok) formations = *list;
        } else if (option == "--level") {
            auto list = numbers(value);
            ok = list.has_value();
            if (ok) levels = *list;
        } else if (option == "--fights") {
            auto n = number(value);
            ok = n && *n > 0;
            if (ok) fights = *n;
        } else if (option == "--seed") {
            auto n = number(value);
            ok = n.has_value();
            if (ok) seed = *n;
        } else if (option == "--race") {
            auto race = race_number(value);
            ok = race.has_value();
            if (ok) setup.race = *race;
        } else if (option == "--sex") {
            // Only male and female are accepted.
            ok = value == "male" || value == "female";
            setup.sex = value == "female" ? 1 : 0;
        } else if (option == "--innate") {
            auto list = numbers(value);
            // All four values must be given, in the order 体格, 悟性, 灵性, 身法.
            ok = list && list->size() == 4;
            if (ok) setup.innate = *list;
        } else if (option == "--weapon" || option == "--shield") {
            auto list = numbers(value, ':');
            // "7" holds gear 7 at level 1 and "7:3" at level 3; a third field is refused.
            ok = list && list->size() <= 2;
            if (ok) {
                const int gear = (*list)[0], level = list->size() == 2 ? (*list)[1] : 1;
                if (option == "--weapon") {
                    setup.weapon = gear;
                    setup.weapon_level = level;
                } else {
                    setup.shield = gear;
                    setup.shield_level = level;
                }
            }
        } else if (option == "--skills") {
            auto list = numbers(value);
            // At most six skills, one for each battle key.
            ok = list && list->size() <= 6;
            if (ok) setup.skills = *list;
        } else if (option == "--companion") {
            auto list = numbers(value, ':');
            ok = list && list->size() == 2;
            // Each --companion adds one more member, so the option may be repeated.
            if (ok) setup.companions.emplace_back((*list)[0], (*list)[1]);
        } else if (option == "--revival") {
            auto n = number(value);
            // 人参果 carried, from 0 to 99.
            ok = n && *n >= 0 && *n <= 99;
            if (ok) setup.revival_items = *n;
        } else {
            std::cerr << "lanyu-sim: unknown option " << option << '\n' << usage;
            return 2;
        }
        if (!ok) {
            std::cerr << "lanyu-sim: bad value for " << option << ": " << value << '\n' << usage;
            return 2;
        }
    }
    // Without --formation, only the numbers 11 to 20 whose formation names any enemy are fought,
    // so unused numbers leave no row.
    if (formations.empty())
        for (int n = 11; n <= 20; ++n)
            if (!lanyu::sim::formation_members(setup.chapter, n).empty()) formations.push_back(n);

    // race_number has kept setup.race within 0 to 3, so this index stays inside the array.
    const char* races[] = {"人族", "兽族", "仙族", "妖族"};
    std::printf("chapter %d, %d fights each, seed %d; hero %s %s", setup.chapter, fights, seed,
                races[setup.race], setup.sex == 1 ? "female" : "male");
    if (setup.weapon > 0) std::printf(", weapon %d:%d", setup.weapon, setup.weapon_level);
    if (setup.shield > 0) std::printf(", shield %d:%d", setup.shield, setup.shield_level);
    for (auto [slot, level] : setup.companions) std::printf(", companion %d:%d", slot, level);
    if (setup.revival_items > 0) std::printf(", %d 人参果", setup.revival_items);
    std::printf("\n");
    std::printf("%-9s %-6s %-6s %-7s %-8s %s\n", "formation", "level", "win%", "rounds", "hp left",
                "enemies");
    for (int formation : formations) {
        const std::string members = lanyu::sim::formation_members(setup.chapter, formation);
        for (int level : levels) {
            setup.level = level;
            std::string error;
            // Each row starts from the same seed, so fight i of every row uses seed + i.
            const auto summary = lanyu::sim::simulate(setup, formation, fights, seed, &error);
            if (!error.empty()) {
                std::cerr << "lanyu-sim: " << error << '\n';
                return 1;
            }
            // win% is wins over fights in percent, so 137 of 200 prints 68.5. hp left is the
            // average share rounded to a whole percent, or - when nothing was won. The temporary
            // string lives until printf returns, so its c_str stays readable.
            std::printf("%-9d %-6d %-6.1f %-7.1f %-8s %s\n", formation, level,
                        100.0 * summary.wins / summary.fights, summary.party_moves,
                        summary.wins > 0
                            ? (std::to_string(int(summary.hp_left_share * 100 + 0.5)) + "%").c_str()
                            : "-",
                        members.c_str());
        }
    }
    return 0;
}
