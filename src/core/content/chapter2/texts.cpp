// Chapter 2's texts: the opening, the scenes, the notes, the events' pages, the ending.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter2 {

void load_texts(Game& game) {
    GameState& state = game.state;
    const std::string& hero = state.hero.name;
    Table<std::string, 6>& opening = state.chapter_table[2].opening_pages;
    opening.fill({});
    opening[1] = "第二章\r\n智勇双全的战士\r\n\r\n岚域工作室  制作";
    opening[2] = "告别了格士塔城，" + hero + "一路向东，翻过了几座大山，渡过了一条大河。";
    opening[3] = "这一天，远远望见一座巍峨的城池，城门上写着两个大字：京都。";
    opening[4] = "（占位：第二章开场，待第二章撰写。）";
    opening[5] = "（占位：第二章开场，待第二章撰写。）";
}

} // namespace lanyu::chapter2
