// Chapter 1's texts: the prologue, the notes, the events' pages, the ending.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter1 {

void load_texts(Game& game) {
    GameState& state = game.state;
    const std::string& hero = state.hero.name;

    // Scene 1 is the prologue, shown when the hero is created.
    write_pages(
        state.dialogue_texts[1],
        {"岚域（3.0)\r\n\r\n岚域工作室  制作", "第一章\r\n魔法师的诅咒",
         "格士塔城的清晨，薄雾还没有散去。" + hero + "从梦中醒来，窗外传来街上小贩的吆喝声。",
         "（占位：序章正文，待第一章撰写。）", "（占位：序章正文，待第一章撰写。）"});

    state.inn_table[1].message = hero + "美美地睡了一觉，体力和法力都恢复了。";
    state.treasure_table[1].message = hero + "在橱柜里找到了5枚金币。";
    write_pages(state.story_table[1].fire_pages, {"（占位：屋顶上的故事，待第一章撰写。）"});
}

} // namespace lanyu::chapter1
