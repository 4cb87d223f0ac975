// Chapter 1's enemy kinds and formations, and the pages read after its story battles.
#include "content/enemies.h"

#include "game.h"

#include <array>

namespace lanyu::chapter1 {

namespace {

// clang-format off
constexpr std::array<EnemyRow, 11> enemies{{
// No. name        race    lv  体力  法力  物攻 物防 法攻 法防 轻功 速度 智慧 arts boss gold skills                   voice
  {1,  "盗贼",     "人族", 1,  150,  0,    40,  30,  0,   12,  45,  38,  47,  0,   0,   1,   {1, 2},                  "thinman"},
  {2,  "野狼",     "兽族", 2,  270,  0,    85,  55,  0,   15,  78,  92,  35,  0,   0,   0,   {501, 502},              "wolf"},
  {3,  "灵虫",     "仙族", 3,  280,  380,  76,  90,  110, 125, 116, 88,  100, 0,   0,   1,   {501, 504},              "bug"},
  {4,  "石妖",     "妖族", 3,  450,  200,  95,  130, 70,  112, 85,  98,  75,  0,   0,   1,   {1, 503},                "stone"},
  {5,  "流寇",     "人族", 4,  420,  180,  150, 120, 84,  78,  126, 110, 95,  0,   0,   2,   {1, 2, 505},             "strongman", "单刀"},
  {6,  "豹子",     "兽族", 4,  480,  120,  185, 110, 40,  55,  115, 195, 42,  0,   0,   0,   {501, 502, 503},         "panther"},
  {11, "无名老者", "妖族", 5,  470,  560,  190, 175, 220, 202, 185, 166, 180, 0,   0,   10,  {1, 2, 4, 13},           "oldman"},
  {12, "魔蟾",     "兽族", 6,  760,  420,  230, 225, 215, 188, 175, 205, 85,  0,   0,   5,   {501, 503, 506},         "frog"},
  {13, "妖蝠",     "兽族", 6,  540,  540,  185, 167, 205, 225, 245, 230, 180, 0,   0,   5,   {501, 502, 8},           "bat"},
  {14, "恶龙",     "兽族", 7,  1020, 380,  290, 235, 175, 205, 202, 252, 75,  0,   0,   0,   {501, 502, 6, 507},      "shark"},
  {15, "巴菲迪",   "妖族", 8,  930,  1000, 250, 235, 310, 248, 265, 225, 285, 1,   1,   30,  {1, 8, 12, 508},         "yangkang", "青虹剑"},
}};

constexpr std::array<FormationRow, 13> formations{{
// No. members              terrain music         item prizes        gear   weapon shield innate
  {1,  {1},                  "木"},
  {2,  {2},                  "木"},
  {3,  {1, 2},               "木"},
  {4,  {3},                  "土"},
  {5,  {2, 4},               "土"},
  {6,  {3, 4},               "土"},
  {7,  {5, 1},               "木"},
  {8,  {6, 2},               "木"},
  {9,  {5, 6, 1, 2},         "木"},
  {11, {11},                 "水",  "smallboss2"},
  {12, {12},                 "土",  "smallboss1"},
  {13, {14},                 "水",  "smallboss1"},
  {14, {15, 12, 13},         "金",  "bigboss1",    {{{1, 3}, {2, 2}}}, {2},   0,     0,     5},
}};
// clang-format on
static_assert(enemies.back().number == 15 && formations.back().number == 14,
              "a row of the tables is missing");

// The pages after each story battle, with the hero's name of the moment.
void write_after_pages(GameState& state) {
    const std::string& hero = state.hero.name;
    const std::string& polite = state.hero.address_polite;

    Pages5& old_man = state.formation_table[11].after_pages;
    old_man[1] = "无名老者踉跄着退到湖边，拄着竹杖喘了几口气，忽然哈哈大笑起来：“好！好！"
                 "老夫在这湖边等了整整十年，总算等到一个接得住我三招的后生。”";
    old_man[2] = hero + "收住招式，拱手问道：“老人家为何拦路相试？”老者望着湖面上翻涌的"
                        "雾气，叹道：“这雾不是天生的。十年前，一个叫巴菲迪的魔法师在格士塔城下了"
                        "诅咒，从此山川失色，妖物横行。”";
    old_man[3] = "“巴菲迪藏身在城北的古堡里，身边养着魔蟾和妖蝠。要破他的法术，先得打通"
                 "沼泽和龙巢两条路。”老者从怀里摸出一块温润的玉牌，塞进" +
                 hero + "手中：“拿着，到了城里，自然有人认得它。”";
    old_man[4] = "话音未落，老者身形一晃，已化作一缕青烟没入湖中，只留下一句话在水面上"
                 "回荡：“" +
                 polite + "，格士塔城的百姓，就拜托你了……”";

    Pages5& toad = state.formation_table[12].after_pages;
    toad[1] = "魔蟾哀鸣一声，庞大的身躯陷进了泥沼。腥臭的毒雾渐渐散去，沼泽深处露出"
              "一条通往北方的石径。" +
              hero +
              "擦去额头的汗水，心想：离巴菲迪的古堡，"
              "又近了一步。";

    Pages5& dragon = state.formation_table[13].after_pages;
    dragon[1] = "恶龙喷出最后一口烈焰，重重地摔倒在巢穴深处，震得洞顶碎石纷纷落下。" + hero +
                "在龙骨堆里翻找了一阵，只见一块蛋白石在火光中莹莹发亮，传说中能照破一切"
                "幻术的，正是此物。";

    Pages5& sorcerer = state.formation_table[14].after_pages;
    sorcerer[1] = "巴菲迪手中的青虹剑当啷落地，他跪倒在法阵中央，不敢相信地望着" + hero +
                  "：“我苦修百年的法术……竟然败在一个无名小辈手里……”法阵的光芒一道道"
                  "熄灭，古堡四壁开始剧烈摇晃。";
    sorcerer[2] = "随着一声巨响，笼罩格士塔城十年的浓雾被一阵山风吹散，久违的阳光洒满了"
                  "街巷。城里的百姓纷纷走出家门，欢呼着" +
                  hero +
                  "的名字。魔法师的诅咒，"
                  "终于解除了。";
}

} // namespace

void load_enemies(Game& game) {
    write_enemy_tables(game.state, enemies, formations);
    write_after_pages(game.state);
}

} // namespace lanyu::chapter1
