// Chapter 1's map: the town of 格士塔 and the country around it, level by level.
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter1 {

namespace {

// clang-format off
// glyph  name              block  area   detail
constexpr std::array legend{
    SquareKind{'H', "{hero}的家", 0, 1001},
    SquareKind{'#', "街道", 0, 1000},
    SquareKind{'R', "卧房", 0, 1131},
    SquareKind{'B', "床铺", 2, 1001},
    SquareKind{'C', "橱柜", 2, 1001},
    SquareKind{'^', "屋顶", 0, 1000},
    SquareKind{',', "平地", 0, 0},
    SquareKind{'T', "树林", 1, 0},
    SquareKind{'A', "山石", 1, 0},
    SquareKind{'/', "山坡", 0, 0},
    SquareKind{'~', "湖泊", 1, 0},
    SquareKind{'b', "跳板", 0, 0},
    SquareKind{'s', "石台", 0, 0},
    SquareKind{'-', "村路", 0, 0},
    SquareKind{'v', "山谷", 0, 0},
    SquareKind{'m', "山谷口", 0, 0},
    SquareKind{'n', "山洞", 0, 0},
    SquareKind{'f', "峰顶", 0, 0},
    SquareKind{'!', "山崖", 0, 0},
    SquareKind{'&', "恶龙的巢穴", 2, 0},
    SquareKind{'*', "树洞", 2, 0},
    SquareKind{'t', "大树", 2, 0},
    SquareKind{'P', "路牌", 2, 0},
    SquareKind{'q', "墙壁", 2, 1},
    SquareKind{'F', "铁箱", 2, 1},
    SquareKind{'Y', "银箱", 2, 0},
    SquareKind{'=', "城墙", 1, 1000},
    SquareKind{'G', "北城门", 0, 1000},
    SquareKind{'x', "城墙底", 0, 1000},
    SquareKind{'a', "小巷", 0, 1000},
    SquareKind{'X', "西大街", 0, 1000},
    SquareKind{'E', "东大街", 0, 1000},
    SquareKind{'N', "北大街", 0, 1000},
    SquareKind{'S', "南大街", 0, 1000},
    SquareKind{'p', "广场", 0, 1000},
    SquareKind{'c', "格士塔城中心", 0, 1000},
    SquareKind{'U', "告示牌", 2, 1000},
    SquareKind{'h', "民宅", 0, 1001},
    SquareKind{'u', "民宅", 0, 1121, "屋角有楼梯。"},
    SquareKind{'r', "二楼卧房", 0, 1111, "屋角有楼梯。"},
    SquareKind{'|', "墙壁", 1, 1001},
    SquareKind{'k', "木柜", 2, 1001},
    SquareKind{'$', "钱柜", 2, 1001},
    SquareKind{'j', "储藏室", 2, 1001},
    SquareKind{'+', "医院", 0, 1001},
    SquareKind{'I', "客店", 0, 1121, "屋角有楼梯。"},
    SquareKind{'i', "客店", 0, 1001},
    SquareKind{'e', "客店二楼", 0, 1111, "屋角有楼梯。"},
    SquareKind{'L', "铃记当铺", 0, 1051},
    SquareKind{'K', "保险柜", 2, 1001},
    SquareKind{'Z', "字贴", 2, 1001},
    SquareKind{'y', "药铺", 0, 1001},
    SquareKind{'M', "药店", 2, 1001},
    SquareKind{'w', "兵器铺", 0, 1001},
    SquareKind{'Q', "兵器店", 2, 1001},
    SquareKind{'d', "盾牌铺", 0, 1001},
    SquareKind{'D', "盾牌店", 2, 1001},
    SquareKind{'W', "塔墙", 1, 2001},
    SquareKind{'O', "塔门", 0, 2001},
    SquareKind{'1', "1层塔内", 0, 2001},
    SquareKind{'2', "2层塔内", 0, 2001},
    SquareKind{'3', "3层塔内", 0, 2001},
    SquareKind{'4', "4层塔内", 0, 2001},
    SquareKind{'l', "塔阁", 0, 2131, "阁中有石阶通往塔顶。"},
    SquareKind{'o', "塔顶", 0, 2111},
};

// Each drawing: north at the top; its bottom-left character is the square (west, south).
constexpr std::array levels{
    // Under the hills: the crack the rope hangs into, where the wild ginseng grows.
    Level{.z = 5, .west = 13, .south = 23, .drawing = R"(
n
n
)"},
    // The ground. North of the town wall: the woods and the old keeper's valley in the west, the
    // hills in the middle, the lake in the east, and the tower on the wall's corner. South of it
    // the town: the hero's home in the south-west, the streets, the shops, and the square at the
    // tower's foot.
    Level{.z = 6, .west = 3, .south = 3, .drawing = R"(
TTTTTTTTTTAAAAAAAA~~~~~~~~~~.
TTqFTTTTTTAAAAAAAA~~~~~~~~~~.
T|hh|TTTTTAAAAAAAA~~~~~~~~~~.
TvvvvsTT*TAAAAAAAA~~~s~~~~~~.
TvvvvTTT,T/AAAAAA/~~ssY~~~~~.
TTvvTTTT,T/AAAAAA/~~b~~~~~~~.
TTTmTTTT,T/AAAAAA/~bb~~~~~~~.
TTT,Tt,,,T/AAAAAA/~b~~~~~~~~.
T,,,,T,T,T/AAAAAA/~b~~~~~~~~.
T,TT,,,,,T////////,,,,,,WWWWW
T,T,,T,T,,,,,,,,,,-,,,,,W111W
T------------------,,,,,W111W
,,,,,,,,P-,,,,,,,,,,,,,,W111W
=========G==============WWOWW
xaaaaaaaaNaaaaaaaapppppcpppp.
h|hk|h|++NZK|h|h$|pUpppppppp.
h|hh|h|++NLh|h|hh|pppppppppp.
XXXXXXXXXNEEEEEEEEpppppppppp.
h|Ii|hh|hNhh|u|hhhayy|dd|hhh.
h|ii|hk|hNjh|h||khaMy|Dd|h|h.
#########N########a#########.
h|hh|h|hhNww|h|hh|ah|hh|h|hh.
h|kh|h|$hNQw|h|kh|ah|hj|h|kh.
#########S########a#########.
########hSh|hh|h|hah|hh|hh|h.
########hShk|h|hhhah|kh|h|hh.
#########S##################.
HH######hSh|hh|h|hah|hh|h|hh.
)"},
    // Upstairs at home: the bedroom with its bed and cupboard.
    Level{.z = 7, .west = 3, .south = 3, .drawing = R"(
C.
RB
)"},
    // The inn's room upstairs.
    Level{.z = 7, .west = 5, .south = 12, .drawing = R"(
e
)"},
    // An upstairs bedroom in the middle of the town.
    Level{.z = 7, .west = 16, .south = 11, .drawing = R"(
r
k
)"},
    // Halfway up the two ropes on the hills' south face.
    Level{.z = 7, .west = 16, .south = 21, .drawing = R"(
/../
)"},
    // The tower's second floor.
    Level{.z = 7, .west = 27, .south = 17, .drawing = R"(
WWWWW
W222W
W222W
W222W
WWWWW
)"},
    // The roof of the house.
    Level{.z = 8, .west = 3, .south = 3, .drawing = R"(
^^
^^
)"},
    // The hills' first plateau, with the tops of the two ropes.
    Level{.z = 8, .west = 14, .south = 21, .drawing = R"(
//////
//////
//////
//////
//////
//////
../../
)"},
    // The tower's third floor, behind the magician's barrier.
    Level{.z = 8, .west = 27, .south = 17, .drawing = R"(
WWWWW
W333W
W333W
W333W
WWWWW
)"},
    // The hills' second step; a pit hides at its northern tip.
    Level{.z = 9, .west = 14, .south = 24, .drawing = R"(
.../..
.////.
.////.
.////.
//////
.////.
)"},
    // The tower's fourth floor, where 巴菲迪 waits.
    Level{.z = 9, .west = 27, .south = 17, .drawing = R"(
WWWWW
W444W
W444W
W444W
WWWWW
)"},
    // The hills' third step below the peak.
    Level{.z = 10, .west = 14, .south = 26, .drawing = R"(
.////.
//////
.////.
)"},
    // The loft under the top of the tower.
    Level{.z = 10, .west = 29, .south = 19, .drawing = R"(
l
)"},
    // The peak's edge, wrapped in the dragon's mist.
    Level{.z = 11, .west = 15, .south = 27, .drawing = R"(
fff
)"},
    // The top of the tower and its northern side.
    Level{.z = 11, .west = 29, .south = 19, .drawing = R"(
o
o
)"},
    // The dragon's cliff and its nest.
    Level{.z = 12, .west = 16, .south = 28, .drawing = R"(
&
!
)"},
};

// Squares that carry more than their glyph: events, details, gates.
constexpr std::array squares{
    Square{.at = {13, 24, 5}, .event = 721, .detail = "洞壁上渗着水珠，石缝里长着一株红果累累的野参。"},
    Square{.at = {13, 23, 5}, .area_code = 220, .detail = "山坡边有条藤索。"},
    Square{.at = {5, 29, 6}, .event = 701},
    Square{.at = {6, 29, 6}, .event = 711},
    Square{.at = {5, 28, 6}, .name = "茅屋", .area_code = 1, .detail = "茅屋里陈设简陋，北墙上挂着一张落满灰尘的长弓。"},
    Square{.at = {6, 28, 6}, .name = "茅屋", .area_code = 1, .detail = "灶台冰凉，桌上摆着半碗干硬的粟米饭，北墙下放着一只铁箱。"},
    Square{.at = {5, 27, 6}, .detail = "谷中长满了青草，一条小溪从石缝里流出来。"},
    Square{.at = {8, 27, 6}, .event = 103, .needs = {.progress_4 = 1}},
    Square{.at = {11, 27, 6}, .event = 402},
    Square{.at = {24, 27, 6}, .event = 503, .needs = {.progress_5 = 2}},
    Square{.at = {6, 26, 6}, .needs = {.progress_3 = 1}},
    Square{.at = {23, 26, 6}, .event = 602},
    Square{.at = {24, 26, 6}, .needs = {.progress_3 = 2}},
    Square{.at = {25, 26, 6}, .event = 712},
    Square{.at = {5, 25, 6}, .needs = {.progress_3 = 1}},
    Square{.at = {6, 25, 6}, .needs = {.progress_3 = 1}},
    Square{.at = {11, 25, 6}, .event = 8},
    Square{.at = {13, 25, 6}, .event = 5},
    Square{.at = {6, 24, 6}, .event = 601},
    // The square before the old man: he cannot be fled from, so the player is told first.
    Square{.at = {6, 23, 6}, .event = 3, .detail = "北面谷口的老松下坐着一个白发老人，乌木杖横在膝头，四周的草都被杖风压得贴在地上。（这老人不好惹，练到5级再过去。）"},
    Square{.at = {8, 23, 6}, .event = 302},
    Square{.at = {9, 23, 6}, .event = 3},
    Square{.at = {13, 23, 6}, .area_code = 210, .detail = "山坡边有条藤索。"},
    Square{.at = {20, 23, 6}, .event = 5},
    Square{.at = {5, 22, 6}, .event = 2},
    // Within eight steps of the north gate, on every road out, only what a hero of level 2
    // can beat: the leopards wait deeper in the woods, the spirits up on the hills.
    Square{.at = {11, 22, 6}, .event = 2},
    Square{.at = {13, 22, 6}, .event = 3},
    Square{.at = {22, 22, 6}, .event = 502},
    Square{.at = {9, 21, 6}, .event = 2},
    Square{.at = {16, 21, 6}, .area_code = 230, .detail = "山坡边有条藤索。"},
    Square{.at = {19, 21, 6}, .area_code = 230, .detail = "山坡边有条藤索。"},
    Square{.at = {22, 21, 6}, .detail = "湖边的芦苇沙沙作响，一道跳板伸向湖心。"},
    Square{.at = {4, 20, 6}, .event = 2},
    Square{.at = {6, 20, 6}, .event = 303},
    Square{.at = {21, 20, 6}, .event = 7},
    Square{.at = {24, 20, 6}, .event = 1},
    Square{.at = {30, 20, 6}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {6, 19, 6}, .event = 1},
    Square{.at = {10, 19, 6}, .event = 1},
    // The road out of the gate holds what a hero of level 1 or 2 can beat; the robbers
    // wait farther out, where the road turns to the lake.
    Square{.at = {15, 19, 6}, .event = 1},
    Square{.at = {18, 19, 6}, .event = 2},
    Square{.at = {28, 19, 6}, .event = 4},
    Square{.at = {11, 18, 6}, .event = 2},
    Square{.at = {12, 18, 6}, .needs = {.progress_2 = 1}},
    Square{.at = {29, 18, 6}, .needs = {.progress_6 = 2}},
    Square{.at = {12, 17, 6}, .event = 102, .needs = {.progress_2 = 1}},
    Square{.at = {29, 17, 6}, .needs = {.progress_6 = 2}},
    Square{.at = {3, 16, 6}, .event = 305},
    Square{.at = {12, 16, 6}, .detail = "北城门入夜关闭，天亮才开。"},
    Square{.at = {26, 16, 6}, .detail = "城中心的广场上行人稀少，人人都绕着那座塔走。"},
    Square{.at = {29, 16, 6}, .detail = "北面便是格士塔的塔门。"},
    Square{.at = {3, 15, 6}, .detail = "一位老婆婆坐在门口纳鞋底，嘴里念叨着：作孽哟，作孽哟。"},
    Square{.at = {6, 15, 6}, .event = 403},
    Square{.at = {8, 15, 6}, .detail = "屋里的人家闭门不出，窗缝里透出一股草药味。"},
    Square{.at = {11, 15, 6}, .detail = "药柜上摆满了瓶瓶罐罐。"},
    Square{.at = {13, 15, 6}, .event = 3},
    Square{.at = {14, 15, 6}, .event = 722},
    Square{.at = {19, 15, 6}, .event = 404},
    Square{.at = {22, 15, 6}, .event = 1},
    Square{.at = {5, 14, 6}, .detail = "王大婶守在床边，床上的小石头睡得正沉，怎么叫也叫不醒。"},
    Square{.at = {10, 14, 6}, .event = 202, .detail = "郎中孙先生愁眉不展：“孩子们的脉象平平稳稳，就是醒不过来……伙伴若是倒下了，老朽可以救治，诊金五十。”"},
    Square{.at = {13, 14, 6}, .detail = "铃掌柜坐在柜台后面唉声叹气：“客官要当点什么？”（在物品栏或武器栏里选中要卖的东西，再按“卖出”。）"},
    Square{.at = {14, 14, 6}, .detail = "内室里摆着一只沉甸甸的保险柜，墙上贴着一张字贴。"},
    Square{.at = {6, 12, 6}, .detail = "店小二迎上来：“客官，楼上有干净的房间，每位五枚金币，睡一宿什么伤都好了。”"},
    Square{.at = {16, 12, 6}, .detail = "屋角有楼梯。"},
    Square{.at = {18, 12, 6}, .detail = "张木匠坐在门槛上发呆，他的小女儿已经睡了三天。"},
    Square{.at = {23, 12, 6}, .detail = "药铺掌柜正在碾药：“金疮药、提神丸、避毒珠，样样都有。”"},
    Square{.at = {26, 12, 6}, .detail = "墙上挂满了大大小小的盾牌，掌柜正用油布擦拭一面铁盾。"},
    Square{.at = {13, 11, 6}, .event = 405},
    Square{.at = {19, 11, 6}, .event = 406},
    Square{.at = {22, 11, 6}, .event = 101},
    Square{.at = {25, 11, 6}, .event = 103},
    Square{.at = {14, 9, 6}, .detail = "铁匠赤着膊，正把一把长剑按进水槽里，嗤的一声冒起一股白气。"},
    Square{.at = {24, 9, 6}, .detail = "一个小男孩扒着门框问：“你是去打塔里的妖怪吗？带上我吧！”"},
    Square{.at = {13, 8, 6}, .event = 102},
    Square{.at = {18, 8, 6}, .event = 407},
    Square{.at = {25, 8, 6}, .event = 408},
    Square{.at = {29, 8, 6}, .event = 409},
    Square{.at = {16, 6, 6}, .detail = "几个街坊凑在一起小声议论：“听说塔顶夜夜冒紫光……”"},
    Square{.at = {14, 5, 6}, .event = 410},
    Square{.at = {3, 3, 6}, .area_code = 1121, .detail = "屋角有楼梯。"},
    Square{.at = {27, 3, 6}, .detail = "李秀才摇头晃脑地念着书，念着念着，自己先睡着了。"},
    Square{.at = {16, 21, 7}, .area_code = 230, .detail = "山坡边有条藤索。"},
    Square{.at = {19, 21, 7}, .area_code = 230, .detail = "山坡边有条藤索。"},
    Square{.at = {30, 20, 7}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {29, 19, 7}, .event = 6},
    Square{.at = {28, 18, 7}, .area_code = 2121, .detail = "塔角有石阶，上方罩着一层淡淡的紫光。"},
    Square{.at = {5, 12, 7}, .event = 203},
    Square{.at = {16, 12, 7}, .detail = "这家人出门投亲去了，屋里落了一层薄灰，床头的木柜没有上锁。"},
    Square{.at = {16, 11, 7}, .event = 411},
    Square{.at = {3, 4, 7}, .event = 401},
    Square{.at = {4, 3, 7}, .event = 201},
    Square{.at = {16, 26, 8}, .event = 6},
    Square{.at = {19, 26, 8}, .event = 5},
    Square{.at = {14, 25, 8}, .event = 4},
    Square{.at = {17, 24, 8}, .event = 9},
    Square{.at = {15, 23, 8}, .event = 6},
    Square{.at = {18, 23, 8}, .event = 6},
    Square{.at = {16, 21, 8}, .area_code = 210, .detail = "山坡边有条藤索。"},
    Square{.at = {19, 21, 8}, .area_code = 210, .detail = "山坡边有条藤索。"},
    Square{.at = {28, 20, 8}, .event = 4},
    Square{.at = {30, 20, 8}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {29, 19, 8}, .event = 6},
    Square{.at = {28, 18, 8}, .area_code = 2111, .detail = "塔角有石阶。", .needs = {.progress_5 = 3}},
    Square{.at = {4, 4, 8}, .event = 501},
    Square{.at = {3, 3, 8}, .area_code = 1110},
    Square{.at = {17, 29, 9}, .event = 301},
    Square{.at = {15, 28, 9}, .event = 6},
    Square{.at = {16, 27, 9}, .event = 6},
    Square{.at = {18, 25, 9}, .event = 9},
    Square{.at = {30, 20, 9}, .area_code = 2111, .event = 604, .detail = "塔角有石阶。"},
    Square{.at = {29, 19, 9}, .area_code = 2121, .detail = "塔中央有石阶通往塔阁。"},
    Square{.at = {17, 27, 10}, .event = 6},
    Square{.at = {29, 19, 10}, .needs = {.progress_3 = 4}},
    Square{.at = {16, 27, 11}, .detail = "龙雾在峰顶四周翻滚，北面的山崖若隐若现。"},
    Square{.at = {29, 20, 11}, .area_code = 2001, .event = 1000, .detail = "从这里可以望见整座格士塔城。", .needs = {.progress_2 = 4}},
    Square{.at = {29, 19, 11}, .event = 504},
    Square{.at = {16, 29, 12}, .event = 713},
    Square{.at = {16, 28, 12}, .event = 603, .detail = "山崖上狂风呼啸，脚下是翻滚的云雾。", .needs = {.progress_2 = 3}},
};

// Details the story changes: the bow taken from the hut, the ginseng picked, the pawnbroker's
// mother cured, the dragon's mist gone, the barrier giving way to the opal.
constexpr std::array later{
    StoryDetail{.at = {5, 28, 6}, .once = {.progress_4 = 1}, .detail = "茅屋里陈设简陋，北墙上留着一块挂过弓的印子。"},
    StoryDetail{.at = {13, 24, 5}, .once = {.progress_6 = 1}, .detail = "洞壁上渗着水珠，石缝里那株野参的红果已经摘下了。"},
    StoryDetail{.at = {13, 14, 6}, .once = {.progress_6 = 2}, .detail = "铃掌柜满面春风：“托客官的福，老母亲吃了野参果，已经下得了床了！客官要当点什么？”（在物品栏或武器栏里选中要卖的东西，再按“卖出”。）"},
    StoryDetail{.at = {28, 18, 7}, .once = {.progress_5 = 3}, .detail = "塔角有石阶。上方的紫光碰上怀里的蛋白石，便退开了。"},
    StoryDetail{.at = {16, 27, 11}, .once = {.progress_3 = 3}, .detail = "龙雾散尽了，北面的山崖看得清清楚楚。"},
};
// clang-format on

constexpr ChapterMap chapter_map{1, legend, levels, squares, later};

} // namespace

const ChapterMap& map() {
    return chapter_map;
}

void load_map(Game& game) {
    draw_levels(game.state, chapter_map);
}

} // namespace lanyu::chapter1
