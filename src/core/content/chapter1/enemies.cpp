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

// Each row lists enemy numbers from the table above as its members, then the terrain. The story
// formations 11 to 14 add a music name, and only 14 fills the prize columns after it; fields left
// off a row get their default member initializers or zero. The static_assert below checks only the
// last number of each table, so it catches a dropped final row but not a gap or a missing middle
// row.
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
    // The name is joined into each page when this runs, so the pages keep the name of that moment;
    // a later rename reaches them only if this is called again.
    const std::string& hero = state.hero.name;
    const std::string& polite = state.hero.address_polite;

    // The rows are picked by formation number: 11 is the old man, 12 the toad, 13 the dragon, 14
    // 巴菲迪's band. Pages are written from index 1; index 0 is left as it was.
    Pages5& old_man = state.formation_table[11].after_pages;
    old_man[1] = "老人踉跄着退了几步，拄着乌木杖直喘气，眼里的青光一点点散去。他怔怔地望着" + hero +
                 "，像是刚从一场长梦里醒来：“你……你不是塔里的人？”";
    old_man[2] = "“老夫本是格士塔的守塔人。半年前，那个叫巴菲迪的妖人夺了塔，在老夫身上下了"
                 "迷魂咒，叫我忘了自己的名字，见人就打……多亏你，把我打醒了。”";
    old_man[3] = "“巴菲迪在塔顶养着一颗妖晶，夜夜吸取城中孩子的精气，想炼成不死之身。妖晶外有"
                 "结界护着，刀剑不入。能破它的，只有我茅屋墙上那张魔弓神箭——可光有弓箭还不够……”";
    // The old man's plea uses the hero's polite form of address rather than the name.
    old_man[4] = "老人声音一哽：“我那孙女小比被他关在湖心石台的铁笼里，由魔蟾看守。锯笼的金刚锯"
                 "锁在石台的银箱里，银箱的钥匙藏在我茅屋的铁箱中。" +
                 polite + "，救救她！”";

    Pages5& toad = state.formation_table[12].after_pages;
    toad[1] = "魔蟾惨叫一声，翻着白肚皮滚进了湖里，再也没有浮上来。石台东边那只银光闪闪的箱子，"
              "想必就是老人说的银箱了。笼里的小姑娘拍着手直叫：“打得好！打得好！”";

    Pages5& dragon = state.formation_table[13].after_pages;
    dragon[1] = "恶龙一声哀嚎，从山崖上翻滚下去，坠进了万丈云雾。龙雾随之散开，北面用兽骨和枯枝"
                "堆成的巢穴里，有什么东西正发着柔和的光。";

    Pages5& sorcerer = state.formation_table[14].after_pages;
    // He never learnt the hero's name: he calls the hero as strangers do.
    sorcerer[1] = "巴菲迪踉跄后退，青虹剑当啷一声落在地上。他的身形像烟一样淡了下去，只剩一阵尖笑"
                  "在塔中回荡：“好个" +
                  state.hero.address_casual +
                  "……你杀得了我，毁不了妖晶……妖晶还在，诅咒……就不会解……”";
    // The second page is 小比 speaking, and she uses the hero's name.
    sorcerer[2] = "紫袍委落在地，里面空空如也。头顶传来一阵嗡嗡的怪响。小比拉着" + hero +
                  "的衣角直嚷：“妖晶在塔顶！快，从中间的楼梯上去，用爷爷的弓射碎它！”";
}

} // namespace

// The tables are written before the pages, so once both steps have run, formation rows 11 to 14
// hold the after-battle pages.
void load_enemies(Game& game) {
    write_enemy_tables(game.state, enemies, formations);
    write_after_pages(game.state);
}

} // namespace lanyu::chapter1
