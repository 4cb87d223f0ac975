// Chapter 3's texts: the opening, the scenes, the notes, the events' pages, the ending.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter3 {

void load_texts(Game& game) {
    GameState& state = game.state;
    const std::string& hero = state.hero.name;
    Table<std::string, 6>& opening = state.chapter_table[3].opening_pages;
    opening.fill({});
    opening[1] = "第三章\r\n神剑传说\r\n\r\n岚域工作室  制作";
    opening[2] = "离开京都之后，" + hero + "听说南方的群山里藏着一把上古神剑。";
    opening[3] = "走了许多天，山路尽头出现了一个小小的村子。";
    opening[4] = "（占位：第三章开场，待第三章撰写。）";
    opening[5] = "（占位：第三章开场，待第三章撰写。）";
}

} // namespace lanyu::chapter3
