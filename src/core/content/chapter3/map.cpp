// Chapter 3's map: 莫花村, the old 格镇剑村 of the stone by its square, with the river and
// its fords, the back hill, the sword mound and its tunnel, and the tower of trigrams.
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter3 {

namespace {

// clang-format off
// glyph  name              block  area   detail
constexpr std::array legend{
    // Out in the country (music zone 0).
    SquareKind{',', "平地",       0, 0},
    SquareKind{'-', "村路",       0, 0},
    SquareKind{'T', "树林",       1, 0},
    SquareKind{'t', "树林",       0, 0, "林间有一小片空地，落叶积了厚厚一层。"},
    SquareKind{'A', "山石",       1, 0},
    SquareKind{'/', "山坡",       0, 0},
    SquareKind{'~', "河流",       1, 0},
    SquareKind{'=', "河流",       0, 0, "这里河水只没到膝盖，可以涉水而过。"},
    SquareKind{'e', "石台",       0, 0},
    SquareKind{'O', "深潭",       1, 0},
    SquareKind{'l', "山谷",       0, 0, "绝壁之间夹着一条窄窄的小路。"},
    SquareKind{'v', "山口",       0, 0},
    SquareKind{'q', "八卦石台",   2, 0},
    SquareKind{'P', "路牌",       2, 0},
    SquareKind{'r', "茅屋",       0, 1, "茅屋里没有人，灶台上落满了灰，像是猎户进山时歇脚的地方。"},
    SquareKind{'K', "橱柜",       2, 1},
    SquareKind{'b', "巨石",       0, 0, "挡路的巨石被开山斧劈成了两半，中间露出一条窄缝。"},
    SquareKind{'S', "石墙",       1, 0},
    SquareKind{':', "冢前",       0, 0, "青石矮墙上开着一道石门，门边立着一块石碑。"},
    SquareKind{'s', "石径",       0, 0, "四根石柱围着当中的土冢，石径上长满了青苔。"},
    SquareKind{'k', "石柱顶",     0, 0},
    SquareKind{'J', "剑冢",       0, 110, "冢顶的石板滑向一边，露出一道向下的石阶。"},
    SquareKind{'Y', "石碑",       2, 0},
    SquareKind{'@', "石碑",       2, 0},
    SquareKind{'n', "山洞",       0, 0},
    SquareKind{'a', "茅庵",       0, 1, "茅庵里只有一张蒲团、一只药柜，墙上挂着一柄拂尘。"},
    SquareKind{'g', "药柜",       2, 1},
    SquareKind{'(', "怪石",       2, 0},
    SquareKind{'^', "峰顶",       0, 0},
    SquareKind{'!', "山崖",       0, 0},
    SquareKind{'*', "万丈深渊",   2, 0},
    SquareKind{'?', "悬石",       2, 0},
    // 莫花村 (music zone 1; indoors is door zone 1).
    SquareKind{'W', "村墙",       1, 1000},
    SquareKind{'G', "村口",       0, 1000, "村口的老槐树下挂着一面铜锣。"},
    SquareKind{'N', "村北门",     0, 1000, "北门外就是河，过了河便是后山。"},
    SquareKind{'#', "村路",       0, 1000},
    SquareKind{'C', "莫花村中心", 0, 1000},
    SquareKind{'p', "广场",       0, 1000},
    SquareKind{'B', "石碑",       2, 1000},
    SquareKind{'U', "告示牌",     2, 1000},
    SquareKind{'"', "莫花田",     0, 1000, "田里的白花全枯了，花秆东倒西歪。"},
    SquareKind{'h', "民宅",       0, 1001},
    SquareKind{'|', "墙壁",       1, 1001},
    SquareKind{'m', "木柜",       2, 1001},
    SquareKind{'H', "村长家",     0, 1001},
    SquareKind{'u', "村长家",     0, 1121, "屋角有楼梯。"},
    SquareKind{'E', "供桌",       2, 1001},
    SquareKind{'R', "祠堂",       0, 1001},
    SquareKind{'$', "祠堂",       0, 1211, "供桌下有块石板，底下似乎是空的。"},
    SquareKind{'V', "牌位",       2, 1001},
    SquareKind{'I', "客店",       0, 1121, "屋角有楼梯。"},
    SquareKind{'i', "客店",       0, 1001},
    SquareKind{'j', "储藏室",     2, 1001},
    SquareKind{'+', "医院",       0, 1001},
    SquareKind{'y', "药铺",       0, 1001},
    SquareKind{'M', "药店",       2, 1001},
    SquareKind{'w', "兵器铺",     0, 1001},
    SquareKind{'Q', "兵器店",     2, 1001},
    SquareKind{'d', "盾牌铺",     0, 1001},
    SquareKind{'D', "盾牌店",     2, 1001},
    SquareKind{'f', "二楼卧房",   0, 1111, "屋角有楼梯。"},
    SquareKind{'F', "二楼卧房",   0, 1001, "窗外望得见村北的锁妖塔。"},
    SquareKind{'&', "床铺",       2, 1001},
    SquareKind{'L', "客店二楼",   0, 1111, "屋角有楼梯。"},
    // Under the ground and in the tower (music zone 2).
    SquareKind{'z', "地道",       0, 2002},
    SquareKind{'c', "地下室",     0, 2002},
    SquareKind{'0', "石室",       0, 2002},
    SquareKind{'Z', "金窟",       0, 2002},
    SquareKind{'[', "丹匣",       2, 2002},
    SquareKind{']', "石匣",       2, 2002},
    SquareKind{'}', "石阶",       0, 2132},
    SquareKind{'{', "木梯",       0, 2232},
    SquareKind{'X', "塔墙",       1, 2001},
    SquareKind{'o', "塔门",       0, 2001, "塔门上贴着一道褪了色的黄符。"},
    SquareKind{'8', "坤字层",     0, 2001},
    SquareKind{'7', "艮字层",     0, 2001},
    SquareKind{'6', "坎字层",     0, 2001},
    SquareKind{'5', "巽字层",     0, 2001},
    SquareKind{'4', "震字层",     0, 2001},
    SquareKind{'3', "离字层",     0, 2001},
    SquareKind{'2', "兑字层",     0, 2001},
    SquareKind{'1', "乾字层",     0, 2001},
    SquareKind{'x', "塔尖",       0, 2111},
    SquareKind{'%', "塔刹",       1, 2001},
};
// clang-format on

// Each drawing: north at the top; its bottom-left character is the square (west, south).
constexpr std::array levels{
    // Under the ground: the tunnel from the sword mound under the river to the cellar of
    // the ancestral hall, with the mural corridor, the stone room, the gold cave.
    Level{.z = 4, .west = 20, .south = 5, .drawing = R"(
..z....
..z....
..z....
00z....
..z..ZZ
..zzzZZ
.]z....
..z....
..zz...
..z....
.[z....
..z....
..z....
..zzz..
....z..
....z..
....z..
....z..
....zcc
....ccc
)"},
    // The steps under the mound and the ladder under the hall.
    Level{.z = 5, .west = 22, .south = 24, .drawing = R"(
}
)"},
    Level{.z = 5, .west = 25, .south = 5, .drawing = R"(
{
)"},
    // The ground. North of the river: the back hill's rock in the west with the dark pines
    // at its foot, the deep pool under its cliff, the sword mound in its ring of stone, the
    // tower on its hill. South of it: the road from the capital through the pass, the
    // woods and the cliff of the hanging rock, and the village inside its wall.
    Level{.z = 6, .west = 3, .south = 3, .drawing = R"(
AAAAAAAAAAAOOOOOATTTTTTT,,TT
AAAAAAAAAAAOOOOOATTTTT,XXX,T
AAAAAAAAAAAOOOOOATTTTTX888X,
AAAAAAAAAAAOOOOOATTTTTX888X,
AAAAAAAAAAAeeeeeASSSSSX888X,
AAAAAAAAAAAAAlAAASkskS,XoX,,
AAAAAAAAAAATTlTTTSsJsS,,,@,T
AAAAAAAAAAATtttTTSkskS,T,,,T
AAAAAAAAAAAtTTtTTSSsSS,,,,TT
TtTTT/TTTTTtTTtTTAY:AAT,,,,T
TtttttttTTTttttt,AAbAA,,,,TT
TtTTtTTttt,,,,,,,,,,,P,,,,,,
TtTttTTTTT,,TTtT,,,,,,,,,,,,
ttTtTTTTTt,,,,,,,,,,,,,,,,,,
~~~~~~~~~=~~~~~~~~~~=~~~~~~~
~~~~~~~~~e~~~~~~~~~~=~~~~~~~
TTTTAAAAAATTWWWWWWWWNWWWWWWW
TT,,,,/,,TTTW"""##pBpUp""""W
TT,---------G#####ppCpp####W
TT,-,,T,T,TTWHHH#iii#yM+#hhW
AAA-A,Ttt,TTWuHE#Iii#yy+#hmW
AAAvATttTttTWmHH#jii#yg|#hhW
AAAvqTtTTTtTW##############W
AA,-ATtttTtTWwww#hhh#RRR#ddW
AAP-ATTTtttTWQww#h|h#RRR#dDW
AA,-ATtttTTTW|w|#mhh#V$R#d|W
AA,-ATtTrKTTW"""#"""#"""#""W
AAA-ATTTTTTTWWWWWWWWWWWWWWWW
)"},
    // Upstairs: the chief's bedroom, the inn's room.
    Level{.z = 7, .west = 16, .south = 9, .drawing = R"(
fF
&.
)"},
    Level{.z = 7, .west = 20, .south = 10, .drawing = R"(
L
)"},
    // The top of the cliff by the river, with the hanging rock out over the water.
    Level{.z = 7, .west = 9, .south = 13, .drawing = R"(
?
!
/
)"},
    // The back hill's first slopes, above the rope at the pines' edge, and its east face.
    Level{.z = 7, .west = 3, .south = 21, .drawing = R"(
........./
........./
........./
........./
........./
//////////
//////////
...../....
)"},
    Level{.z = 7, .west = 25, .south = 25, .drawing = R"(
.XXX.
X777X
X777X
X777X
.XXX.
)"},
    // The back hill's plateau: the Taoist's hut in the north-west corner.
    Level{.z = 8, .west = 3, .south = 23, .drawing = R"(
aaTT///TT
g//T/(///
//////T//
T//TT////
//T////T/
/T///////
//////T//
////.....
)"},
    Level{.z = 8, .west = 25, .south = 25, .drawing = R"(
.XXX.
X666X
X666X
X666X
.XXX.
)"},
    // The next step: a ledge round the upper slope, the tiger's cave on its east arm.
    Level{.z = 9, .west = 3, .south = 25, .drawing = R"(
./......n.
./....../.
./......n.
./....../.
./....../.
//////////
)"},
    Level{.z = 9, .west = 25, .south = 25, .drawing = R"(
.XXX.
X555X
X555X
X555X
.XXX.
)"},
    // The upper slope the fire tiger burnt black.
    Level{.z = 10, .west = 5, .south = 26, .drawing = R"(
//////
//////
//////
//////
//////
)"},
    Level{.z = 10, .west = 25, .south = 25, .drawing = R"(
.XXX.
X444X
X444X
X444X
.XXX.
)"},
    // The summit.
    Level{.z = 11, .west = 6, .south = 26, .drawing = R"(
.^^^.
^^^^^
^^^^^
^^^^^
^^^^^
)"},
    Level{.z = 11, .west = 25, .south = 25, .drawing = R"(
.XXX.
X333X
X333X
X333X
.XXX.
)"},
    // The cliff over the deep pool.
    Level{.z = 12, .west = 9, .south = 27, .drawing = R"(
!!!
!!*
!!!
)"},
    Level{.z = 12, .west = 25, .south = 25, .drawing = R"(
.XXX.
X222X
X222X
X222X
.XXX.
)"},
    Level{.z = 13, .west = 25, .south = 25, .drawing = R"(
.XXX.
X111X
X111X
X111X
.XXX.
)"},
    // The spire, where the sword stood.
    Level{.z = 14, .west = 27, .south = 27, .drawing = R"(
%
x
)"},
};

// Squares that carry more than their glyph: events, details, stairs and ropes, gates. A
// gate stands two squares deep, or has walls beyond it, so that no leap or jump over its
// first square lands past it.
// clang-format off
constexpr std::array squares{
    // ---- under the ground
    Square{.at = {22, 24, 4}, .area_code = 2122, .detail = "石阶往上通到剑冢。"},
    Square{.at = {22, 22, 4}, .event = 1},
    Square{.at = {22, 21, 4}, .event = 506, .detail = "两壁刻满了壁画，刻痕深浅不一。"},
    Square{.at = {20, 21, 4}, .event = 410, .detail = "石室角落里蜷着一具枯骨，手边压着一卷竹简。"},
    Square{.at = {21, 21, 4}, .detail = "一间凿在岩里的小石室，西墙根下有什么东西。"},
    Square{.at = {25, 19, 4}, .event = 605, .detail = "洞壁上嵌满了金砂，照得满洞金光。", .needs = {.progress_4 = 4}},
    Square{.at = {26, 19, 4}, .needs = {.progress_4 = 4}},
    Square{.at = {26, 20, 4}, .event = 411},
    Square{.at = {22, 18, 4}, .detail = "西边的岩壁上凿着一个石龛，龛里放着一只石匣。"},
    Square{.at = {21, 18, 4}, .event = 704},
    Square{.at = {22, 16, 4}, .detail = "头顶传来隐隐的水声，洞壁湿漉漉的，正从河底下穿过。"},
    Square{.at = {23, 16, 4}, .event = 305},
    Square{.at = {21, 14, 4}, .event = 409},
    Square{.at = {22, 13, 4}, .event = 1},
    Square{.at = {24, 8, 4}, .event = 2},
    Square{.at = {25, 5, 4}, .area_code = 2222, .detail = "一架木梯往上通到祠堂。"},
    Square{.at = {25, 5, 5}, .needs = {.progress_7 = 1}},
    // ---- the road from the capital and the pass
    Square{.at = {6, 3, 6}, .detail = "从京都来的官道在这里断了，一条石径往北伸进山里。"},
    Square{.at = {6, 8, 6}, .event = 801, .detail = "路东横着一座八角石台，北边就是山口。"},
    Square{.at = {7, 8, 6}, .event = 3},
    Square{.at = {6, 9, 6}, .detail = "山口两边石壁陡立，只容一人侧身通过。", .needs = {.progress_1 = 1}},
    Square{.at = {6, 10, 6}, .needs = {.progress_1 = 1}},
    Square{.at = {5, 6, 6}, .event = 5},
    Square{.at = {6, 11, 6}, .event = 501},
    Square{.at = {8, 10, 6}, .event = 1},
    Square{.at = {10, 11, 6}, .event = 1},
    Square{.at = {9, 7, 6}, .event = 2},
    Square{.at = {12, 6, 6}, .event = 2},
    Square{.at = {13, 9, 6}, .event = 1},
    Square{.at = {10, 5, 6}, .event = 2},
    Square{.at = {9, 4, 6}, .event = 301},
    Square{.at = {12, 4, 6}, .event = 401},
    Square{.at = {9, 13, 6}, .area_code = 220, .detail = "崖壁上垂着一条藤索。", .needs = {.progress_1 = 2}},
    // ---- 莫花村
    Square{.at = {15, 12, 6}, .event = 102},
    Square{.at = {22, 13, 6}, .event = 1},
    Square{.at = {24, 13, 6}, .event = 2},
    Square{.at = {23, 13, 6}, .detail = "北边就是村北门，乡勇日夜把守，没有村长的腰牌不许出村。"},
    Square{.at = {23, 14, 6}, .needs = {.progress_4 = 2}},
    Square{.at = {23, 15, 6}, .needs = {.progress_4 = 2}},
    Square{.at = {23, 12, 6}, .detail = "村子当中铺着一片青石板，西北角立着一块半截入土的石碑。"},
    Square{.at = {17, 11, 6}, .detail = "堂屋正中挂着一幅褪了色的剑仙像，画上的人青袍长剑，立在一座八角塔顶。"},
    Square{.at = {17, 10, 6}, .detail = "裴村长坐在东边的供桌旁吸着旱烟：“谁能取下悬石上的小塔，谁就是格真人等的人。到那时，供桌上的腰牌尽管拿去。”"},
    Square{.at = {18, 10, 6}, .event = 702},
    Square{.at = {16, 9, 6}, .event = 402},
    Square{.at = {21, 11, 6}, .detail = "客店老板娘迎上来：“客官，楼上的客房每位十枚金币，睡一宿什么伤都好了。”"},
    Square{.at = {20, 9, 6}, .event = 403},
    Square{.at = {24, 11, 6}, .detail = "药铺掌柜正在碾药：“天命丹、续魔丹、人参果，都是拿山里的好药材配的。”"},
    Square{.at = {25, 11, 6}, .event = 101},
    Square{.at = {25, 9, 6}, .event = 404},
    Square{.at = {26, 11, 6}, .event = 203, .detail = "郎中张先生捋着胡子：“伙伴若是倒下了，老朽可以救治，诊金一百。”"},
    Square{.at = {28, 11, 6}, .detail = "一个小姑娘抱着一束枯了的莫花，仰着脸问：“它们还会再开吗？”"},
    Square{.at = {29, 10, 6}, .event = 405},
    Square{.at = {17, 7, 6}, .detail = "铁匠老秦光着膀子打铁：“山里的妖怪皮糙肉厚，寻常刀剑砍不动，得换好兵器！”"},
    Square{.at = {16, 6, 6}, .event = 102},
    Square{.at = {17, 5, 6}, .detail = "后屋有一座旧剑炉，炉膛早就冷了。老秦说，他太爷爷的太爷爷给格真人打过剑。"},
    Square{.at = {21, 7, 6}, .detail = "王大娘坐在门口择菜：“我家那口子上山砍柴，半个月没回来了……”"},
    Square{.at = {20, 5, 6}, .event = 406},
    Square{.at = {22, 5, 6}, .detail = "老秀才摇头晃脑地念叨：“天、地、风、雷、水、火、山、泽，八卦之象也……”"},
    Square{.at = {25, 7, 6}, .detail = "祠堂里香火缭绕，西南角供着一块青石牌位。"},
    Square{.at = {24, 5, 6}, .event = 6},
    Square{.at = {28, 7, 6}, .detail = "盾牌铺掌柜正给一面金盾上油：“这几面盾，都是拿山里的寒铁打的。”"},
    Square{.at = {29, 6, 6}, .event = 103},
    // ---- the river and the bank beyond it
    Square{.at = {23, 15, 6}, .detail = "河水只没到膝盖，北岸就在眼前。"},
    Square{.at = {12, 16, 6}, .event = 7},
    Square{.at = {12, 17, 6}, .event = 507, .detail = "河边的芦苇丛里踩出了一条小路，往南涉水通到河心的石台。"},
    Square{.at = {12, 15, 6}, .event = 607, .detail = "河心的一块大石台，南边靠着山石，东西两面都是湍急的河水。"},
    Square{.at = {23, 17, 6}, .detail = "北岸是一片草地。西边的黑松林黑沉沉的，北边望得见剑冢的矮墙，东北边的山头上立着锁妖塔。"},
    Square{.at = {24, 19, 6}, .event = 8},
    Square{.at = {15, 17, 6}, .event = 3},
    Square{.at = {18, 19, 6}, .event = 3},
    Square{.at = {27, 18, 6}, .event = 3},
    Square{.at = {19, 17, 6}, .event = 7},
    Square{.at = {28, 17, 6}, .event = 7},
    // ---- the dark pines at the foot of the back hill
    Square{.at = {12, 19, 6}, .detail = "黑松林里不见天日，松针上挂着蛛网。"},
    Square{.at = {9, 20, 6}, .event = 2},
    Square{.at = {4, 19, 6}, .event = 1},
    Square{.at = {4, 18, 6}, .event = 2},
    Square{.at = {6, 18, 6}, .event = 302},
    Square{.at = {7, 19, 6}, .event = 603},
    Square{.at = {4, 21, 6}, .event = 502, .detail = "一棵老松上缠着粗如儿臂的青藤。", .needs = {.progress_3 = 1}},
    Square{.at = {3, 17, 6}, .event = 606, .detail = "黑松林的最深处，几棵古松东倒西歪地伏在地上。"},
    Square{.at = {8, 21, 6}, .area_code = 220, .detail = "山脚下垂着一条藤索，往上通到山坡。"},
    // ---- the copse south of the pool
    Square{.at = {15, 20, 6}, .event = 4},
    Square{.at = {17, 22, 6}, .event = 5},
    Square{.at = {14, 22, 6}, .event = 304},
    Square{.at = {16, 24, 6}, .needs = {.progress_2 = 9}},
    Square{.at = {16, 25, 6}, .needs = {.progress_2 = 9}},
    // ---- the deep pool under the cliff
    Square{.at = {14, 26, 6}, .detail = "四面都是刀削般的绝壁，潭水黑得像墨。"},
    Square{.at = {16, 26, 6}, .event = 610, .detail = "潭心深处隐隐透出一线青光。"},
    // ---- the sword mound
    Square{.at = {22, 20, 6}, .needs = {.progress_2 = 2, .progress_4 = 3}},
    Square{.at = {22, 21, 6}, .event = 503, .needs = {.progress_2 = 2, .progress_4 = 3}},
    Square{.at = {21, 21, 6}, .event = 4},
    Square{.at = {22, 22, 6}, .name = "冢门", .event = 505, .detail = "矮墙的门里，四根石柱围着当中的土冢。"},
    Square{.at = {21, 25, 6}, .event = 504, .detail = "探身看去，石柱朝外的一面刻着三道横纹，从上往下：整、整、整。"},
    Square{.at = {21, 23, 6}, .event = 504, .detail = "探身看去，石柱朝外的一面刻着三道横纹，从上往下：断、断、断。"},
    Square{.at = {23, 23, 6}, .event = 504, .detail = "探身看去，石柱朝外的一面刻着三道横纹，从上往下：整、整、断。"},
    Square{.at = {23, 25, 6}, .event = 504, .detail = "探身看去，石柱朝外的一面刻着三道横纹，从上往下：整、断、断。"},
    Square{.at = {22, 24, 6}, .needs = {.progress_7 = 1}},
    Square{.at = {22, 24, 5}, .needs = {.progress_7 = 1}},
    // ---- the tower hill and the tower's ground floor
    Square{.at = {28, 24, 6}, .event = 7},
    Square{.at = {27, 24, 6}, .detail = "锁妖塔就在眼前，八角八层，塔身上缠着一缕缕黄雾。"},
    Square{.at = {27, 25, 6}, .needs = {.progress_4 = 4, .progress_6 = 1}},
    Square{.at = {27, 26, 6}, .needs = {.progress_4 = 4, .progress_6 = 1}},
    Square{.at = {28, 28, 6}, .area_code = 2121, .detail = "塔角有石阶。"},
    // ---- the back hill: slopes, plateau, the hut, the caves, the summit and the cliff
    Square{.at = {8, 21, 7}, .area_code = 210, .detail = "一条藤索垂到山脚下。"},
    Square{.at = {5, 22, 7}, .event = 4},
    Square{.at = {11, 23, 7}, .event = 6},
    Square{.at = {9, 13, 7}, .area_code = 210, .detail = "一条藤索垂到崖下。", .needs = {.progress_1 = 2}},
    Square{.at = {9, 14, 7}, .detail = "崖顶上风很大。北边一块巨石探出崖外，悬在河面上空，石顶隐约有一点金光。"},
    Square{.at = {9, 15, 7}, .event = 701},
    Square{.at = {16, 10, 7}, .detail = "裴奕风的卧房，墙上挂着一张弓，床铺收拾得干干净净。"},
    Square{.at = {16, 9, 7}, .event = 201},
    Square{.at = {20, 10, 7}, .event = 202},
    Square{.at = {4, 29, 8}, .event = 601, .detail = "茅庵门前摆着一张石凳。"},
    Square{.at = {3, 29, 8}, .event = 407},
    Square{.at = {8, 29, 8}, .event = 408},
    Square{.at = {10, 27, 8}, .event = 602, .detail = "山石上留着几道深深的爪痕。"},
    Square{.at = {6, 26, 8}, .event = 5},
    Square{.at = {9, 25, 8}, .event = 6},
    Square{.at = {5, 25, 8}, .event = 303},
    Square{.at = {4, 27, 9}, .event = 6},
    Square{.at = {8, 25, 9}, .event = 6},
    Square{.at = {11, 28, 9}, .event = 604, .detail = "洞口腥风扑面，石板上散着几根黑色的虎毛。"},
    Square{.at = {11, 29, 9}, .event = 703, .detail = "洞外的山坡上，草被踩倒了一片，像是有人在这里歇过脚。", .needs = {.progress_3 = 4}},
    Square{.at = {11, 30, 9}, .event = 412, .detail = "洞壁上刻着一招一式的剑法，刻痕里落满了灰。"},
    Square{.at = {6, 27, 10}, .event = 5},
    Square{.at = {9, 29, 10}, .event = 5},
    Square{.at = {8, 28, 10}, .event = 608, .detail = "山坡被烧得一片焦黑，脚下的石头还烫着。"},
    Square{.at = {10, 30, 10}, .event = 306},
    Square{.at = {8, 28, 11}, .detail = "站在峰顶，四面群山尽收眼底。东边的山崖下，是一汪深不见底的潭水。"},
    Square{.at = {9, 27, 12}, .event = 508},
    Square{.at = {9, 28, 12}, .event = 508},
    Square{.at = {9, 29, 12}, .event = 508},
    Square{.at = {10, 27, 12}, .event = 508},
    Square{.at = {10, 28, 12}, .detail = "东边就是崖边，崖下云雾翻滚，深不见底。"},
    Square{.at = {11, 28, 12}, .event = 509},
    // ---- the tower's floors, from 艮 up to 乾, and the spire
    Square{.at = {28, 28, 7}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {26, 28, 7}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {27, 28, 7}, .event = 1},
    Square{.at = {26, 28, 8}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {26, 26, 8}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {26, 27, 8}, .event = 2},
    Square{.at = {26, 26, 9}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {28, 26, 9}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {27, 26, 9}, .event = 1},
    Square{.at = {28, 26, 10}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {28, 28, 10}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {28, 27, 10}, .event = 2},
    Square{.at = {26, 27, 10}, .name = "丹匣", .block = 2, .event = 413},
    Square{.at = {28, 28, 11}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {26, 28, 11}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {27, 28, 11}, .event = 1},
    Square{.at = {27, 26, 11}, .event = 415, .detail = "塔壁上刻着一首剑诀，字字透着剑气。"},
    Square{.at = {26, 28, 12}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {26, 26, 12}, .area_code = 2121, .detail = "塔角有石阶。"},
    Square{.at = {26, 27, 12}, .event = 2},
    Square{.at = {28, 27, 12}, .name = "石匣", .block = 2, .event = 414},
    Square{.at = {26, 26, 13}, .area_code = 2111, .detail = "塔角有石阶。"},
    Square{.at = {27, 27, 13}, .area_code = 2121, .event = 609, .detail = "塔心立着一根石柱，一道石阶从柱边盘上塔尖。"},
    Square{.at = {27, 27, 14}, .event = 1000, .detail = "塔尖上有一个空空的剑孔。", .needs = {.progress_3 = 9}},
};
// clang-format on

constexpr ChapterMap chapter_map{3, legend, levels, squares};

} // namespace

const ChapterMap& map() {
    return chapter_map;
}

void load_map(Game& game) {
    draw_levels(game.state, chapter_map);
}

} // namespace lanyu::chapter3
