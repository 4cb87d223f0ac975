/*
 * Turns the observable game into JSON for the script driver, and writes one field of the state
 * given by a dotted path. value_json recurses on the type: ints and strings stay as they are, and
 * window and control ids become their names. Tables become arrays, and any other record becomes an
 * object, field by field, through for_each_field. state_json applies this to each field of the
 * state, but it turns the formation table and the named catalogs into objects that list only the
 * entries that exist. set_field splits its path on dots, and assign walks those steps down the
 * same type structure, returning an error text at the first step that fails.
 */
#include "state_json.h"

#include "numbers.h"
#include "state/fields.h"
#include "ui/status_line.h"
#include "world/map.h"

#include <set>
#include <span>
#include <vector>

namespace lanyu::script {

namespace {

// The final branch treats every other type as a record that for_each_field can walk, so each
// nested type must be one of these cases.
template <typename T> Json value_json(const T& value) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, WindowId>) {
        return window_name(value);
    } else if constexpr (std::is_same_v<T, ControlId>) {
        return control_name(value);
    } else if constexpr (is_table<T>::value) {
        Json array = Json::array();
        for (const auto& slot : value) array.push_back(value_json(slot));
        return array;
    } else {
        Json object = Json::object();
        for_each_field(
            value, [&](const char* name, const auto& field) { object[name] = value_json(field); });
        return object;
    }
}

// A catalog lists only the entries that exist, keyed by their number.
template <typename Record, std::size_t N, typename Exists>
Json catalog_json(const Table<Record, N>& table, Exists exists) {
    Json object = Json::object();
    // Slots run from 1 to size inclusive, and each key is the slot's number as text, so slot 20
    // becomes "20".
    for (int n = 1; n <= Table<Record, N>::size; ++n)
        if (exists(table[n])) object[std::to_string(n)] = value_json(table[n]);
    return object;
}

Json state_json(const GameState& state) {
    const std::set<std::string_view> named_catalogs{"skill_catalog", "item_catalog", "gear_catalog",
                                                    "tool_catalog", "enemy_catalog"};
    Json object = Json::object();
    for_each_field(state, [&](const char* name, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        // A formation exists when it differs from the state's blank formation.
        if constexpr (std::is_same_v<Field, Table<FormationDef, 20>>) {
            object[name] = catalog_json(
                field, [&](const FormationDef& f) { return !(f == state.blank_formation); });
        } else if constexpr (is_table<Field>::value) {
            if (named_catalogs.contains(name)) {
                // A named catalog whose records have no name member gets no entry at all in the
                // dump.
                if constexpr (requires { field[1].name; })
                    object[name] =
                        catalog_json(field, [](const auto& e) { return !e.name.empty(); });
            } else {
                object[name] = value_json(field);
            }
        } else {
            object[name] = value_json(field);
        }
    });
    return object;
}

Json control_json(const Control& control) {
    // Every control reports whether it is enabled; the other keys depend on its kind, and a file
    // dialog reports nothing else.
    Json object{{"enabled", control.enabled}};
    switch (control.kind) {
    case ControlKind::edit_box:
    case ControlKind::number_box:
        object["content"] = control.content;
        break;
    case ControlKind::list_box: {
        Json rows = Json::array();
        // Each row becomes a two-element array of its text and its value.
        for (const ListRow& row : control.rows) rows.push_back(Json::array({row.text, row.value}));
        object["rows"] = std::move(rows);
        object["selected"] = control.selected;
        break;
    }
    case ControlKind::button:
        object["caption"] = control.caption;
        break;
    case ControlKind::hyperlink:
        object["target"] = control.target;
        break;
    case ControlKind::file_dialog:
        break;
    }
    return object;
}

std::string focus_name(Focus focus) {
    // A focused control names the focus; otherwise the focus is named by its window.
    if (focus.control != ControlId::none) return std::string(control_name(focus.control));
    return std::string(window_name(focus.window));
}

// ---- set -------------------------------------------------------------------------

using Path = std::span<const std::string_view>;

