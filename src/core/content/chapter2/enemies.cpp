// Chapter 2's enemy kinds and formations, and the pages read after its story battles.
#include "content/enemies.h"

#include "game.h"

#include <array>

namespace lanyu::chapter2 {

namespace {

// clang-format off
constexpr std::array<EnemyRow, 10> enemies{{
// No. name        race    lv  体力  法力  物攻 物防 法攻 法防 轻功 速度 智慧 arts boss gold skills                   voice
  {1,  "野猪",     "兽族", 8,  1030, 200,  410, 350, 60,  230, 260, 300, 80,  0,   0,   0,   {501, 503, 509},         "boar"},
  {2,  "小精灵",   "仙族", 9,  740,  1050, 250, 320, 365, 330, 340, 260, 420, 0,   0,   1,   {0, 504, 510},           "bug"},
  {3,  "武士",     "人族", 10, 1200, 550,  410, 290, 340, 260, 390, 340, 210, 0,   0,   2,   {1, 13, 511},            "strongman"},
  {4,  "大灵猫",   "兽族", 10, 1020, 800,  370, 430, 330, 310, 370, 450, 180, 0,   0,   0,   {501, 502, 6},           "cat"},
  {5,  "剑客",     "人族", 11, 1150, 880,  450, 400, 310, 270, 350, 425, 180, 0,   0,   2,   {1, 12, 18},             "tallman"},
  {11, "神秘人",   "仙族", 11, 1000, 1600, 340, 370, 470, 500, 420, 340, 500, 1,   0,   20,  {1, 7, 20, 21, 510},     "mary"},
  {12, "刺客",     "人族", 12, 1350, 1000, 400, 350, 360, 340, 440, 420, 350, 0,   0,   30,  {1, 12, 511, 513},       "shortman"},
  {13, "变态狂人", "妖族", 14, 1800, 1200, 500, 340, 450, 300, 390, 505, 290, 0,   1,   30,  {501, 503, 19, 512},     "madman"},
  {14, "魔犬",     "兽族", 13, 1450, 1250, 430, 400, 380, 400, 415, 425, 220, 0,   0,   0,   {501, 503, 509, 507},    "dog"},
  {15, "杀手BS",   "人族", 16, 1900, 1450, 620, 540, 480, 520, 570, 610, 700, 1,   1,   80,  {1, 10, 19, 513, 514},   "hongqigong"},
}};

constexpr std::array<FormationRow, 13> formations{{
// No. members              terrain music         item prizes        gear   weapon shield innate story  after sound
  {1,  {1},                  "木"},
  {2,  {2},                  "土"},
  {3,  {1, 3},               "木"},
  {4,  {1, 1, 1},            "木"},
  {5,  {3, 5},               "木"},
  {6,  {1, 1, 4, 4},         "金"},
  {7,  {3, 3, 5, 5},         "木"},
  {11, {11},                 "土",  "smallboss2", {{{4, 1}}}},
  {12, {12},                 "木",  "smallboss1", {{{3, 1}}},        {},    0,     0,     0,     2,     "yixiu1"},
  {13, {13, 5, 5},           "金",  "smallboss1", {},                {},    1},
  {14, {14, 14, 14, 14},     "木",  "smallboss3"},
  {15, {14, 14, 14, 14},     "火",  "smallboss3", {{{3, 3}}},        {},    0,     0,     6},
  {16, {15, 14, 14},         "木",  "bigboss3"},
}};
// clang-format on
static_assert(enemies.back().number == 15 && formations.back().number == 16,
              "a row of the tables is missing");

// The pages after each story battle, with the hero's name of the moment.
void write_after_pages(GameState& state) {
    const std::string& hero = state.hero.name;
    const std::string& polite = state.hero.address_polite;

    Pages5& stranger = state.formation_table[11].after_pages;
    stranger[1] = "神秘人的斗篷被剑气划开一道口子，露出一张清秀的女子面孔。她轻轻一笑，"
                  "收起法杖：“不错，不错。京都城里能让我认真出手的人，可不多了。”";
    stranger[2] = "“" + polite + "，我只是来看看，将军请来的究竟是什么样的帮手。”她抛给" + hero +
                  "一只小瓷瓶，“城西的魔犬近来越发猖狂，你会用得着的。”说罢足尖一点，"
                  "已消失在屋檐之间。";

    Pages5& assassin = state.formation_table[12].after_pages;
    assassin[1] = "刺客的短刀脱手飞出，钉在身后的木柱上嗡嗡作响。他见势不妙，翻身撞破窗"
                  "纸，消失在夜色里。屋角的阴影中，一个一直按刀不动的年轻武士这才松开了"
                  "刀柄。";
    assassin[2] = "“在下新佑卫门，奉将军之命暗中护卫此处。”年轻武士走上前来，郑重地行了"
                  "一礼，“方才那人，是京都城里最难缠的刺客。阁下竟能逼退他，真是好身手。”";
    assassin[3] = "新佑卫门望着刺客逃走的方向，沉声说道：“他背后另有主使。" + hero +
                  "，此事凶险，一个人去查太过危险。若不嫌弃，就让在下与你同行吧！”";

    Pages5& madman = state.formation_table[13].after_pages;
    madman[1] = "变态狂人发出一声刺耳的怪叫，抱着脑袋滚倒在地，两个剑客见主子倒下，"
                "扔下兵器落荒而逃。" +
                hero +
                "从他怀里搜出一封密信，信上盖着一个从未"
                "见过的黑色印记。";
    madman[2] = "密信上只有寥寥几行字：“货已备齐，三日后于城东旧庙交割。——BS”。" + hero +
                "将信收好，手中的兵器仿佛感应到了什么，隐隐发出一阵低鸣。";

    Pages5& hounds_west = state.formation_table[14].after_pages;
    hounds_west[1] = "最后一只魔犬呜咽着倒下，巷子里终于安静下来。" + hero +
                     "蹲下身仔细察看，"
                     "只见每只魔犬的项圈上都刻着同一个黑色印记，和密信上的一模一样。";

    Pages5& hounds_east = state.formation_table[15].after_pages;
    hounds_east[1] = "烈火中，四只魔犬先后倒地不起。旧庙的大门在热浪中吱呀作响，门后隐约"
                     "传来一个冷冰冰的笑声：“能走到这里，算你有几分本事。进来吧，" +
                     hero + "。”";

    Pages5& killer = state.formation_table[16].after_pages;
    killer[1] = "杀手BS单膝跪地，手中的银针撒了一地。他抬起头，眼中满是不甘：“我纵横"
                "京都十余年，从未失手……你到底是什么人？”";
    killer[2] = hero + "没有回答，只是把那封密信扔到他面前。BS看了一眼，忽然惨笑起来：“原来"
                       "如此，原来将军早就盯上我了……”话音未落，他身子一软，再也没有起来。";
    killer[3] = "天亮时分，将军亲自带着兵马赶到旧庙。他看着满地狼藉，又看看浑身尘土的" + hero +
                "，重重地拍了拍" + hero + "的肩膀：“京都城能有今日的太平，全靠你了！”";
}

} // namespace

void load_enemies(Game& game) {
    write_enemy_tables(game.state, enemies, formations);
    write_after_pages(game.state);
}

} // namespace lanyu::chapter2
