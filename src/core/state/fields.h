// Every field of every record and every global of the game state, by its own name.
//
// for_each_field(record, visit) calls visit(name, field) for each field in declared
// order. The script driver builds its dump and its `set` command on it, so a field
// added to a record but not here is invisible to tests: keep the two in step.
#pragma once

#include "state/game_state.h"

#include <type_traits>

namespace lanyu {

// The constraint accepts Self whether or not it is const, so each for_each_field below serves both
// a const record (reading, as for a dump) and a mutable one (writing, as for `set`). For example,
// passing a const Character deduces R as const Character, remove_const_t gives Character, and the
// Character overload is chosen. It tests exact type equality, not convertibility, so each overload
// takes exactly one record type and no two overloads can both match.
template <typename Self, typename Record>
concept record_of = std::is_same_v<std::remove_const_t<Self>, Record>;

// R& binds to the record itself, so visit gets a reference to the live member, const when R is
// const. visit must accept a string literal name together with every field type the record holds:
// int, std::string and, here, a Table. The names are spelled exactly as the members, and the calls
// follow Character's declared order.
template <record_of<Character> R, typename V> void for_each_field(R& c, V&& visit) {
    visit("name", c.name);
    visit("description", c.description);
    visit("sex_text", c.sex_text);
    visit("sex", c.sex);
    visit("race_text", c.race_text);
    visit("race", c.race);
    visit("title", c.title);
    visit("address_polite", c.address_polite);
    visit("address_casual", c.address_casual);
    visit("level", c.level);
    visit("exp", c.exp);
    visit("exp_next", c.exp_next);
    visit("innate_physique", c.innate_physique);
    visit("innate_insight", c.innate_insight);
    visit("innate_spirit", c.innate_spirit);
    visit("innate_agility", c.innate_agility);
    visit("hp", c.hp);
    visit("max_hp", c.max_hp);
    visit("mp", c.mp);
    visit("max_mp", c.max_mp);
    visit("phys_attack", c.phys_attack);
    visit("phys_attack_bonus", c.phys_attack_bonus);
    visit("phys_attack_turns", c.phys_attack_turns);
    visit("phys_defense", c.phys_defense);
    visit("phys_defense_bonus", c.phys_defense_bonus);
    visit("phys_defense_turns", c.phys_defense_turns);
    visit("spell_attack", c.spell_attack);
    visit("spell_attack_bonus", c.spell_attack_bonus);
    visit("spell_attack_turns", c.spell_attack_turns);
    visit("spell_defense", c.spell_defense);
    visit("spell_defense_bonus", c.spell_defense_bonus);
    visit("spell_defense_turns", c.spell_defense_turns);
    visit("agility", c.agility);
    visit("agility_bonus", c.agility_bonus);
    visit("agility_turns", c.agility_turns);
    visit("speed", c.speed);
    visit("speed_bonus", c.speed_bonus);
    visit("speed_turns", c.speed_turns);
    visit("wisdom", c.wisdom);
    visit("wisdom_bonus", c.wisdom_bonus);
    visit("wisdom_turns", c.wisdom_turns);
    visit("mood", c.mood);
    visit("poison_strength", c.poison_strength);
    visit("poison_turns", c.poison_turns);
    visit("immobilized_turns", c.immobilized_turns);
    visit("wait", c.wait);
    visit("facing_text", c.facing_text);
    visit("facing", c.facing);
    visit("target", c.target);
    // battle_skills is handed over as a whole Table<int, 6>, not slot by slot, so the visitor
    // decides how to show or set a table.
    visit("battle_skills", c.battle_skills);
    visit("weapon", c.weapon);
    visit("shield", c.shield);
    visit("weapon_level", c.weapon_level);
    visit("shield_level", c.shield_level);
    visit("voice", c.voice);
}

// SkillDef's layout is declared elsewhere, so this list is the only place these names are tied to
// its members; a member missing here is neither dumped nor settable.
template <record_of<SkillDef> R, typename V> void for_each_field(R& s, V&& visit) {
    visit("name", s.name);
    visit("kind", s.kind);
    visit("hidden", s.hidden);
    visit("element", s.element);
    visit("mood", s.mood);
    visit("description", s.description);
    visit("bound_key", s.bound_key);
    visit("race_limit", s.race_limit);
    visit("sex_limit", s.sex_limit);
    visit("needs_weapon", s.needs_weapon);
    visit("min_level", s.min_level);
    visit("story_key_1", s.story_key_1);
    visit("story_key_2", s.story_key_2);
    visit("story_key_3", s.story_key_3);
    visit("hp_min", s.hp_min);
    visit("mp_cost", s.mp_cost);
    visit("need_phys_attack", s.need_phys_attack);
    visit("need_phys_defense", s.need_phys_defense);
    visit("need_spell_attack", s.need_spell_attack);
    visit("need_spell_defense", s.need_spell_defense);
    visit("need_agility", s.need_agility);
    visit("need_speed", s.need_speed);
    visit("need_wisdom", s.need_wisdom);
    visit("phys_power", s.phys_power);
    visit("spell_power", s.spell_power);
    visit("hit_rate", s.hit_rate);
    visit("poison", s.poison);
    visit("poison_turns", s.poison_turns);
    visit("busy", s.busy);
    visit("heal_percent", s.heal_percent);
    visit("cures_poison", s.cures_poison);
    visit("cures_busy", s.cures_busy);
    visit("self_message", s.self_message);
    visit("hit_message", s.hit_message);
    visit("self_sound", s.self_sound);
    visit("sound", s.sound);
}

// quantity sits among the fixed catalog values, but it is kept across build_item_catalog, so it is
// the item field that actually changes during play.
template <record_of<ItemDef> R, typename V> void for_each_field(R& i, V&& visit) {
    visit("name", i.name);
    visit("description", i.description);
    visit("restore_hp_percent", i.restore_hp_percent);
    visit("restore_mp_percent", i.restore_mp_percent);
    visit("revives", i.revives);
    visit("teleport_x", i.teleport_x);
    visit("teleport_y", i.teleport_y);
    visit("teleport_z", i.teleport_z);
    visit("cures_poison", i.cures_poison);
    visit("cures_busy", i.cures_busy);
    visit("bonus_phys_attack", i.bonus_phys_attack);
    visit("bonus_phys_defense", i.bonus_phys_defense);
    visit("bonus_spell_attack", i.bonus_spell_attack);
    visit("bonus_spell_defense", i.bonus_spell_defense);
    visit("bonus_agility", i.bonus_agility);
    visit("bonus_speed", i.bonus_speed);
    visit("bonus_wisdom", i.bonus_wisdom);
    visit("bonus_turns", i.bonus_turns);
    visit("buy_price", i.buy_price);
    visit("sell_price", i.sell_price);
    visit("quantity", i.quantity);
    visit("sound", i.sound);
    visit("use_message", i.use_message);
}

// level and equipped_mark are kept when build_gear_catalog rebuilds the table, and
// update_held_gear_effects reads the levels, so setting level here changes what the held weapon or
// shield grants.
template <record_of<GearDef> R, typename V> void for_each_field(R& g, V&& visit) {
    visit("name", g.name);
    visit("gear_kind", g.gear_kind);
    visit("description", g.description);
    visit("level", g.level);
    visit("equipped_mark", g.equipped_mark);
    visit("phys_attack_base", g.phys_attack_base);
    visit("phys_attack_per_level", g.phys_attack_per_level);
    visit("phys_defense_base", g.phys_defense_base);
    visit("phys_defense_per_level", g.phys_defense_per_level);
    visit("spell_attack_base", g.spell_attack_base);
    visit("spell_attack_per_level", g.spell_attack_per_level);
    visit("spell_defense_base", g.spell_defense_base);
    visit("spell_defense_per_level", g.spell_defense_per_level);
    visit("poison", g.poison);
    visit("poison_from_level", g.poison_from_level);
    visit("poison_per_level", g.poison_per_level);
    visit("poison_turns", g.poison_turns);
    visit("busy", g.busy);
    visit("busy_from_level", g.busy_from_level);
    visit("busy_per_level", g.busy_per_level);
    visit("heal_hp", g.heal_hp);
    visit("heal_hp_from_level", g.heal_hp_from_level);
    visit("heal_hp_per_level", g.heal_hp_per_level);
    visit("heal_mp", g.heal_mp);
    visit("heal_mp_from_level", g.heal_mp_from_level);
    visit("heal_mp_per_level", g.heal_mp_per_level);
    visit("gear_cures_poison", g.gear_cures_poison);
    visit("cure_poison_from_level", g.cure_poison_from_level);
    visit("gear_cures_busy", g.gear_cures_busy);
    visit("cure_busy_from_level", g.cure_busy_from_level);
    visit("period", g.period);
    visit("buy_price", g.buy_price);
    visit("sell_price", g.sell_price);
}

// The GameState overload skips world_map, so a map square is reached only by indexing the grid and
// passing that MapCell here. MapCell's defaulted operator== picks up a new member automatically,
// but this list does not.
template <record_of<MapCell> R, typename V> void for_each_field(R& m, V&& visit) {
    visit("name", m.name);
    visit("detail", m.detail);
    visit("event_code", m.event_code);
    visit("block", m.block);
    visit("area_code", m.area_code);
    visit("min_progress_1", m.min_progress_1);
    visit("min_progress_2", m.min_progress_2);
    visit("min_progress_3", m.min_progress_3);
    visit("min_progress_4", m.min_progress_4);
    visit("min_progress_5", m.min_progress_5);
    visit("min_progress_6", m.min_progress_6);
    visit("min_progress_7", m.min_progress_7);
}

// The coordinates come first and the detail text last, matching LaterDetail's declared order, so a
// dump of later_details lists each square's position before its counter minimums.
template <record_of<LaterDetail> R, typename V> void for_each_field(R& d, V&& visit) {
    visit("x", d.x);
    visit("y", d.y);
    visit("z", d.z);
    visit("min_progress_1", d.min_progress_1);
    visit("min_progress_2", d.min_progress_2);
    visit("min_progress_3", d.min_progress_3);
    visit("min_progress_4", d.min_progress_4);
    visit("min_progress_5", d.min_progress_5);
    visit("min_progress_6", d.min_progress_6);
    visit("min_progress_7", d.min_progress_7);
    visit("detail", d.detail);
}

// skills is a whole Table<int, 10> and skill_count is a separate int. Nothing here ties one to the
// other, so setting one through this visitor leaves the other as it was.
template <record_of<EnemyDef> R, typename V> void for_each_field(R& e, V&& visit) {
    visit("name", e.name);
    visit("description", e.description);
    visit("race_text", e.race_text);
    visit("level", e.level);
    visit("hp", e.hp);
    visit("max_hp", e.max_hp);
    visit("mp", e.mp);
    visit("max_mp", e.max_mp);
    visit("phys_attack", e.phys_attack);
    visit("phys_defense", e.phys_defense);
    visit("spell_attack", e.spell_attack);
    visit("spell_defense", e.spell_defense);
    visit("agility", e.agility);
    visit("speed", e.speed);
    visit("wisdom", e.wisdom);
    visit("wait", e.wait);
    visit("poison_strength", e.poison_strength);
    visit("poison_turns", e.poison_turns);
    visit("immobilized_turns", e.immobilized_turns);
    visit("weapon_text", e.weapon_text);
    visit("skills", e.skills);
    visit("skill_count", e.skill_count);
    visit("magic_tier", e.magic_tier);
    visit("is_boss", e.is_boss);
    visit("gold_reward", e.gold_reward);
    visit("slot", e.slot);
    visit("voice", e.voice);
}

// members, the two Counts40 reward tables and after_pages are each passed as one Table argument.
// The same overload serves every formation_table slot and the single battle_formation of the
// running battle.
template <record_of<FormationDef> R, typename V> void for_each_field(R& f, V&& visit) {
    visit("alive_count", f.alive_count);
    visit("members", f.members);
    visit("gold_total", f.gold_total);
    visit("item_rewards", f.item_rewards);
    visit("gear_rewards", f.gear_rewards);
    visit("weapon_upgrade", f.weapon_upgrade);
    visit("shield_upgrade", f.shield_upgrade);
    visit("innate_reward", f.innate_reward);
    visit("tool_reward", f.tool_reward);
    visit("chance", f.chance);
    visit("story_battle", f.story_battle);
    visit("after_pages", f.after_pages);
    visit("terrain", f.terrain);
    visit("music", f.music);
    visit("after_sound", f.after_sound);
}

// InnDef is visited in its declared order, including is_healer, which sets a healer apart from a
// bed or an inn within the same inn_table.
template <record_of<InnDef> R, typename V> void for_each_field(R& n, V&& visit) {
    visit("name", n.name);
    visit("price", n.price);
    visit("message", n.message);
    visit("restore_hp", n.restore_hp);
    visit("restore_mp", n.restore_mp);
    visit("cure_poison", n.cure_poison);
    visit("cure_immobile", n.cure_immobile);
    visit("is_healer", n.is_healer);
    visit("sound", n.sound);
}

// TrapDef is visited in its declared order; armed, rearm_class and one_shot are visited like the
// damage fields, so a test can set them directly.
template <record_of<TrapDef> R, typename V> void for_each_field(R& t, V&& visit) {
    visit("name", t.name);
    visit("message", t.message);
    visit("armed", t.armed);
    visit("rearm_class", t.rearm_class);
    visit("sound", t.sound);
    visit("hp_loss", t.hp_loss);
    visit("mp_loss", t.mp_loss);
    visit("gold_loss", t.gold_loss);
    visit("poison_strength", t.poison_strength);
    visit("poison_turns", t.poison_turns);
    visit("immobilized_turns", t.immobilized_turns);
    visit("drop_bonuses", t.drop_bonuses);
    visit("one_shot", t.one_shot);
}

// items and gear are Counts40 tables visited whole, and available and refill_class come after
// them, as in the struct.
template <record_of<TreasureDef> R, typename V> void for_each_field(R& t, V&& visit) {
    visit("name", t.name);
    visit("message", t.message);
    visit("gold", t.gold);
    visit("exp", t.exp);
    visit("items", t.items);
    visit("gear", t.gear);
    visit("available", t.available);
    visit("refill_class", t.refill_class);
    visit("sound", t.sound);
}

// story_table and talk_table both hold StoryDef, so both reach this one overload. Every field is
// visited for both kinds, including after_action and tool_reward, which only story events use, and
// formation, which only battle events use.
template <record_of<StoryDef> R, typename V> void for_each_field(R& s, V&& visit) {
    visit("fire_pages", s.fire_pages);
    visit("wait_pages", s.wait_pages);
    visit("done_pages", s.done_pages);
    visit("trigger_1", s.trigger_1);
    visit("trigger_2", s.trigger_2);
    visit("trigger_3", s.trigger_3);
    visit("trigger_4", s.trigger_4);
    visit("trigger_5", s.trigger_5);
    visit("trigger_6", s.trigger_6);
    visit("trigger_7", s.trigger_7);
    visit("after_action", s.after_action);
    visit("tool_reward", s.tool_reward);
    visit("teleport_x", s.teleport_x);
    visit("teleport_y", s.teleport_y);
    visit("teleport_z", s.teleport_z);
    visit("formation", s.formation);
    visit("chance", s.chance);
    visit("sound", s.sound);
}

// answers is visited as one Table<std::string, 10> and answer_count as its own int; this function
// does not keep the two consistent.
template <record_of<PuzzleDef> R, typename V> void for_each_field(R& p, V&& visit) {
    visit("title", p.title);
    visit("prompt", p.prompt);
    visit("initial", p.initial);
    visit("answers", p.answers);
    visit("answer_count", p.answer_count);
    visit("input_mode", p.input_mode);
    visit("right_text", p.right_text);
    visit("wrong_text", p.wrong_text);
    visit("sound", p.sound);
}

// ShopDef has four fields, and the two offered lists are whole Counts40 tables.
template <record_of<ShopDef> R, typename V> void for_each_field(R& s, V&& visit) {
    visit("name", s.name);
    visit("keeper", s.keeper);
    visit("items_offered", s.items_offered);
    visit("gear_offered", s.gear_offered);
}

// used_up_counter and used_up_at are visited as plain ints, so a `set` can give used_up_counter
// any value, not only 0..7.
template <record_of<ToolDef> R, typename V> void for_each_field(R& t, V&& visit) {
    visit("name", t.name);
    visit("description", t.description);
    visit("place", t.place);
    visit("used_up_counter", t.used_up_counter);
    visit("used_up_at", t.used_up_at);
}

// ChapterDef is visited in its declared order: the six opening pages, then the start position,
// then the music.
template <record_of<ChapterDef> R, typename V> void for_each_field(R& c, V&& visit) {
    visit("opening_pages", c.opening_pages);
    visit("start_x", c.start_x);
    visit("start_y", c.start_y);
    visit("start_z", c.start_z);
    visit("music", c.music);
}

template <record_of<ChapterEnd> R, typename V> void for_each_field(R& c, V&& visit) {
    // need_progress_3 is visited before need_progress_2, which follows ChapterEnd's declared order
    // rather than the numbering; putting these calls in numeric order would change the dump's
    // field order.
    visit("need_progress_1", c.need_progress_1);
    visit("need_progress_3", c.need_progress_3);
    visit("need_progress_2", c.need_progress_2);
    visit("need_progress_4", c.need_progress_4);
    visit("need_progress_5", c.need_progress_5);
    visit("need_progress_6", c.need_progress_6);
    visit("need_progress_7", c.need_progress_7);
    visit("gold_reward", c.gold_reward);
    visit("exp_reward", c.exp_reward);
    visit("item_rewards", c.item_rewards);
    visit("gear_rewards", c.gear_rewards);
    visit("weapon_upgrade", c.weapon_upgrade);
    visit("shield_upgrade", c.shield_upgrade);
    visit("innate_reward", c.innate_reward);
    visit("ending_pages", c.ending_pages);
    visit("ending_sound", c.ending_sound);
    visit("ending_music", c.ending_music);
}

// The globals, without the chapter map (read it square by square) and the blank records.
template <record_of<GameState> R, typename V> void for_each_field(R& s, V&& visit) {
    // hero is passed as one Character and companions as a Table<Character, 5>, so a visitor that
    // walks records reaches the Character overload through them. The blank records are const
    // members, so a writing visitor could not take them as mutable even if they were listed.
    visit("hero", s.hero);
    visit("companions", s.companions);
    visit("party_size", s.party_size);
    visit("gold", s.gold);
    visit("chapter", s.chapter);
    visit("chapter_count", s.chapter_count);
    visit("pos_x", s.pos_x);
    visit("pos_y", s.pos_y);
    visit("pos_z", s.pos_z);
    visit("saved_x", s.saved_x);
    visit("saved_y", s.saved_y);
    visit("saved_z", s.saved_z);
    visit("progress_1", s.progress_1);
    visit("progress_2", s.progress_2);
    visit("progress_3", s.progress_3);
    visit("progress_4", s.progress_4);
    visit("progress_5", s.progress_5);
    visit("progress_6", s.progress_6);
    visit("progress_7", s.progress_7);
    visit("game_finished", s.game_finished);
    // These catalogs are rebuilt when a game starts or is loaded, so values set here stay only
    // until the next start or load; item quantities and gear levels and marks are kept.
    visit("skill_catalog", s.skill_catalog);
    visit("item_catalog", s.item_catalog);
    visit("gear_catalog", s.gear_catalog);
    visit("tool_catalog", s.tool_catalog);
    // title_table is a table of tables, Table<Table<std::string, 10>, 4>, so a visitor that
    // handles tables must also handle one nested inside another.
    visit("title_table", s.title_table);
    visit("battle_keys", s.battle_keys);
    visit("max_level", s.max_level);
    visit("enemy_catalog", s.enemy_catalog);
    // The chapter tables follow world_map's position in GameState, but the map itself is not
    // visited, and the calls go straight from the catalogs to enemy_catalog.
    visit("formation_table", s.formation_table);
    visit("trap_table", s.trap_table);
    visit("treasure_table", s.treasure_table);
    visit("inn_table", s.inn_table);
    visit("story_table", s.story_table);
    visit("talk_table", s.talk_table);
    visit("puzzle_table", s.puzzle_table);
    visit("shop_table", s.shop_table);
    visit("chapter_table", s.chapter_table);
    visit("chapter_end_table", s.chapter_end_table);
    visit("dialogue_texts", s.dialogue_texts);
    visit("sign_texts", s.sign_texts);
    visit("later_details", s.later_details);
    visit("area_music", s.area_music);
    visit("plot_sounds", s.plot_sounds);
    visit("chapter_music", s.chapter_music);
    visit("battle_music", s.battle_music);
    visit("game_over_texts", s.game_over_texts);
    // battle_actor, battle_formation and skill_in_use are single records rather than tables, so
    // the visitor meets a bare Character, FormationDef and SkillDef here as well as records inside
    // tables.
    visit("in_battle", s.in_battle);
    visit("party_turn", s.party_turn);
    visit("battle_actor", s.battle_actor);
    visit("acting_companion", s.acting_companion);
    visit("battle_enemies", s.battle_enemies);
    visit("battle_formation", s.battle_formation);
    visit("battle_result", s.battle_result);
    visit("battle_lines", s.battle_lines);
    visit("wait_sort", s.wait_sort);
    visit("skill_in_use", s.skill_in_use);
    visit("plot_pages", s.plot_pages);
    visit("plot_page", s.plot_page);
    visit("plot_after", s.plot_after);
    visit("event_index", s.event_index);
    visit("plot_flag", s.plot_flag);
    visit("walk_sequence", s.walk_sequence);
    // The focus and return fields are WindowId and ControlId values, not ints, so the visitor must
    // accept those types too; no record overload above passes them.
    visit("focus_list_window", s.focus_list_window);
    visit("focus_list_control", s.focus_list_control);
    visit("focus_info_window", s.focus_info_window);
    visit("focus_info_control", s.focus_info_control);
    visit("return_window", s.return_window);
    visit("return_control", s.return_control);
    visit("list_selection", s.list_selection);
    visit("skill_owner", s.skill_owner);
    visit("prompt_flags", s.prompt_flags);
    // creation_hero is a Character separate from hero, and the creation points and bonuses beside
    // it belong to the creation window, so setting them does not touch the running game's hero.
    visit("creation_hero", s.creation_hero);
    visit("creation_points_left", s.creation_points_left);
    visit("creation_race_bonus", s.creation_race_bonus);
    visit("creation_sex_bonus", s.creation_sex_bonus);
    visit("creation_spent", s.creation_spent);
    visit("music_now", s.music_now);
    visit("music_before", s.music_before);
    // save_lines is the last member visited, which makes the calls match GameState's declared
    // order with only world_map and the blank records left out.
    visit("save_lines", s.save_lines);
}

} // namespace lanyu