// The return is empty on success; with dry_run every check still runs but nothing is written, so a
// bad path or value gets the same error either way.
template <typename T>
std::optional<std::string> assign(T& node, Path path, std::string_view value, bool dry_run) {
    if constexpr (std::is_same_v<T, int>) {
        if (!path.empty()) return "a number has no field " + std::string(path[0]);
        auto number = parse_number<int>(value);
        if (!number) return "not a whole number: " + std::string(value);
        if (!dry_run) node = *number;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!path.empty()) return "a text has no field " + std::string(path[0]);
        if (!dry_run) node = value;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, WindowId> || std::is_same_v<T, ControlId>) {
        if (!path.empty()) return "a name has no field " + std::string(path[0]);
        std::optional<T> id;
        // An empty value clears the id to none instead of being looked up as a name.
        if (value.empty())
            id = T::none;
        else if constexpr (std::is_same_v<T, WindowId>)
            id = window_by_name(value);
        else
            id = control_by_name(value);
        if (!id) return "no such name: " + std::string(value);
        if (!dry_run) node = *id;
        return std::nullopt;
    } else if constexpr (is_table<T>::value) {
        if (path.empty()) return std::string("a whole table cannot be set");
        auto slot = parse_number<int>(path[0]);
        // Slots count from 1, so "companions.0.level" is refused with "no slot 0 in 1.." followed
        // by the table's size.
        if (!slot || *slot < 1 || *slot > T::size)
            return "no slot " + std::string(path[0]) + " in 1.." + std::to_string(T::size);
        return assign(node[*slot], path.subspan(1), value, dry_run);
    } else {
        if (path.empty()) return std::string("a whole record cannot be set");
        // This error stands unless a field's name matches the step; the matching field's own
        // result then replaces it.
        std::optional<std::string> result = "no field " + std::string(path[0]);
        // Every field is visited, so the last field that matches the step decides the result.
        for_each_field(node, [&](const char* name, auto& field) {
            if (path[0] == name) result = assign(field, path.subspan(1), value, dry_run);
        });
        return result;
    }
}

} // namespace

Json dump_game(const Game& game) {
    Json windows = Json::object();
    for (const Window& w : game.ui.windows())
        windows[std::string(window_name(w.id))] = {
            {"open", w.open}, {"enabled", w.enabled}, {"title", w.title}};
    Json controls = Json::object();
    for (const Control& c : game.ui.controls())
        controls[std::string(control_name(c.id))] = control_json(c);
    Json menus = Json::object();
    // Menus are keyed by their caption, so items that share a caption leave only the last one in
    // the dump.
    for (const MenuItem& m : game.ui.menus())
        menus[m.caption] = {{"enabled", m.enabled}, {"checked", m.checked}};
    Json timers = Json::object();
    // Each timer is reported by its period alone.
    for (const Timer& t : game.ui.timers()) timers[std::string(timer_name(t.id))] = t.period;

    Json dump = Json::object();
    dump["windows"] = std::move(windows);
    dump["focus"] = focus_name(game.ui.focus());
    dump["status_line"] = status_line(game);
    dump["controls"] = std::move(controls);
    dump["menus"] = std::move(menus);
    dump["timers"] = std::move(timers);
    dump["state"] = state_json(game.state);
    return Json{{"dump", std::move(dump)}};
}

Json dump_cell(const GameState& state, int x, int y, int z) {
    return Json{{"cell", value_json(cell_at(state, x, y, z))}};
}

std::optional<std::string> set_field(GameState& state, std::string_view path,
                                     std::string_view value, bool dry_run) {
    std::vector<std::string_view> parts;
    // "hero.level" splits into "hero" and "level"; a trailing dot, as in "gold.", adds an empty
    // step, which the int then refuses as a field.
    while (true) {
        auto dot = path.find('.');
        parts.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    // An empty path becomes one empty step, which the state refuses as "no field".
    return assign(state, Path(parts), value, dry_run);
}

} // namespace lanyu::script
