// Chapter 3's texts: the journey south, the Taoist's stones and the village, the notes,
// the events' pages and the end of the whole story. They are joined with the hero's name
// and forms of address when the chapter loads.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter3 {

namespace {

// Fills chapter 3's opening pages. The whole table is cleared, then pages 1 to 5 are set, and any
// slot not set stays an empty string. Page 5 ends with the walking keys and the hint that the pass
// lies north.
void write_opening(GameState& state, const Voice& v) {
    Table<std::string, 6>& opening = state.chapter_table[3].opening_pages;
    opening.fill({});
    // Page 1 is the chapter's title card. Line breaks are written as "\r\n", as in every
    // multi-line text in this file.
    opening[1] = "第三章\r\n神剑传说\r\n\r\n终章\r\n——岚域制作组 谨制";
    // v.hero is a copy taken when load_texts built the Voice, so the name is fixed into this
    // string. Renaming the hero later does not change the page.
    opening[2] = "京都的风波平息之后，" + v.hero +
                 "本想回格士塔看看。临行前夜，钦天监的一位老先生找上门来："
                 "“南天二十八宿里，有五颗星一个月前忽然暗了。”";
    opening[3] = "“星落南方，必有妖物出世。”老先生展开一张旧舆图，指着南方的群山，"
                 "“这里有个村子，古书上叫格镇剑村。传说三百年前，一位剑仙在那里用一柄"
                 "神剑镇住了五个星妖。”";
    opening[4] = v.hero + "一路南下，走了半个多月。越往南，山越深，路越窄，沿途的村镇都在传："
                          "南边山里的妖怪出来了，夜里常见五色妖光冲天。";
    opening[5] = "这天傍晚，官道在一道山梁下断了，只剩一条石径蜿蜒向北，没进苍茫的暮色里。"
                 "\r\n（e、c、s、f走路，d察看面前的东西。往北就是山口。）";
}

// Scene 1's third and fourth pages carry everything that riddle 1 in misc.cpp needs: the mnemonic
// and the line pattern of each hollow. Traced: hollow 1, all solid, is 天; one solid line moving
// down gives 山, 水, 雷; all broken is 地; one broken line moving up gives 风, 火, 泽. That is the stored
// answer 天山水雷地风火泽, so editing either page means checking that answer and the right-answer text in
// misc.cpp.
void write_scenes(GameState& state, const Voice& v) {
    // Scene 1: the Taoist's eight stones at the pass; the riddle is asked when it closes.
    write_pages(state.dialogue_texts[1],
                {"山口窄得只容一人通过，路东横着一座八角石台，台上八个凹陷，台边散着八块石片。"
                 "一个须发皆白的老道盘腿坐在山口当中，眯着眼打盹，把路挡得严严实实。",
                 "“想过山口？”老道睁开一只眼，“先把石片嵌回去。每块石片刻着一个字："
                 "天、地、风、雷、水、火、山、泽。每个凹陷底下刻着三道横纹，有整有断。”",
                 "“石片认纹。贫道教你一句口诀：天三连，地六断，雷仰盂，山覆碗，火中虚，"
                 "水中满，泽上缺，风下断。纹路从上往下看，仰盂是口朝上的钵，覆碗是扣着的碗。”",
                 "“再说凹陷。头一个在西北角，三道全整；顺着日头转过去，往后三个只有一道整纹，"
                 "这道整纹从最上面一步步往下挪；第五个三道全断；最后三个只有一道断纹，"
                 "从最下面一步步往上挪。”",
                 "“八个凹陷的方位，是我师父自己排的，不照书上的来。”老道又闭上了眼，"
                 "念着台边刻的那句话：“天也，顺也……从天起头，顺着嵌下去。”"});
    // Scene 2: the village gate at dusk, drums and gongs against the demons.
    write_pages(
        state.dialogue_texts[2],
        {"天色将黑，村口忽然锣鼓齐鸣。十几个村民举着火把、敲着铜锣，绕着村口一圈圈地走，"
         "嘴里吆喝着：“妖怪莫进村！妖怪莫进村！”",
         "裴奕风扬声招呼，锣鼓这才停了。一个白胡子老汉拄着拐杖迎上来，一把拉住他："
         "“奕风，你可回来了！”裴奕风笑道：“爹，这位是" +
             v.hero + "，过了老道的石阵！”",
         "裴村长指着广场上半截入土的石碑叹道：“外人都叫这儿莫花村，碑上的老名字却是"
         "格镇剑村。三百年前，格真人在村北修了锁妖塔，锁住五个星妖，又把神剑插在塔顶镇着。”",
         "“塔下开出一种小白花，村里人叫它莫花，说是剑气养出来的。一个月前的夜里，"
         "塔顶冲出五道妖光，满村的莫花，一夜之间全谢了。”",
         "“格真人还留下一座小锁妖塔，供在村西河边的悬石上，说是留给后来降妖的人，"
         "三百年来谁也取不下。" +
             v.polite + "，你去试试吧！”\r\n（悬石在村西河边的崖顶上。）"});
}

// Writes the eight readable notes into sign_texts 1 to 8. Each goes through write_pages, so each
// note holds at most five pages and its unused pages are emptied.
void write_notes(GameState& state) {
    write_pages(state.sign_texts[1],
                {"半截石碑\r\n\r\n碑上的字被风雨磨得模糊了，仔细辨认，是四个古拙的大字：\r\n"
                 "格镇剑村",
                 "碑脚下有人用小刀刻了一行新字：\r\n“莫花开时，剑在塔顶。”"});
    write_pages(state.sign_texts[2], {"村规\r\n一、天黑之后，不许出村。\r\n"
                                      "二、无村长腰牌，不许出北门。\r\n"
                                      "三、见了妖怪，敲锣。\r\n——莫花村村长 裴"});
    // The stone platform's note repeats what scene 1 says about the hollows and stones. It gives
    // neither the mnemonic nor the hollows' line order, so the note alone does not give the
    // riddle's answer.
    write_pages(state.sign_texts[3],
                {"八角石台\r\n石台八角，每角一个凹陷，凹陷底下刻着三道横纹，有整有断。"
                 "台边散着八块石片，刻着：天、地、风、雷、水、火、山、泽。",
                 "台边刻着一行小字：“天也，顺也。”"});
    // The same rhyme appears again in story entry 3's fourth fire page and in its done page. The
    // three copies are separate literals, so a change to the rhyme must be made in each of them.
    write_pages(state.sign_texts[4], {"剑冢碑\r\n先拜天，再拜地，\r\n风起处，山相依；\r\n"
                                      "一圈还不够，\r\n再走一圈才见底。"});
    write_pages(state.sign_texts[5],
                {"路牌\r\n\r\n北：山口。过山口东行三里，即莫花村\r\n南：官道，通京都",
                 "路牌背面有人用炭写着：“山口有个怪老道，过不了他那关，就别进山。”"});
    write_pages(state.sign_texts[6],
                {"祠堂西南角供着一块青石牌位，上书：\r\n\r\n格真人之位",
                 "牌位下压着一卷发黄的族谱：“本村先祖，皆格真人守塔弟子。真人封塔之后，"
                 "命子孙世代守护，村名格镇剑。”",
                 "“真人另留小塔一座，亦名锁妖塔，供于村西悬石之上，以待后来降妖之人。"
                 "非有缘者，取之不动。”"});
    // This note orders the floors from 坤 at the bottom to 乾 at the top. Talk entry 9's pages place
    // the last demon on the 乾 floor, the top.
    write_pages(state.sign_texts[7],
                {"锁妖塔\r\n塔分八层，以八卦为序，自下而上：坤、艮、坎、巽、震、离、兑、乾。"
                 "塔门以黄符封之，唯持黄符、佩神剑者可入。",
                 "碑文的最后一行被人凿去了，只剩下半句：“……剑在塔顶，则……”"});
    write_pages(state.sign_texts[8], {"路牌\r\n西：黑松林、后山\r\n北：剑冢\r\n"
                                      "东北：锁妖塔\r\n南：涉水过河，回莫花村"});
}

// Writes pages for story_table entries 1 to 9 only. write_story_events in chapter_data.cpp writes
// an entry's triggers, after_action and tool under the same number, and misc.cpp's story_sounds
// gives entries 3, 4, 7, 8 and 9 their sounds.
void write_story_events(GameState& state, const Voice& v) {
    // Each page list is written through write_pages, which clears it first. A list that gets no
    // call here, such as this entry's wait and done pages, keeps whatever it held before.
    StoryDef& swordsman = state.story_table[1];
    write_pages(swordsman.fire_pages,
                {"刚出山口，前面传来一阵铮铮的剑鸣。几团青白色的剑气在路上乱飞，围着一个年轻人"
                 "团团转。那人手里一柄青虹剑舞得密不透风，额上却已见了汗。",
                 v.hero +
                     "抢上前去，与他背靠背站定。两人联手，不多时便把剑气打散了。"
                     "年轻人收剑抱拳：“在下裴奕风，就住在前面的村子里。多谢援手！”" +
                     v.hero + "也报了姓名。",
                 "“这些剑气是一个月前冒出来的。”裴奕风望着北边的群山，“自从村北的锁妖塔"
                 "出了事，山里就没太平过。家父是村长，正四处求人降妖……”",
                 "他打量着" + v.hero + "，眼睛一亮：“你过得了山口那怪老道的石阵，想必不是寻常人。" +
                     v.polite + "，我跟你一起去！村里村外的路，没有我不熟的。”"});

    StoryDef& bound = state.story_table[2];
    write_pages(bound.fire_pages,
                {"松林深处，一个白衣人被粗如儿臂的青藤捆在老松上，藤上长着细细的倒刺。他身边"
                 "插着一柄通体赤红的长剑，剑身上隐隐有火光流动。",
                 v.hero + "挥剑斩断青藤，裴奕风扶住那人。白衣人缓缓睁眼，声音虽弱却很清朗："
                          "“多谢……在下张剑风，从赤霞山来，奉师命追查五个星妖的下落。”",
                 "“白猿、花豹、黑虎三个妖精，是星妖留在山里的爪牙。我一时大意，中了藤妖的埋伏，"
                 "被捆在这里三天三夜。”他拔起赤红长剑，剑上火光一跳。",
                 "“这柄朱雀剑跟了我一百二十年，还没吃过这样的亏。" + v.polite +
                     "的救命之恩，张某记下了。降妖的事，算我一份！”"});
    write_pages(bound.done_pages, {"老松上还缠着被斩断的青藤，藤上的倒刺已经枯了。"});

    StoryDef& mound = state.story_table[3];
    // The last fire page ties the four pillars to scene 1's mnemonic and to the rhyme, starting
    // the pillar walk. Entry 4 is the single page shown as a pillar sinks.
    write_pages(mound.fire_pages,
                {"劈开的巨石后面，是一圈青石垒成的矮墙，墙门嘎吱一声推开了。墙里立着四根齐腰高"
                 "的石柱，围着当中一座长满青苔的土冢，冢顶压着一块石板，纹丝不动。",
                 "张剑风神色一凛：“这是剑冢。格真人封塔之后，把佩过的旧剑都埋在这里。"
                 "听说冢下有条地道，当年他的弟子就是从这里下去，往塔底添补封印。”",
                 "裴奕风拂去门边石碑上的青苔：“上面刻的是童谣！小时候村里的孩子都会唱，"
                 "可谁也不知道是什么意思。”",
                 "石碑上刻着：\r\n先拜天，再拜地，\r\n风起处，山相依；\r\n"
                 "一圈还不够，\r\n再走一圈才见底。",
                 "四根石柱朝外的一面都刻着三道横纹，有整有断，正好对得上山口老道的口诀。"
                 "裴奕风挠挠头：“拜？总不能冲着石头磕头吧……多半是站到石柱顶上去，"
                 "从天那根拜起！”"});
    write_pages(mound.wait_pages, {"矮墙的石门紧紧关着，门缝里长满了青苔。"});
    write_pages(mound.done_pages, {"冢前的石碑上刻着：\r\n先拜天，再拜地，\r\n风起处，山相依；\r\n"
                                   "一圈还不够，再走一圈才见底。"});

    StoryDef& pillar = state.story_table[4];
    // There is one short page each for the sinking and for done. Like entry 3, this entry gets the
    // sound "gazhi" from misc.cpp.
    write_pages(pillar.fire_pages, {"脚下的石柱嘎吱一声，往下沉了半寸。"});
    write_pages(pillar.done_pages, {"石柱静静立着，踩上去再也没有动静了。"});

    StoryDef& gate = state.story_table[5];
    // Whether any pillar had sunk is known only when the pages close (the walk's follow-up
    // says so then); the gate's own page says what is always true.
    write_pages(gate.fire_pages, {"冢门在身后吱呀一声，半掩上了。"});

    // Four mural pages. The last mural's fresh carving is accounted for in entry 8, where the
    // Taoist says he carved it.
    StoryDef& murals = state.story_table[6];
    write_pages(murals.fire_pages,
                {"地道两壁刻满了壁画，画的是三百年前的旧事：五个星妖下凡作乱，亢金龙、奎木狼、"
                 "参水猿、尾火虎、柳土獐，搅得南方山川失色。",
                 "一位青袍剑仙孤身迎战，手中长剑光照百里。他把五妖逼进一座八角高塔，"
                 "又把长剑插在塔顶，塔身顿时亮起八道金光。",
                 "最后一幅却只刻了一半：塔顶的长剑不见了，一个年轻道人从塔上跌落，剑从他手里"
                 "脱出，坠进崖下的深潭。刻痕还很新。",
                 "张剑风看了良久，低声道：“这最后一幅是后人补刻的。看这刀法……刻的人，"
                 "用的是剑。”"});

    StoryDef& river = state.story_table[7];
    // Entry 7 introduces 参水怪猿 at the river; the fight with it is talk_table entry 7.
    write_pages(river.fire_pages,
                {"河边的水声忽然变了调。原本清亮的河水打着旋儿往上游倒流，水面上浮起一层"
                 "灰白的泡沫，带着一股腥气。",
                 "河心的石台上蹲着一个浑身湿漉漉的影子，长臂垂到脚边，正把河水一捧一捧地"
                 "往嘴里送。它每喝一口，下游就浅一分。",
                 "“是参水怪猿！”裴奕风咬牙道，“村里十口井，已经干了八口。再让它喝下去，"
                 "莫花村就一滴水都没了！”"});
    write_pages(river.wait_pages, {"河水哗哗地往下游流去，河心的石台上湿漉漉的。"});
    write_pages(river.done_pages, {"河水清清亮亮地往下游流去。"});

    StoryDef& confession = state.story_table[8];
    // Five pages, the most write_pages takes. Page 5 ends with the key hint for the leap, which
    // entry 9 then shows; misc.cpp gives that entry the sound "jumpcliff".
    write_pages(confession.fire_pages,
                {"刚登上山崖，脚下猛地一震，碎石簌簌滚落。远远望去，村北的锁妖塔在暮色里"
                 "摇晃，塔顶裂开一道口子，一团土黄色的妖气正往外冒。",
                 "“柳土魔獐回塔里去了，它要从里面把塔拆了！”一个苍老的声音在身后响起。"
                 "无名老道不知何时已站在崖边，白发被山风吹得乱舞。",
                 "“地道里那幅画，是贫道刻的。”老道望着崖下，“四十年前，我年轻气盛，"
                 "想要那柄神剑，爬上塔顶把它拔了出来。塔身一晃，剑脱了手，掉进这崖下的潭里。”",
                 "“从那以后，贫道便没了名字。我拿自己的修为撑着封印，撑了四十年……"
                 "撑不住了。”他转向" +
                     v.hero + "，深深一揖，“剑在潭底，有蛟龙守着。”",
                 "“剑从这里落下去，要拿回它，也只能从这里下去。我老了，跳不动了。" + v.polite +
                     "，这一跳，拜托你了。”\r\n（面朝东边的万丈深渊，按d。）"});

    StoryDef& leap = state.story_table[9];
    write_pages(leap.fire_pages,
                {v.hero + "望了一眼身边的两位同伴。裴奕风咧嘴一笑，张剑风微微点头。三人再不多话，"
                          "一齐纵身，跃下了山崖。",
                 "风声在耳边呼啸，云雾扑面而来。下坠了不知多久，眼前猛然一亮——"
                 "轰的一声，三人落进了冰冷的潭水里。",
                 "等爬上潭边的石台，" + v.hero +
                     "才看清：四面都是刀削般的绝壁，潭水黑得像墨，潭心深处，"
                     "隐隐透出一线青光。"});
    write_pages(leap.wait_pages, {"崖下云雾翻滚，深不见底。山风从谷底往上灌，吹得人站不稳脚。" +
                                  v.hero + "往后退了一步。"});
    write_pages(leap.done_pages, {"崖下云雾翻滚。深潭边的绝壁脚下，有条小路往南通出山谷。"});
}

// Writes pages for talk_table entries 1 to 10, the battle events. write_battle_events in
// chapter_data.cpp writes their triggers and formation, and talk_sounds in misc.cpp gives entries
// 1 to 4, 9 and 10 their sounds.
void write_battle_events(GameState& state, const Voice& v) {
    // The Taoist, dragon and pool entries get no wait_pages call here, and the pool gets no
    // done_pages call; those lists are left as they were.
    StoryDef& taoist = state.talk_table[1];
    write_pages(taoist.fire_pages,
                {"茅庵前的石凳上，坐着山口那位老道。他捻着胡须，笑呵呵地看着" + v.hero +
                     "：“石阵解得开，只算有几分聪明。降妖靠的可不光是聪明。”",
                 "“来来来，让贫道掂掂你的斤两！”话音未落，拂尘一抖，一股劲风已扑面而至。"});
    write_pages(taoist.done_pages, {"茅庵里空无一人，石凳上的茶还温着。"});

    StoryDef& ape = state.talk_table[2];
    write_pages(ape.fire_pages,
                {"山石后面翻出一只白毛大猿，比人还高出一头，两条长臂甩来甩去，身后跟着树精和"
                 "藤怪。它龇着牙叫道：“张剑风！你命倒大，又带了帮手来！”"});
    write_pages(ape.wait_pages, {"山石上留着几道新鲜的爪痕，石缝里有白毛。"});
    write_pages(ape.done_pages, {"山石上的爪痕已经落了灰。"});

    StoryDef& leopard = state.talk_table[3];
    write_pages(leopard.fire_pages,
                {"树丛里一道花影闪过，一只花豹精落在路当中，尾巴一下一下扫着地面。树精和藤怪"
                 "从两边的林子里围了上来。"});
    write_pages(leopard.wait_pages, {"树丛里沙沙作响，像是有什么东西躲在暗处窥视。"});
    write_pages(leopard.done_pages, {"树丛里安安静静的。"});

    StoryDef& tiger = state.talk_table[4];
    write_pages(tiger.fire_pages,
                {"山洞里腥风扑面，一只黑虎精卧在洞口的石板上，慢慢站起身来。"
                 "“白猿、花豹不中用，”它舔了舔爪子，“看你们过不过得了我这一关！”"});
    write_pages(tiger.wait_pages,
                {"山洞深处黑漆漆的，一股腥臊气扑鼻而来。" + v.hero + "觉得还是先别进去的好。"});
    write_pages(tiger.done_pages, {"山洞里空荡荡的，石板上还留着几根黑色的虎毛。"});

    StoryDef& dragon = state.talk_table[5];
    write_pages(dragon.fire_pages,
                {"地道尽头豁然开朗，满洞金光耀眼。一条金鳞妖龙盘在洞中，颈上一道亢宿的星纹"
                 "闪闪发亮，白猿、花豹、黑虎三个妖精守在它身前。",
                 "“格真人的徒子徒孙，终于送上门来了！”亢金妖龙昂起头，鳞片铮铮作响。"});
    write_pages(dragon.done_pages, {"金窟里的金光暗了下来，地上散着几片碎鳞。"});

    StoryDef& wolf = state.talk_table[6];
    write_pages(wolf.fire_pages,
                {"一头青灰色的巨狼立在倒伏的古松上，背上的奎宿星纹一闪一闪。它仰天长嚎，"
                 "满林子的松树都跟着哗哗摇动，三个妖精从树后钻了出来。"});
    write_pages(wolf.wait_pages, {"倒伏的古松上满是爪痕，却不见野兽的踪影。"});
    write_pages(wolf.done_pages, {"倒伏的古松上冒出了一点新绿。"});

    StoryDef& monkey = state.talk_table[7];
    write_pages(monkey.fire_pages,
                {"参水怪猿扔下手里的河水，慢慢直起身子，两条长臂一抖，河面上立起一道道水墙。"
                 "白猿、花豹、黑虎从水墙后面钻了出来。"});
    // Reached before 奎木狂狼 falls, the platform tells the player whom the ape waits for.
    write_pages(monkey.wait_pages,
                {"河心的石台上空荡荡的，只有一串水泡从石台边的深水里冒上来。远处的黑松林里传来"
                 "一声狼嚎，水底的影子应了一声，却不肯上来。"});
    write_pages(monkey.done_pages, {"河水清清亮亮地绕过石台，往下游流去。"});

    StoryDef& fire = state.talk_table[8];
    write_pages(fire.fire_pages,
                {"山坡被烧得一片焦黑，热浪烤得人睁不开眼。一头浑身火焰的猛虎蹲在焦土当中，"
                 "尾巴上燃着一团尾宿星火。它一声咆哮，火星溅了满山。"});
    write_pages(fire.wait_pages, {"焦黑的山坡上余烬未熄，热得烫脚。"});
    write_pages(fire.done_pages, {"焦土上冒出了几株嫩草。"});

    // The second page says the demon's four brothers are already taken, and the third has the
    // hero's sword shedding its rust. The text reads as the fight that follows entries 5 to 8.
    StoryDef& roe = state.talk_table[9];
    write_pages(
        roe.fire_pages,
        {"乾字层里黄雾弥漫，一头獐头鹿身的巨兽正用犄角一下一下撞着塔心的石柱。每撞"
         "一下，整座塔就呻吟一声。它背上的柳宿星纹亮得像一团鬼火。",
         "柳土魔獐回过头来，一双眼睛黄澄澄的：“来得正好。四个兄弟被你收了去，今天，"
         "我就连你带这座破塔，一起埋进土里！”",
         v.hero + "手中的长剑嗡嗡长鸣，锈迹一片片剥落。白猿、花豹、黑虎从黄雾里扑了出来——"});
    write_pages(roe.wait_pages, {"黄雾浓得化不开，雾里传来一下一下沉重的撞击声。"});
    write_pages(roe.done_pages, {"乾字层里静悄悄的，塔心的石柱上留着几道深深的撞痕。"});

    StoryDef& pool = state.talk_table[10];
    write_pages(pool.fire_pages,
                {"潭心的青光忽然一暗。黑沉沉的水面隆起五道水脊，五条蛟龙破水而出，鳞甲上"
                 "挂着水草，把石台团团围住。",
                 "为首的一条张开大口，喷出一股腥臭的水雾：“这剑气养了我们四十年，谁也别想"
                 "拿走它！”"});
    // Once the dragons are down this square only ever shows the pages for waiting.
    write_pages(pool.wait_pages,
                {"潭水静了下来，潭心的石台上只剩一个插剑的石孔。南边的绝壁脚下，有条小路"
                 "通出山谷。"});
}

// Writes the six ending pages of chapter_end_table[3]. This is the same entry that
// write_chapter_end fills from misc.cpp's chapter_end: progress 3 at 9, 200 gold, 1000 exp and the
// music "over2". Unlike the opening, the list is not cleared first; pages 1 to 6 are assigned
// directly, and page 6 closes the whole story.
void write_ending(GameState& state, const Voice& v) {
    Pages6& pages = state.chapter_end_table[3].ending_pages;
    pages[1] = v.hero + "登上塔尖，双手握剑，对准那个空了四十年的剑孔，一剑插了下去。"
                        "\r\n\r\n锵——\r\n一声清鸣，响彻群山。";
    pages[2] = "一道青光从塔尖直冲云霄。天上暗了一个月的五颗星宿，一颗接一颗地亮了回来。"
               "塔下的莫花村里，谢了一个月的莫花，一夜之间开满了山坡。";
    pages[3] = "第二天一早，村民们涌到塔下，敲锣打鼓。裴村长捧出珍藏了二十年的老酒；"
               "无名老道也来了，远远站在人群后面，望着塔顶的神剑，老泪纵横。";
    pages[4] = "“格镇剑村……”老道喃喃道，“这名字，总算又名副其实了。”他在村口立了一块新碑，"
               "一面刻着莫花村，一面刻着格镇剑村。从此，两个名字说的是同一个地方。";
    pages[5] = "裴奕风留在村里守塔，张剑风要回赤霞山复命。临别时，张剑风拍了拍" + v.hero +
               "的肩膀：“江湖路远，" + v.polite + "，后会有期。”";
    pages[6] = "从格士塔到京都，再到南方的群山，" + v.hero +
               "走了很远的路。如今该回家了，听说小比天天在格士塔的城门口张望呢。"
               "\r\n\r\n——全剧终——";
}

// Only message strings are written here: two inn messages, six trap messages and fifteen treasure
// messages. The gold, items and losses these strings mention are text alone; the real amounts come
// from write_traps and write_treasures in chapter_data.cpp, so the numbers must be kept matching
// by hand.
void write_messages(GameState& state, const Voice& v) {
    state.inn_table[1].message = v.hero + "在裴奕风家的床铺上美美地睡了一觉，体力和法力都恢复了。";
    state.inn_table[2].message = v.hero + "在客店二楼睡了一宿，醒来时神清气爽，伤痛全消。";

    state.trap_table[1].message = "咔嚓一声，" + v.hero + "踩中了猎户留下的捕兽夹！";
    state.trap_table[2].message = "草丛里窜出一条毒蛇，在" + v.hero + "腿上狠狠咬了一口！";
    state.trap_table[3].message = "头顶轰隆一响，山坡上的碎石滚落下来，砸得众人头破血流！";
    state.trap_table[4].message = v.hero + "一脚踩空，跌进了落叶掩着的陷坑里，摔得头昏眼花！";
    state.trap_table[5].message =
        "洞顶的石缝里哗地浇下一股冰冷的河水，冻得众人直打哆嗦，法力都散了几分。";
    state.trap_table[6].message = "焦土下的余火忽地窜了起来，烧得众人焦头烂额！";

    // Puts the hero's name in front of every treasure message: found(5, "...") stores v.hero
    // followed by that text in treasure_table[5].message. The lambda holds references to state and
    // v and is used only inside this function.
    const auto found = [&](int n, std::string what) {
        state.treasure_table[n].message = v.hero + what;
    };
    found(1, "在橱柜里找到了100枚金币和2颗养生丹。");
    found(2, "在木柜里找到了2颗混元丹。");
    found(3, "在储藏室里找到了2颗天命丹。");
    found(4, "在药柜里找到了一枚人参果。药铺掌柜说：“这是给降妖的人留的。”");
    found(5, "在木柜里找到了60枚金币。");
    found(6, "在木柜里翻出一本旧剑谱，坐下来看了半晌，颇有心得。");
    found(7, "在药柜里找到了2颗续魔丹和一枚鼠儿果。");
    found(8, "在怪石缝里摸出一枚彭莱仙果。");
    found(9, "在丹匣里找到了300枚金币和一颗八仙丹。");
    found(10, "从枯骨手边取过竹简。竹简上是格真人弟子留下的剑诀，众人围着读了一遍，"
              "都觉得大有长进。");
    found(11, "从满地金砂里拣出了600枚金币。");
    found(12, "对着洞壁上的剑法比划了一遍又一遍，众人都觉得大有长进。");
    found(13, "在丹匣里找到了2颗续魔丹和2颗天命丹。");
    found(14, "在石匣里找到了一枚人参果和2颗护生云丹。");
    found(15, "把塔壁上的剑诀默念了三遍，众人只觉得周身剑气流转，大有长进。");
}

} // namespace

// Builds one Voice from state.hero and writes all of chapter 3's texts with it, so the hero's name
// and forms of address must be set before this runs. The seven writers fill separate tables, so
// their order among themselves does not matter.
void load_texts(Game& game) {
    GameState& state = game.state;
    const Voice v(state.hero);
    write_opening(state, v);
    write_scenes(state, v);
    write_notes(state);
    write_story_events(state, v);
    write_battle_events(state, v);
    write_ending(state, v);
    write_messages(state, v);
}

} // namespace lanyu::chapter3
