/*
 * Looks up a fight by number and hands back a constant row of function pointers and record
 * addresses. A caller gets the row from FindBoss, runs its set-up, then its update and draw each
 * tick, and reads hit points and position through the row's pointers. The rows own no state, and
 * several fights share one record: 2 and 12 both use g_BossRec02, and 25, 26 and 27 use
 * g_BossRec25. Setting up one of these fights therefore overwrites what another left there, so
 * they cannot be held side by side.
 */
#include "bosses/boss_table.h"

#include "bosses/boss03_madara.h"
#include "bosses/boss10_sogen.h"
#include "bosses/boss15_sogetsu.h"
#include "bosses/boss16_asagiri_yugiri.h"
#include "bosses/boss18_kito.h"
#include "bosses/boss19_hayate.h"
#include "bosses/boss28_utsuro.h"
#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses05_17_hazame.h"
#include "bosses/bosses06_21_ai.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "bosses/bosses09_14_raizo_gado.h"
#include "bosses/bosses13_yoichi.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"

namespace {

// The order is the lookup key: row n must be fight n, and 13B comes last, at index 29. A row
// inserted in the middle would shift the later fights to wrong numbers. Draws that also take a
// record are wrapped in captureless lambdas, which convert to the plain one-argument pointer the
// row holds; the record named there must match the row's stats and body. The draw need not carry
// the row's own number: fights 13, 14 and 18 use DrawBoss09 on three different records, and 26
// uses DrawBoss20 on g_BossRec25.
const BossEntry kBossTable[kBossEntries] = {
    {"0", "影法師", InitBoss00, UpdateBoss00, DrawBoss00InTheFight, &g_Boss00Stats, &g_Boss00Body, true},
    {"1", "鬼灯", InitBoss01, UpdateBoss01, DrawBoss01, &g_Boss01Stats, &g_Boss01Body, true},
    {"2", "迅", InitBoss02, UpdateBoss02, DrawBoss02, &g_BossRec02.stats, &g_BossRec02.body, true},
    {"3", "斑", InitBoss03, UpdateBoss03, [](PlatformWindow* w) { DrawBoss03(g_BossRec03, w); }, &g_BossRec03.stats,
     &g_BossRec03.body, false},
    {"4", "鯨波", InitBoss04, UpdateBoss04, [](PlatformWindow* w) { DrawBoss04(g_BossRec04, w); }, &g_BossRec04.stats,
     &g_BossRec04.body, false},
    {"5", "刃鮫", InitBoss05, UpdateBoss05, DrawBoss05, &g_BossRec05.stats, &g_BossRec05.body, false},
    {"6", "藍", InitBoss06, UpdateBoss06, [](PlatformWindow* w) { DrawBoss06(g_BossRec06, w); }, &g_BossRec06.stats,
     &g_BossRec06.body, false},
    {"7", "岩鉄", InitBoss07, UpdateBoss07, DrawBoss07, &g_BossRec07.stats, &g_BossRec07.body, false},
    {"8", "蛇骨", InitBoss08, UpdateBoss08, [](PlatformWindow* w) { DrawBoss08(g_BossRec08, w); }, &g_BossRec08.stats,
     &g_BossRec08.body, false},
    {"9", "雷蔵", InitBoss09, UpdateBoss09, [](PlatformWindow* w) { DrawBoss09(g_BossRec09, w); }, &g_BossRec09.stats,
     &g_BossRec09.body, false},
    {"10", "宗玄", InitBoss10, UpdateBoss10, [](PlatformWindow* w) { DrawBoss10(g_BossRec10, w); }, &g_BossRec10.stats,
     &g_BossRec10.body, false},
    {"11", "小夜", InitBoss11, UpdateBoss11, DrawBoss11, &g_BossRec11.stats, &g_BossRec11.body, false},
    {"12", "迅", InitBoss12, UpdateBoss12, DrawBoss12, &g_BossRec02.stats, &g_BossRec02.body, true},
    {"13", "与市", InitBoss13, UpdateBoss13, [](PlatformWindow* w) { DrawBoss09(g_BossRec13, w); }, &g_BossRec13.stats,
     &g_BossRec13.body, false},
    {"14", "牙堂", InitBoss14, UpdateBoss14, [](PlatformWindow* w) { DrawBoss09(g_BossRec09, w); }, &g_BossRec09.stats,
     &g_BossRec09.body, false},
    {"15", "蒼月", InitBoss15, UpdateBoss15, DrawBoss15, &g_BossRec15.stats, &g_BossRec15.body, false},
    {"16", "朝霧・夕霧", InitBoss16, UpdateBoss16, DrawBoss16, &g_BossRec16.gunnerStats, &g_BossRec16.gunnerBody,
     false},
    {"17", "刃鮫", InitBoss17, UpdateBoss17, DrawBoss17, &g_BossRec05.stats, &g_BossRec05.body, false},
    {"18", "鬼頭", InitBoss18, UpdateBoss18, [](PlatformWindow* w) { DrawBoss09(g_BossRec18, w); }, &g_BossRec18.stats,
     &g_BossRec18.body, false},
    {"19", "疾風", InitBoss19, UpdateBoss19, [](PlatformWindow* w) { DrawBoss19(g_BossRec19, w); }, &g_BossRec19.stats,
     &g_BossRec19.body, false},
    {"20", "迅", InitBoss20, UpdateBoss20, [](PlatformWindow* w) { DrawBoss20(g_BossRec20, w); }, &g_BossRec20.stats,
     &g_BossRec20.body, false},
    {"21", "藍", InitBoss21, UpdateBoss21, [](PlatformWindow* w) { DrawBoss06(g_BossRec06, w); }, &g_BossRec06.stats,
     &g_BossRec06.body, false},
    {"22", "蛇骨", InitBoss22, UpdateBoss22, [](PlatformWindow* w) { DrawBoss08(g_BossRec08, w); }, &g_BossRec08.stats,
     &g_BossRec08.body, false},
    {"23", "千草", InitBoss23, UpdateBoss23, [](PlatformWindow* w) { DrawBoss04(g_BossRec04, w); }, &g_BossRec04.stats,
     &g_BossRec04.body, false},
    {"24", "青嵐", InitBoss24, UpdateBoss24, [](PlatformWindow* w) { DrawBoss24(g_BossRec20, w); }, &g_BossRec20.stats,
     &g_BossRec20.body, false},
    {"25", "紅蓮", InitBoss25, UpdateBoss25, [](PlatformWindow* w) { DrawBoss25(g_BossRec25, w); }, &g_BossRec25.stats,
     &g_BossRec25.body, false},
    {"26", "白露", InitBoss26, UpdateBoss26, [](PlatformWindow* w) { DrawBoss20(g_BossRec25, w); }, &g_BossRec25.stats,
     &g_BossRec25.body, false},
    {"27", "黒曜", InitBoss27, UpdateBoss27, [](PlatformWindow* w) { DrawBoss24(g_BossRec25, w); }, &g_BossRec25.stats,
     &g_BossRec25.body, false},
    {"28", "虚", InitBoss28, UpdateBoss28, DrawBoss28, &g_BossRec28.stats, &g_BossRec28.body, false},
    {"13B", "与市", InitBoss13B, UpdateBoss13B, [](PlatformWindow* w) { DrawBoss09(g_BossRec13, w); },
     &g_BossRec13.stats, &g_BossRec13.body, false},
};

}  // namespace

// Takes the index, not the label, so the repeat fight 13B is asked for as 29. -1 and 30 both give
// nullptr, which a caller must test before using the row.
const BossEntry* FindBoss(int number) {
    if (number < 0 || number >= kBossEntries) return nullptr;
    // The row is static, so the pointer stays valid for the whole run and must not be freed.
    return &kBossTable[number];
}
