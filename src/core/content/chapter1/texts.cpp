// Chapter 1's texts: the prologue, the two scenes, the notes, the events' pages and the
// ending. They are joined with the hero's name and forms of address when the chapter loads.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter1 {

namespace {

// The first page joins LANYU_VERSION to its neighbours by adjacent-literal concatenation, so that
// macro must expand to a string literal. Only the last page names the hero; it ends with the keys
// for walking and for putting 长拳 on the u key.
void write_prologue(GameState& state, const Voice& v) {
    write_pages(state.dialogue_texts[1],
                {"岚域（" LANYU_VERSION
                 ")\r\n\r\n一卷用文字写成的江湖\r\n——岚域制作组 谨制\r\n（回车翻页，Esc合上书页）",
                 "第一章\r\n魔法师的诅咒",
                 "北山脚下有座小城，名叫格士塔，城东北角立着一座古石塔。半年前，一个紫袍外乡人"
                 "自称巴菲迪，赶走了守塔的老人，自己住进了塔里。",
                 "从此每到夜半，塔顶便亮起一团紫光，城里的孩子一个接一个睡过去，再也叫不醒。"
                 "昨天夜里，隔壁王大婶家的小石头也睡过去了。",
                 v.hero + "住在城西南角，这一夜翻来覆去睡不着：屋顶上望得见那座塔。\r\n"
                          "（e、c、s、f走路，w、x上下楼，d察看面前的东西。出城前先按F3，"
                          "选中长拳按Alt+J，把它激发到u键上。）"});
}

// Scenes 2 and 3 fill dialogue_texts[2] and [3], beside the prologue in slot 1. Both mix the name
// (v.hero) with the casual form of address (v.casual).
void write_scenes(GameState& state, const Voice& v) {
    // Scene 2: the old gatekeeper at the north gate.
    write_pages(state.dialogue_texts[2],
                {"北城门下，守门的老兵老周正靠着门洞打盹，听见脚步声，一下子睁开了眼。\r\n\r\n"
                 "“是" +
                     v.hero + "啊。这么早就要出城？”",
                 "“城外可不太平。自打那个紫袍子住进了塔，林子里的狼比往年凶了一倍，"
                 "路上还多了些剪径的毛贼。”",
                 v.hero + "问起那位守塔老人。老周叹了口气：“他叫什么，城里竟没人记得了。"
                          "如今他在西北的山谷里搭了间茅屋，疯疯癫癫，谁走近就跟谁拼命。”",
                 "“不过，”老周压低了声音，“要说谁最清楚那座塔，还真就是他。出城往西，"
                 "顺着林中小路往北走，山谷口那棵老松底下就是。”",
                 // The old man is the first story fight, and it cannot be fled.
                 "“" + v.casual + "，”老周拍拍" + v.hero +
                     "的肩膀，“那老头一杖扫倒一头牛，先在大路上练练手再去。受了伤就回城，"
                     "客店二楼睡一宿。”\r\n（练到5级再去找无名老者。）"});
    // Scene 3: trying the bow on the stone in the valley.
    write_pages(
        state.dialogue_texts[3],
        {"老人领着" + v.hero + "来到谷中一块平整的石台上，指着百步外的一棵枯松：“试试这张弓。”",
         v.hero + "张弓搭箭，只觉得弓身沉得出奇，手臂直发颤。一箭射出，嗖的一声，"
                  "箭却偏出三尺，钉进了岩缝里。",
         "老人却点了点头：“这弓认主，肯让你拉开，已经不易。可你记住——凡铁箭头碰上妖晶的结界，"
         "只会折断。造这张弓的人留过话：要破妖法，须用北山恶龙巢中的蛋白石做箭头。”",
         "“那恶龙盘踞在北山之巅的山崖上，山崖终年罩着龙雾，常人找不到上去的路。"
         "只有我们妖族的人，才闻得出龙雾里的路径……小比那孩子就行。所以，先去湖心救出小比。”",
         "“还有，塔门锁着，钥匙是一把黄铜钥匙，当年我托给了城里铃记当铺的铃掌柜收着。”"
         "老人把弓递到" +
             v.hero + "手里，“老夫被咒了半年，身子骨还得缓些日子。去吧，" + v.casual + "。”"});
}

void write_notes(GameState& state) {
    write_pages(state.sign_texts[1],
                {"告示\r\n近来城中孩童入睡不醒者已有十余家。凡能查明祸根、解此大患者，"
                 "本城主以镇城之宝银盾相赠！\r\n——格士塔城主",
                 "告示底下，有人用炭笔歪歪扭扭地添了一行字：“都是塔里那个紫袍妖人干的！”"
                 "又被谁用手抹去了一半。"});
    write_pages(
        state.sign_texts[2],
        {"路牌\r\n\r\n西：林中小路，北通山谷\r\n东：湖边，湖心有石台\r\n北：北山，山坡边有藤索可攀",
         "路牌背面刻着一行小字：\r\n“林中有狼，路上有贼，行人结伴，日落莫行。”"});
    write_pages(
        state.sign_texts[3],
        {"铃记当铺告白\r\n\r\n本号掌柜铃某，老母病卧在床，郎中言唯北山山洞中所生之野参果可救。",
         "哪位好汉能采得野参果，铃某愿打开本号保险柜，柜中之物任凭取用，决不食言。\r\n\r\n"
         "——铃记当铺 铃某 拜上",
         "（听说北山山脚的山坡上，有条藤索垂进一道山缝里。）"});
}

// Rows 1 to 4 of story_table follow the story events of events.cpp, which fire in turn as
// progress_2 reaches 0 to 3. Each row gets three page sets, fire, wait and done; the fire pages
// carry the scene itself, and the other two are short lines.
void write_story_events(GameState& state, const Voice& v) {
    StoryDef& roof = state.story_table[1];
    write_pages(
        roof.fire_pages,
        {"夜色如墨。" + v.hero +
             "坐在屋脊上，远远望着城东北角那座黑黢黢的石塔。"
             "塔顶忽然亮起一团紫光，一明一灭，像一只不怀好意的眼睛。",
         "一阵冷风掠过屋顶，塔里仿佛传来低沉的钟声，一声，两声，三声。"
         "不知哪户人家的窗后，响起了妇人压抑的哭声——又有一个孩子睡过去了。",
         v.hero + "攥紧了拳头：“巴菲迪……我非弄明白你在塔里搞什么鬼不可！”",
         "东方渐渐发白，北城门开启的吱呀声远远传来。听说被赶出塔的守塔老人，"
         "就住在城外西北的山谷里。要问那座塔的事，只能从他问起了。",
         "（北城门天亮就开了。出城之前，不妨去广场看看告示，再到兵器铺、盾牌铺和药铺备些东西。"
         "橱柜里也许还有几个钱。）"});
    write_pages(roof.wait_pages, {"屋顶上风很大，" + v.hero + "望了一会儿那座塔，又爬回了卧房。"});
    write_pages(roof.done_pages, {"屋顶上风很大。城东北角的石塔静静立着，" + v.hero +
                                  "看了它一会儿，心里更坚定了。"});

    StoryDef& lake = state.story_table[2];
    write_pages(lake.fire_pages,
                {"湖风带着水腥味扑面而来。一道窄窄的跳板从岸边伸向湖心，尽头是一块孤零零的石台。",
                 "石台上隐约有一只铁笼，笼里缩着一个小小的身影。" + v.hero +
                     "正要细看，那身影忽然扑到笼边，喊了起来：“喂——！岸上的！是我爷爷叫你来的吗？”",
                 "是个小姑娘的声音，脆生生的，一点也不害怕。" + v.hero +
                     "还没来得及答话，石台下的湖水忽然咕嘟咕嘟冒起了泡，一股腥臭随风飘了过来。",
                 "“小心！”小姑娘尖声叫道，“那只癞蛤蟆精就在水底下！它会喷毒的！”",
                 "（魔蟾能让人中毒。上石台之前，最好在药铺备些金疮药和避毒珠。）"});
    write_pages(lake.wait_pages, {"湖面上雾气沉沉，什么也看不清。" + v.hero +
                                  "站了一会儿，觉得身上发冷，还是回去吧。"});
    write_pages(lake.done_pages, {"跳板在脚下吱呀作响，湖水一下一下拍打着木桩。"});

    // Story event 3 is the one whose after-action makes 小比 join. Its last fire page tells the
    // player so, and how to climb and jump from then on.
    StoryDef& cage = state.story_table[3];
    write_pages(
        cage.fire_pages,
        {v.hero + "拿出金刚锯，对准铁笼的栏杆锯了下去。金刚锯削铁如泥，不一会儿，"
                  "两根铁栏便应声而断。",
         "笼里钻出一个扎着两根小辫的小姑娘，耳朵尖尖的，一双眼睛又黑又亮。她把" + v.hero +
             "从头到脚打量了一遍：“我叫小比！你就是爷爷说的那个人？看起来……也不怎么厉害嘛。”",
         v.hero + "哭笑不得，把老人的话说了一遍。小比一听爷爷醒了，高兴得在石台上直蹦："
                  "“那个坏蛋巴菲迪把我关了这么久，我要亲手揍他！”",
         "“你要去北山找恶龙的蛋白石？”小比拍拍胸口，“龙雾里的路，我闻得出来！带上我，"
         "我会放水箭，还会苍灵电，保证不拖你后腿！”",
         "就这样，小比成了" + v.hero +
             "的伙伴。\r\n\r\n（从此北山之巅的山崖上得去了。山坡边有藤索的地方，可以按w攀上去；"
             "高处的坡沿，可以按r向前上方跳。）"});
    // The wait pages point the player to the silver box that holds the saw.
    write_pages(
        cage.wait_pages,
        {"铁笼的栏杆又粗又硬，" + v.hero + "使劲掰了掰，纹丝不动。非得有件利器才能把它锯开。",
         "小比扒着笼子说：“坏蛋把锯子锁在银箱里啦！银箱的钥匙被爷爷偷出来藏起来了！”"});
    write_pages(cage.done_pages, {"石台上只剩下那只被锯开的空铁笼。"});

    StoryDef& top = state.story_table[4];
    write_pages(top.fire_pages,
                {"塔顶之上，一颗拳头大的紫色晶石悬在半空，四周流转着一层薄薄的光幕。"
                 "光幕里隐约映出一张张孩子熟睡的脸。",
                 v.hero + "取下魔弓，把蛋白石磨成的箭头搭上弓弦。这一次，弓身不再沉重，"
                          "仿佛和自己的心跳连在了一起。",
                 "弓开如满月。一箭射出，蛋白石的光芒像一道白虹贯穿光幕，正中妖晶！",
                 "妖晶发出一声尖利的碎响，化作漫天紫色的粉末，被晨风吹散了。塔下的城里，"
                 "一扇扇窗户亮了起来，孩子们的哭声、笑声，大人们的惊呼声，一齐涌了上来。",
                 "小比趴在塔顶的栏杆上，朝下面使劲挥手：“醒了！都醒了！”\r\n\r\n"
                 "（塔顶北侧可以望见整座格士塔城。）"});
    write_pages(top.wait_pages, {"塔顶的妖晶被一层光幕护着，刀剑碰上去只会弹开。"});
    write_pages(top.done_pages, {"塔顶上晨风习习，妖晶的碎末早已被吹散了。"});
}

// Battle events write into talk_table, not story_table. Rows 1 to 4 match battle events 1 to 4,
// which name formations 11 to 14; the pages read after those fights live in the formation rows
// that enemies.cpp writes.
void write_battle_events(GameState& state, const Voice& v) {
    StoryDef& old_man = state.talk_table[1];
    write_pages(old_man.fire_pages,
                {"山谷口的老松下，一个衣衫褴褛的老人盘膝而坐，白发披散，手里拄着一根乌木杖。",
                 v.hero + "刚要开口，老人猛地睁开双眼，眼里闪过一道青光："
                          "“又是塔里派来的小鬼？哼！老夫便是死，也不让你们再踏进山谷一步！”",
                 "话音未落，乌木杖已挟着风声扫到面前。" + v.hero + "只得举手招架——"});
    write_pages(old_man.wait_pages, {"老松下空无一人，只有风吹得松针沙沙作响。"});
    write_pages(old_man.done_pages, {"山谷口的老松下空空荡荡，地上还留着乌木杖划出的深痕。"});

    StoryDef& toad = state.talk_table[2];
    write_pages(toad.fire_pages,
                {v.hero +
                     "刚踏上石台，湖面轰的一声炸开，一只磨盘大的魔蟾跃了上来，鼓着两只血红的眼睛，"
                     "喉咙里咕咕作响。",
                 "铁笼里的小姑娘拍着笼子大喊：“打它的肚皮！它的肚皮最软！”",
                 "魔蟾张开大嘴，一股腥臭的黑水直喷过来——"});
    write_pages(toad.wait_pages,
                {"石台边的湖水咕嘟作响，水下似有庞然大物在游动。" + v.hero + "心里有些发毛。",
                 "还是先去城外西北的山谷，找那位守塔的老人问个明白吧。"});
    write_pages(toad.done_pages, {"石台上还残留着魔蟾的黑血，湖水已经平静下来。"});

    StoryDef& dragon = state.talk_table[3];
    write_pages(dragon.fire_pages,
                {"龙雾散开的一刹那，" + v.hero +
                     "和小比已经站在了北山之巅的山崖上。"
                     "崖顶狂风呼啸，一座用兽骨和枯枝堆成的巢穴就在眼前。",
                 "巢穴后缓缓抬起一颗巨大的头颅——浑身青鳞的恶龙睁开金黄的竖瞳，鼻孔里喷出两道白气。",
                 "小比往" + v.hero + "身后一缩，又探出脑袋：“它、它醒了！" + v.hero + "，上啊！”"});
    write_pages(dragon.wait_pages, {"崖顶龙雾翻滚，什么也看不清，只听得见雾里沉重的喘息声。"});
    write_pages(dragon.done_pages, {"山崖上风声呜咽。恶龙的巢穴已经空了。"});

    StoryDef& tower = state.talk_table[4];
    // The fire text has 巴菲迪 call up the toad and the bat, matching formation 14, whose members are
    // enemies 15, 12 and 13.
    write_pages(tower.fire_pages,
                {"四层塔内紫光缭绕，正中悬着一面铜镜。一个身披紫袍、手握青虹剑的人背对着楼梯，"
                 "慢慢转过身来。",
                 "“啧啧，连那老东西的孙女都放出来了。”巴菲迪的笑声又细又尖，“" + v.casual +
                     "，你可知道，城里有多少孩子的精气，已经进了我的妖晶？”",
                 "他把袖子一挥，魔蟾和妖蝠从阴影里窜了出来。“既然来了，就把你的精气也留下吧！”",
                 "小比咬着牙：“坏蛋！今天就是你的死期！”"});
    write_pages(tower.wait_pages, {"塔中紫雾浓得化不开，什么也看不见。"});
    write_pages(tower.done_pages, {"四层塔内一片狼藉，那面铜镜已经碎了一地。"});
}

void write_ending(GameState& state, const Voice& v) {
    // Pages6 is filled by index from 1 to 6. Row 1 of chapter_end_table is the row misc.cpp names
    // in write_chapter_end(state, 1, ...).
    Pages6& pages = state.chapter_end_table[1].ending_pages;
    pages[1] = "格士塔城醒了。\r\n\r\n睡了半年的孩子们一个个揉着眼睛坐起来，嚷着肚子饿。"
               "街坊们涌上街头，抱成一团，哭了又笑，笑了又哭。";
    // The old man thanks the hero with the polite form, as in his plea after the fight.
    pages[2] = "守塔的老人拄着乌木杖走进城来，小比一头扑进他怀里。老人摸着孙女的小辫，向" + v.hero +
               "深深一揖：“" + v.polite + "，大恩不言谢。这座塔，从今往后老夫替全城守着。”";
    pages[3] = "城主在广场上摆下酒宴，把一面银光闪闪的盾牌捧到" + v.hero +
               "面前：“这面银盾是格士塔的镇城之宝，今日赠给英雄！”";
    pages[4] = "酒过三巡，老人却把" + v.hero +
               "拉到一旁，神色凝重：“巴菲迪散去时说的话，你听见了吗？"
               "他不过是个跑腿的。妖晶里炼出的精气，一半都送去了京都……那里，怕是要出大事。”";
    pages[5] = "小比扯着" + v.hero +
               "的袖子，眼圈红红的：“你要走了？……那、那你可要早点回来看我！"
               "下次见面，我一定比你还厉害！”";
    pages[6] = "第二天清晨，" + v.hero +
               "背起行囊，走上了通往京都的大路。身后，格士塔静静地立在朝阳里。"
               "\r\n\r\n——第一章 完——";
}

// Only inns 1 and 3 get a message; the healer, inn 2, gets none here. Traps are numbered 1, 2, 3
// and 5, with no 4, and the same numbers are used here.
void write_messages(GameState& state, const Voice& v) {
    state.inn_table[1].message = v.hero + "在自家床上美美地睡了一觉，体力和法力都恢复了。";
    state.inn_table[3].message = v.hero + "在客店二楼睡了一宿，醒来时神清气爽，伤痛全消。";

    state.trap_table[1].message = v.hero + "一脚踩空，跌进了草丛掩着的陷坑里，摔得头昏眼花！";
    state.trap_table[2].message =
        v.hero + "伸手一摇大树，树上的马蜂窝掉了下来，一群马蜂嗡地扑了过来！";
    state.trap_table[3].message = "咔嚓一声，" + v.hero + "踩中了猎户留下的捕兽夹！";
    // In events.cpp trap 5 takes 50 gold and no hp, so its message speaks of the purse, not of
    // harm.
    state.trap_table[5].message =
        "城墙底的阴影里窜出一个小毛贼，撞了" + v.hero + "一个趔趄，钱袋却轻了一大截！";

    // Every treasure message starts with the hero's name. The lambda takes the rest by value and
    // writes the joined string into the row for n.
    const auto found = [&](int n, std::string what) {
        state.treasure_table[n].message = v.hero + what;
    };
    // The words repeat what events.cpp gives, and nothing ties them together: treasure 1 gives 5
    // gold, and treasure 2 gives 20 gold and three of item 1, 金疮药. A change to a treasure row
    // needs the matching text changed by hand.
    found(1, "在橱柜里找到了5枚金币。");
    found(2, "在树洞里摸出一个油布包，里面有20枚金币和3包金疮药。");
    found(3, "在木柜里找到了2包金疮药。");
    found(4, "在钱柜里找到了30枚金币。");
    found(5, "在储藏室里找到了2颗提神丸。");
    found(6, "在木柜里找到了一颗避毒珠。");
    found(7, "在木柜里找到了10枚金币。");
    found(8, "在储藏室里找到了一包乾坤散。");
    found(9, "在木柜里找到了一颗养生丹。");
    found(10, "在木柜里找到了15枚金币。");
    // Treasure 11 gives 80 experience and no gold or item, so its text speaks of learning from the
    // book.
    found(11, "在木柜里翻出一本旧拳谱，坐下来看了半晌，颇有心得。");
}

} // namespace

// One Voice is built from state.hero and shared by every writer, so the hero's name and forms of
// address must be set before this runs. Each writer fills its own entries.
void load_texts(Game& game) {
    GameState& state = game.state;
    const Voice v(state.hero);
    write_prologue(state, v);
    write_scenes(state, v);
    write_notes(state);
    write_story_events(state, v);
    write_battle_events(state, v);
    write_ending(state, v);
    write_messages(state, v);
}

} // namespace lanyu::chapter1
