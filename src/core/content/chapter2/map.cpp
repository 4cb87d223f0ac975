// Chapter 2's map: the capital 京都 and the valleys south of it, level by level.
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter2 {

namespace {

// Music zones: 0 the open country, 1 the madman's den, the kennels and the ravine,
// 2 the general's residence, 3 the capital's streets and houses.
// clang-format off
// glyph  name          block  area   detail
constexpr std::array legend{
    // The capital.
    SquareKind{'=', "城墙",       1, 3000},
    SquareKind{'G', "南城门",     0, 3000},
    SquareKind{'j', "城墙夹道",   0, 3000},
    SquareKind{'1', "京一街",     0, 3000},
    SquareKind{'2', "京二街",     0, 3000},
    SquareKind{'3', "京三街",     0, 3000},
    SquareKind{'S', "南大街",     0, 3000},
    SquareKind{'N', "北大街",     0, 3000},
    SquareKind{'c', "京都城中心", 0, 3000},
    SquareKind{'a', "小巷",       0, 3000},
    SquareKind{'h', "民宅",       0, 3001},
    SquareKind{'u', "民宅",       0, 3121, "屋角有楼梯。"},
    SquareKind{'J', "二楼卧房",   0, 3111, "屋角有楼梯。"},
    SquareKind{'|', "墙壁",       1, 3001},
    SquareKind{'k', "木柜",       2, 3001},
    SquareKind{'$', "钱柜",       2, 3001},
    SquareKind{'C', "橱柜",       2, 3001},
    SquareKind{'R', "储藏室",     2, 3001},
    SquareKind{'U', "告示牌",     2, 3000},
    SquareKind{'Y', "院子",       0, 3001},
    SquareKind{'y', "药铺",       0, 3001},
    SquareKind{'M', "药店",       2, 3001},
    SquareKind{'w', "兵器铺",     0, 3001},
    SquareKind{'W', "兵器店",     2, 3001},
    SquareKind{'d', "盾牌铺",     0, 3001},
    SquareKind{'D', "盾牌店",     2, 3001},
    SquareKind{'I', "客店",       0, 3121, "屋角有楼梯。"},
    SquareKind{'i', "客店",       0, 3001},
    SquareKind{'E', "客店二楼",   0, 3101},
    SquareKind{'+', "医院",       0, 3001},
    SquareKind{'q', "茶楼",       0, 3121, "楼梯通往二楼。"},
    SquareKind{'t', "茶楼",       0, 3001},
    SquareKind{'Q', "茶楼二楼",   0, 3101},
    SquareKind{'x', "私塾",       0, 3001},
    SquareKind{'Z', "字贴",       2, 3001},
    SquareKind{'#', "城墙顶",     0, 3000},
    // The general's residence.
    SquareKind{'F', "府墙",       1, 2000},
    SquareKind{'O', "府门",       0, 2000},
    SquareKind{'e', "前院",       0, 2000},
    SquareKind{'H', "大堂",       0, 2001},
    SquareKind{'B', "书房",       0, 2001},
    SquareKind{'o', "月洞门",     0, 2000},
    SquareKind{'g', "花园",       0, 2000},
    SquareKind{'V', "仓库",       2, 2001},
    // The country south of the walls.
    SquareKind{'~', "河水",       1, 0},
    SquareKind{'b', "吊桥",       0, 0},
    SquareKind{',', "平地",       0, 0},
    SquareKind{'-', "村路",       0, 0},
    SquareKind{'v', "山谷",       0, 0},
    SquareKind{'m', "山谷口",     0, 0},
    SquareKind{'A', "山石",       1, 0},
    SquareKind{'T', "树林",       1, 0},
    SquareKind{'/', "山坡",       0, 0},
    SquareKind{'f', "峰顶",       0, 220, "峰顶上长着一棵老松，树梢上挂着个乌鸦窝。"},
    SquareKind{'s', "树顶",       0, 210},
    SquareKind{'%', "大树",       2, 0},
    SquareKind{'*', "草丛",       2, 0},
    SquareKind{'n', "茶棚",       0, 0},
    SquareKind{'l', "床铺",       2, 1},
    SquareKind{'P', "路牌",       2, 0},
    SquareKind{'0', "民宅",       0, 1},
    SquareKind{'9', "墙壁",       1, 1},
    // The madman's den, his kennels and the ravine east of the road.
    SquareKind{'z', "地道",       0, 1000},
    SquareKind{'r', "丹房",       0, 1001},
    SquareKind{'X', "石匣",       2, 1001},
    SquareKind{'&', "丹匣",       2, 1001},
    SquareKind{'K', "犬舍",       0, 1000},
    SquareKind{'_', "石台",       0, 1000},
    SquareKind{'@', "谷底",       0, 1000},
    SquareKind{'L', "树洞",       2, 0},
};

// Each drawing: north at the top; its bottom-left character is the square (west, south).
constexpr std::array levels{
    // Deep in the ravine east of the road: the bottom, where the shape-shifting pill lies.
    Level{.z = 4, .west = 13, .south = 11, .drawing = R"(
@
)"},
    // The ledge halfway down the ravine, where the rope ends.
    Level{.z = 5, .west = 12, .south = 10, .drawing = R"(
_
_
_
)"},
    // The ground. In the north the capital inside its walls: the general's residence behind
    // its own wall at the top, the three streets 京三街, 京二街 and 京一街 crossing the avenue
    // (北大街 and 南大街) that runs from the residence's gate down to the south gate, the
    // houses, shops, the tea house and the school between them. Outside the moat the plain
    // with the village, the west valley with the madman's den and his kennels, the pass, and
    // south of it the valleys: the west hill, the road with the tea stall, and the east
    // valley with its ravine (the gap in the drawing).
    Level{.z = 6, .west = 3, .south = 3, .drawing = R"(
==============
=khaFgggFBBBF=
=ChaFgggoHHHF=
=||aFgggFHHHF=
=khaFFFFeeeVF=
=hhaFFFFFOFFF=
=333333333333=
=hh|hh|hhNwwW=
=hh|hC|hhNwww=
=aaaaaaaaN|||=
=xxxZ|hkhNddD=
=||||||||N|||=
=qtttt|hhN|||=
=ttttt|hhN+++=
=22222222c222=
=hh|hh|hUSyyM=
=hk|h$|hhSyyy=
=aaaaaaaaS|||=
=hh|uh|hhSh|h=
=||||||||S|||=
=Iii|hh|hS|hh=
=iii|hk|hS|hh=
=111111111111=
=hh|YYY|hS|hh=
=Ck|YYY|hS|$h=
=||||||||S|||=
=hk|hR|hhS|hh=
=jjjjjjjjSjjj=
=========G====
~~~~~~~~~b~~~~
AArAT,,,,-,,,,
AXr&T,,,,-9009
AAzAT,,,,-90k9
TvvvT,,,,-,99,
Tvvvm-----,,P,
TvvvT-,,,,9009
KKvvT-,,,,90$9
KKvvT-,,,,,99,
AAAAAmAAAAAAAA
AAAAAmAAAAAAAA
AAAAT-TLvvvvAA
AAAAT-TvvvvvAA
AAAAT-TvvvvvvA
AAAAT-TvvvvvvA
AAAAT-TTvv..vA
AAAAT-vvvv..vA
AAAAT-TTvv..vA
AAAA/-TTvv..vA
AAAAT-TTvv..vA
TTTTT-TTvvvvvA
TTTTT-TTvvvvTA
T,,,,-,,,,TTTA
T,,,,nl,,,TTTA
TT,,,-P,,,,TTA
TTT,,-,,,,TTTA
TTTTT-TTTTTTTA
)"},
    // The inn's rooms upstairs.
    Level{.z = 7, .west = 4, .south = 38, .drawing = R"(
EEE
)"},
    // The upstairs room of a house on the back lane.
    Level{.z = 7, .west = 7, .south = 40, .drawing = R"(
Jk
)"},
    // The tea house's upper floor, hung with lanterns.
    Level{.z = 7, .west = 4, .south = 46, .drawing = R"(
QQQQ
)"},
    // The top of the south wall, the gate tower in its middle, and the stair up to it.
    Level{.z = 7, .west = 3, .south = 30, .drawing = R"(
..........#...
##############
)"},
    // The west hill's first plateau, with the top of the rope and the bee tree.
    Level{.z = 7, .west = 3, .south = 10, .drawing = R"(
////.
*///.
////.
////.
%///.
/////
////.
)"},
    // The hill's last slope below the peak.
    Level{.z = 8, .west = 4, .south = 14, .drawing = R"(
//
/.
)"},
    // The peak, and the top of the old pine that grows on it.
    Level{.z = 9, .west = 4, .south = 16, .drawing = R"(
f
)"},
    Level{.z = 10, .west = 4, .south = 16, .drawing = R"(
s
)"},
};

// Squares that carry more than their glyph: events, details, gates. A gate stands two
// squares deep, or has walls beyond it, so that no leap over its first square lands past it.
constexpr std::array squares{
    // The general's residence.
    Square{.at = {13, 57, 6}, .event = 1000, .detail = "四壁挂满了兵书和地图，将军就在这里等你。", .needs = {.progress_3 = 6}},
    Square{.at = {12, 56, 6}, .event = 814, .detail = "大堂正中摆着将军的帅案，西边的月洞门通往后花园。"},
    Square{.at = {10, 56, 6}, .event = 606, .detail = "花园里假山叠翠，池水幽幽，一阵夜风吹得竹影乱晃。"},
    Square{.at = {12, 55, 6}, .event = 113, .detail = "大堂里灯火通明，两排酒席已经摆好。"},
    Square{.at = {14, 54, 6}, .event = 420},
    Square{.at = {13, 54, 6}, .detail = "前院东头是府里的仓库，门口站着一个亲兵。"},
    Square{.at = {12, 54, 6}, .detail = "前院里站着两排亲兵，个个腰挎长刀。"},
    Square{.at = {12, 53, 6}, .event = 112, .detail = "将军府的大门朱漆铜钉，门前蹲着两尊石狮子。", .needs = {.progress_3 = 5, .progress_5 = 2}},
    Square{.at = {12, 54, 6}, .needs = {.progress_3 = 5, .progress_5 = 2}},
    // Houses and shops, north to south.
    Square{.at = {5, 57, 6}, .detail = "屋里住着一位老裁缝，正眯着眼睛穿针。"},
    Square{.at = {5, 54, 6}, .detail = "这家人上街看热闹去了，屋里只有一只花猫在打盹。"},
    Square{.at = {10, 52, 6}, .event = 810, .detail = "路南有户人家，柴门半掩，门框上贴着一副对联。"},
    Square{.at = {7, 51, 6}, .detail = "一个绣娘坐在窗下绣花，头也不抬：“客官找谁？”"},
    Square{.at = {10, 51, 6}, .detail = "屋里四壁空空，只有一张书桌，桌上堆着旧书。"},
    Square{.at = {10, 50, 6}, .event = 811, .detail = "屋里的小床上，秀才的小女儿正抱着布偶睡得香甜。", .needs = {.progress_4 = 1}},
    Square{.at = {13, 51, 6}, .detail = "兵器铺的铁匠正在磨一把长剑：“上好的兵刃，识货的客官看看？”"},
    Square{.at = {7, 49, 6}, .detail = "小巷里飘来一阵读书声。"},
    Square{.at = {5, 48, 6}, .event = 809, .detail = "私塾里摆着几张矮桌，孔先生正领着孩子们念书。", .needs = {.progress_3 = 2}},
    Square{.at = {9, 48, 6}, .detail = "一位老太太坐在门口择菜，见人就问：“将军府的寿宴，你去不去？”"},
    Square{.at = {13, 48, 6}, .detail = "盾牌铺的墙上挂满了盾牌，掌柜正拿油布擦拭一面金盾。"},
    Square{.at = {4, 46, 6}, .event = 602},
    Square{.at = {6, 45, 6}, .detail = "茶楼里坐满了喝茶听书的客人，说书先生正讲到“杀手BS夜闯兵部”。"},
    Square{.at = {10, 45, 6}, .detail = "卖糖人的老汉在屋檐下熬糖，一群孩子围着看。"},
    Square{.at = {14, 45, 6}, .event = 202, .detail = "医院的钱大夫捋着胡子：“同伴若是倒下了，老夫可以救治，诊金八十。”"},
    Square{.at = {12, 44, 6}, .event = 105, .detail = "城中心人来人往，西南角的告示牌前围着一群人。"},
    Square{.at = {13, 43, 6}, .detail = "药铺掌柜正在柜台后面称药：“金疮药、养生丹、天命丹，样样都有。”"},
    Square{.at = {4, 42, 6}, .detail = "屋里的老两口在吵架，一个说要去看寿宴的烟火，一个说什么也不许去。"},
    Square{.at = {7, 42, 6}, .detail = "这户人家的主人是个更夫，白天睡觉，鼾声如雷。"},
    Square{.at = {7, 41, 6}, .event = 601, .detail = "小巷又窄又暗，两边都是人家的后墙。"},
    Square{.at = {7, 40, 6}, .detail = "一个读书人的家，屋角有楼梯通往楼上的卧房。"},
    Square{.at = {13, 40, 6}, .detail = "一个卖炭的汉子蹲在门口，对着一筐炭发愁。"},
    Square{.at = {5, 37, 6}, .detail = "客店掌柜笑脸相迎：“客官住店吗？楼上的客房，每位十枚金币。”"},
    Square{.at = {8, 38, 6}, .detail = "一个老兵坐在屋里擦他的旧盔甲，嘴里哼着军歌。"},
    Square{.at = {14, 38, 6}, .detail = "屋里的小媳妇正在烙饼，香气飘了满屋。"},
    Square{.at = {8, 35, 6}, .event = 807, .detail = "院角有一口大水缸，缸身裂了一道口子，水流了一地。"},
    Square{.at = {4, 35, 6}, .detail = "屋里住着一个泥瓦匠，满手都是泥巴。"},
    Square{.at = {14, 35, 6}, .detail = "一个小男孩扒着门框问：“你见过将军吗？他是不是有三头六臂？”"},
    Square{.at = {4, 31, 6}, .event = 5, .detail = "夹道尽头又黑又静，听说夜里常有歹人出没。"},
    Square{.at = {6, 31, 6}, .event = 303},
    Square{.at = {13, 31, 6}, .area_code = 3121, .detail = "墙根有石阶通往城墙顶。"},
    Square{.at = {12, 30, 6}, .event = 104, .detail = "城门洞里站着几个持枪的兵丁，盘问着进出的行人。"},
    // Treasures, notes and shops.
    Square{.at = {4, 56, 6}, .event = 401},
    Square{.at = {4, 54, 6}, .event = 402},
    Square{.at = {15, 51, 6}, .event = 102},
    Square{.at = {8, 50, 6}, .event = 403},
    Square{.at = {7, 48, 6}, .event = 3},
    Square{.at = {10, 48, 6}, .event = 404},
    Square{.at = {15, 48, 6}, .event = 103},
    Square{.at = {11, 43, 6}, .event = 2},
    Square{.at = {15, 43, 6}, .event = 101},
    Square{.at = {5, 42, 6}, .event = 405},
    Square{.at = {8, 42, 6}, .event = 406},
    Square{.at = {9, 37, 6}, .event = 407},
    Square{.at = {4, 34, 6}, .event = 408},
    Square{.at = {5, 34, 6}, .event = 409},
    Square{.at = {4, 57, 6}, .event = 418},
    Square{.at = {14, 34, 6}, .event = 410},
    Square{.at = {5, 32, 6}, .event = 414},
    Square{.at = {8, 32, 6}, .event = 413},
    Square{.at = {4, 27, 6}, .event = 502},
    Square{.at = {6, 27, 6}, .event = 415},
    Square{.at = {15, 26, 6}, .event = 416},
    Square{.at = {15, 24, 6}, .event = 4},
    Square{.at = {15, 22, 6}, .event = 417},
    // Outside the walls: the plain, the village and the west valley.
    Square{.at = {12, 29, 6}, .detail = "护城河上架着一座吊桥，桥那头便是京都城的南城门。"},
    Square{.at = {5, 28, 6}, .detail = "丹房深处堆满了药渣，墙上挂着一串串狗项圈。"},
    Square{.at = {5, 27, 6}, .event = 603, .detail = "丹房里炉火熊熊，西边放着一只石匣，东边放着一只丹匣。", .needs = {.progress_5 = 1}},
    Square{.at = {9, 27, 6}, .event = 3},
    Square{.at = {14, 27, 6}, .detail = "一个老农坐在门口搓麻绳：“夜里千万别往西谷去，那边的狗会吃人！”"},
    Square{.at = {5, 26, 6}, .detail = "地道又低又窄，弯着腰才能通过。", .needs = {.progress_5 = 1}},
    Square{.at = {10, 26, 6}, .event = 4},
    Square{.at = {5, 25, 6}, .detail = "山壁上有个黑洞洞的地道口，两个剑客抱着剑守在洞口，只放自己人进去。"},
    Square{.at = {4, 24, 6}, .event = 304},
    Square{.at = {4, 23, 6}, .event = 6},
    Square{.at = {5, 23, 6}, .event = 5},
    Square{.at = {4, 25, 6}, .event = 7},
    Square{.at = {7, 24, 6}, .detail = "西边便是西谷，入夜常能听见谷里传出犬吠声。"},

    Square{.at = {14, 23, 6}, .detail = "屋里的猎户正在修补一张破网：“西谷的狗，连老虎都怕。”"},
    Square{.at = {4, 22, 6}, .event = 604, .detail = "犬舍里臭气熏天，地上满是爪印和抓痕。", .needs = {.progress_5 = 2}},
    Square{.at = {3, 22, 6}, .needs = {.progress_5 = 2}},
    Square{.at = {10, 22, 6}, .event = 1},
    Square{.at = {3, 21, 6}, .event = 605, .detail = "犬舍深处有一口大铁锅，锅底下的柴火还在冒烟。", .needs = {.progress_5 = 2}},
    Square{.at = {4, 21, 6}, .needs = {.progress_5 = 2}},
    Square{.at = {6, 21, 6}, .event = 6},
    Square{.at = {12, 21, 6}, .event = 2},
    Square{.at = {8, 20, 6}, .needs = {.progress_1 = 3}},
    Square{.at = {8, 21, 6}, .needs = {.progress_1 = 3}},
    Square{.at = {8, 19, 6}, .event = 803, .detail = "两边山石夹峙，只容一人通过。"},
    // South of the pass: the valleys.
    Square{.at = {10, 18, 6}, .event = 419},
    Square{.at = {11, 17, 6}, .event = 2},
    Square{.at = {8, 16, 6}, .event = 1},
    Square{.at = {14, 16, 6}, .event = 2},
    Square{.at = {13, 15, 6}, .detail = "南边的深谷黑黢黢的，一眼望不到底。"},
    Square{.at = {9, 13, 6}, .detail = "林间有条小路，通往东边的山谷。"},
    Square{.at = {15, 13, 6}, .event = 302},
    Square{.at = {12, 12, 6}, .area_code = 210, .detail = "崖边钉着一根木桩，拴着一条藤索，垂进深谷里。"},
    Square{.at = {7, 11, 6}, .area_code = 220, .detail = "山坡边有条藤索。"},
    Square{.at = {11, 11, 6}, .event = 2},
    Square{.at = {8, 10, 6}, .event = 1},
    Square{.at = {15, 9, 6}, .event = 1},
    Square{.at = {8, 6, 6}, .event = 102, .detail = "路边搭着个茶棚，石老汉一边烧水，一边招呼过路的客人。"},
    Square{.at = {9, 6, 6}, .event = 203},
    Square{.at = {9, 5, 6}, .event = 1},
    Square{.at = {5, 5, 6}, .event = 1},
    Square{.at = {11, 4, 6}, .event = 1},
    Square{.at = {8, 3, 6}, .detail = "南来的大路到这里进了山，一直通往北边的京都。"},
    // Upstairs, the wall top and the west hill.
    Square{.at = {8, 40, 7}, .event = 411},
    Square{.at = {7, 46, 7}, .event = 808, .detail = "二楼挂满了花灯，每盏灯下都垂着一张谜条。", .needs = {.progress_3 = 1}},
    Square{.at = {4, 46, 7}, .area_code = 3111, .detail = "楼梯通往楼下。"},
    Square{.at = {6, 38, 7}, .event = 201, .detail = "客房里干干净净，床上铺着新晒的被褥。"},
    Square{.at = {4, 38, 7}, .area_code = 3111, .detail = "屋角有楼梯。"},
    Square{.at = {13, 31, 7}, .area_code = 3111, .detail = "石阶通往城下。"},
    Square{.at = {12, 30, 7}, .name = "城楼", .event = 806, .detail = "城楼上竖着一根高高的旗杆，旗杆顶上雾气缭绕。"},
    Square{.at = {3, 15, 7}, .event = 412},
    Square{.at = {6, 15, 7}, .event = 4},
    Square{.at = {4, 14, 7}, .event = 2},
    Square{.at = {4, 13, 7}, .detail = "北面的山坡又高出一截。"},
    Square{.at = {3, 12, 7}, .event = 301},
    Square{.at = {5, 12, 7}, .event = 2},
    Square{.at = {7, 11, 7}, .area_code = 210, .detail = "山坡边有条藤索。"},
    Square{.at = {5, 10, 7}, .event = 4},
    Square{.at = {4, 15, 8}, .detail = "再往北便是峰顶，山风吹得人站不稳。"},
    Square{.at = {4, 16, 10}, .event = 501, .detail = "树梢在风里摇来晃去，乌鸦窝就搭在最高的枝杈间。"},
    // The ravine.
    Square{.at = {12, 12, 5}, .area_code = 1220, .detail = "藤索从崖顶垂下来，正好垂到这块石台上。"},
    Square{.at = {12, 11, 5}, .detail = "石台往东便是深谷，谷底隐约有什么东西在发光。"},
    Square{.at = {13, 11, 4}, .event = 711, .detail = "谷底阴冷潮湿，碎石间卧着一只落满苔藓的丹匣。西边的石台就在头顶，纵身一跳便上得去。"},
};
// clang-format on

constexpr ChapterMap chapter_map{2, legend, levels, squares};

} // namespace

const ChapterMap& map() {
    return chapter_map;
}

void load_map(Game& game) {
    draw_levels(game.state, chapter_map);
}

} // namespace lanyu::chapter2
