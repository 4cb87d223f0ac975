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

// Each row's members are enemy numbers from the table above, one per fighter: formation 16 is 杀手BS
// (15) with two 魔犬 (14), and formations 14 and 15 are four 魔犬 each. Rows 1–7 give only number,
// members and terrain, and every later column takes its default. Formations 11–16 are the story
// battles whose after-pages are written below.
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
    // A reference, not a copy: each page below appends the name's current text, so the pages keep
    // the name the hero has when this runs and do not follow a later rename.
    const std::string& hero = state.hero.name;

    // formation_table is indexed by formation number, so [11] is the stranger's fight. Pages start
    // at index 1; this function never writes index 0 or any slot after the last one set.
    Pages5& stranger = state.formation_table[11].after_pages;
    stranger[1] = "神秘人的法杖脱手飞出，斗笠也被剑风掀落，露出一张清秀的女子面孔。她非但不恼，"
                  "反而笑了：“好！有智有勇，没看错人。”";
    // Adjacent literals join at compile time. The first + takes a const char* and a std::string,
    // which std::string's operator+ accepts, so the whole expression builds one std::string.
    stranger[2] = "“我是谁，你以后自然知道。今晚茶楼有灯谜会，会有人对一位姑娘下手。”她抛给" +
                  hero +
                  "一只小瓷瓶，“这颗混元丹你收着。去茶楼二楼猜灯谜，眼睛放亮些。”说罢足尖一点，"
                  "消失在屋檐上。";

    Pages5& assassin = state.formation_table[12].after_pages;
    assassin[1] = "刺客的短刀脱手飞出，钉在木柱上嗡嗡作响。他见势不妙，撞破窗纸逃进了夜色里。"
                  "那佩刀的武士这才甩开醉汉赶过来，那姑娘却已不见了踪影。";
    // He joins here, the chapter's first companion: the page says who gains experience.
    assassin[2] = "“在下新佑卫门，奉命暗中保护那位小姐。小姐临走吩咐，要在下助阁下一臂之力。”" +
                  hero +
                  "也报了姓名。\r\n（谁打倒敌人，经验归谁。想让新佑卫门跟上等级，就让他多收尾。）";
    // \r\n splits the page: the story line comes first, then a parenthesised hint on its own line.
    assassin[3] = "新佑卫门拾起刺客落下的一枚银针，针尾刻着B、S两个记号：“杀手BS……私塾的孔先生"
                  "学问大，认得洋文字母，咱们去问问他。”\r\n（私塾在京三街西头往南的后巷里。）";

    Pages5& madman = state.formation_table[13].after_pages;
    madman[1] = "变态狂人怪叫一声，抱着脑袋滚倒在地，两个剑客扔下兵器落荒而逃。原来巴菲迪从妖晶里"
                "炼出的精气，就是卖给了这个疯子，被他熬成药汤喂狗，养出了一群魔犬。";
    madman[2] = hero + "手中的兵器仿佛吸足了丹房里的灵气，隐隐发出一阵低鸣。\r\n"
                       "（丹房西边的石匣里，似乎藏着什么东西。）";

    Pages5& kennel = state.formation_table[14].after_pages;
    kennel[1] = "最后一只魔犬呜咽着倒下。犬舍深处还传来阵阵狂吠，那里架着一口大铁锅，锅下柴火"
                "正旺，锅里熬的正是丹房里那种紫黑色的药汤。";

    Pages5& fire = state.formation_table[15].after_pages;
    fire[1] = "大火烧了半夜，犬舍连同那锅药汤一起化成了灰烬。" + hero +
              "抹了把脸上的黑灰，新佑卫门道：“寿宴就在明晚。走，去将军府！”";

    Pages5& killer = state.formation_table[16].after_pages;
    killer[1] = "杀手BS单膝跪地，手中的银针撒了一地。他抬起头，眼中满是不甘：“我从未失手……你到底"
                "是什么人？”";
    // hero appears twice, and each + appends another copy of the name.
    killer[2] = "亲兵们一拥而上，把BS捆了个结结实实。将军赶到花园，看看满地狼藉，又看看浑身尘土的" +
                hero + "，重重地拍了拍" + hero + "的肩膀：“京都能有今日的太平，全靠你了！”";
    killer[3] = "“到书房来，”将军捋须笑道，“老夫还有话要对你说。”\r\n（书房在大堂北边。）";
}

} // namespace

// write_after_pages reads state.hero.name, so the hero must be named before this is called. The
// pages go in after the tables are written.
void load_enemies(Game& game) {
    write_enemy_tables(game.state, enemies, formations);
    write_after_pages(game.state);
}

} // namespace lanyu::chapter2
