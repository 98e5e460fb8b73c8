#include "state.h"

#include <cstring>
#include <sstream>

#include "bosses/bosses.h"
#include "enemies/field_enemies.h"
#include "enemies/roamers.h"
#include "state/attack_state.h"
#include "field/background.h"
#include "scene/field_resources.h"
#include "scene/game_scene.h"
#include "scene/game_over.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "menus/extras.h"
#include "shell/scene.h"
#include "shell/splash.h"
#include "shell/title.h"
#include "state/event_flags.h"
#include "state/story_state.h"

namespace {

// Every block of game state the checksum watches. A subsystem adds its own rows.
struct StateBlock {
    const char* name;
    const void* data;
    std::size_t size;
};
const StateBlock kBlocks[] = {
    {"frameno", &g_FrameNo, sizeof g_FrameNo},
    {"gameframeno", &g_GameFrameNo, sizeof g_GameFrameNo},
    {"returnframeno", &g_ReturnFrameNo, sizeof g_ReturnFrameNo},
    {"bgm", &g_BgmId, sizeof g_BgmId},
    {"pausedelay", &g_PauseKeyDelay, sizeof g_PauseKeyDelay},
    {"eventactive", &g_EventActive, sizeof g_EventActive},
    {"overlay", &g_OverlayMode, sizeof g_OverlayMode},
    {"background", &g_BackgroundIndex, sizeof g_BackgroundIndex},
    {"fieldinit", &g_FieldInitCount, sizeof g_FieldInitCount},
    {"groundmap", g_GroundMap, sizeof g_GroundMap},
    {"objectmap", g_ObjectMap, sizeof g_ObjectMap},
    {"hp", &g_Hp, sizeof g_Hp},
    {"maxhp", &g_MaxHp, sizeof g_MaxHp},
    {"level", &g_Level, sizeof g_Level},
    {"exp", &g_Exp, sizeof g_Exp},
    {"money", &g_Money, sizeof g_Money},
    {"controlmode", &g_ControlMode, sizeof g_ControlMode},
    {"weapon", &g_Weapon, sizeof g_Weapon},
    {"facing", &g_Facing, sizeof g_Facing},
    {"walktick", &g_WalkTick, sizeof g_WalkTick},
    {"hurt", &g_HurtTimer, sizeof g_HurtTimer},
    {"blinkcooldown", &g_BlinkCooldown, sizeof g_BlinkCooldown},
    {"jumplatch", &g_JumpLatch, sizeof g_JumpLatch},
    {"gameover", &g_GameOverTimer, sizeof g_GameOverTimer},
    {"heroinebox", &g_HeroineSprite, sizeof g_HeroineSprite},
    {"velocity", &g_VelocityY, sizeof g_VelocityY},
    {"gauge", &g_GaugeBar, sizeof g_GaugeBar},
    {"attackkind", &g_AttackKind, sizeof g_AttackKind},
    {"attackwindup", &g_AttackWindup, sizeof g_AttackWindup},
    {"attacktick", &g_AttackTick, sizeof g_AttackTick},
    {"attackhit", &g_AttackHitActive, sizeof g_AttackHitActive},
    {"bursttick", &g_BurstTick, sizeof g_BurstTick},
    {"slashlatch", &g_SlashSoundLatch, sizeof g_SlashSoundLatch},
    {"attackbox", &g_AttackSprite, sizeof g_AttackSprite},
    {"splash", &g_SplashCounter, sizeof g_SplashCounter},
    {"titlecursor", &g_TitleCursor, sizeof g_TitleCursor},
    {"titlelatch", &g_TitleKeyLatch, sizeof g_TitleKeyLatch},
    {"cleardata", g_ClearData, sizeof g_ClearData},
    {"flags", g_EventFlags, sizeof g_EventFlags},
    {"steps", g_EventStep, sizeof g_EventStep},
    {"soldiercooldown", &g_FootSoldierContactCooldown, sizeof g_FootSoldierContactCooldown},
    {"plaincooldown", &g_FootSoldierPlainContactCooldown, sizeof g_FootSoldierPlainContactCooldown},
    {"patrollercooldown", &g_PatrollerContactCooldown, sizeof g_PatrollerContactCooldown},
    {"chasercooldown", &g_PatrollerChaserContactCooldown, sizeof g_PatrollerChaserContactCooldown},
    {"jumpercooldown", &g_PatrollerJumperContactCooldown, sizeof g_PatrollerJumperContactCooldown},
    {"roamerkills", &g_RoamerKills, sizeof g_RoamerKills},
    {"bossbattle", &g_BossBattle, sizeof g_BossBattle},
    {"bosstestno", &g_BossTestNo, sizeof g_BossTestNo},
    {"bosshittimers", g_BossHitTimers, sizeof g_BossHitTimers},
    {"boss00hp", &g_Boss00Stats.hp, sizeof g_Boss00Stats.hp},
    {"boss00body", &g_Boss00Body, sizeof g_Boss00Body},
    {"boss00slash", &g_Boss00Slash, sizeof g_Boss00Slash},
    {"boss00", &g_Boss00, sizeof g_Boss00},
    {"boss01hp", &g_Boss01Stats.hp, sizeof g_Boss01Stats.hp},
    {"boss01body", &g_Boss01Body, sizeof g_Boss01Body},
    {"boss01attack", &g_Boss01Attack, sizeof g_Boss01Attack},
    {"boss01", &g_Boss01, sizeof g_Boss01},
    {"boss02hp", &g_BossRec02.stats.hp, sizeof g_BossRec02.stats.hp},
    {"boss02state", &g_BossRec02.state, sizeof g_BossRec02.state},
    {"bossrec02", &g_BossRec02, sizeof g_BossRec02},
    {"boss03hp", &g_BossRec03.stats.hp, sizeof g_BossRec03.stats.hp},
    {"boss03state", &g_BossRec03.aiState, sizeof g_BossRec03.aiState},
    {"bossrec03", &g_BossRec03, sizeof g_BossRec03},
    {"bossrec04", &g_BossRec04, sizeof g_BossRec04},
    {"bossrec05", &g_BossRec05, sizeof g_BossRec05},
    {"bossrec06", &g_BossRec06, sizeof g_BossRec06},
    {"bossrec07", &g_BossRec07, sizeof g_BossRec07},
    {"bossrec08", &g_BossRec08, sizeof g_BossRec08},
    {"bossrec09", &g_BossRec09, sizeof g_BossRec09},
    {"bossrec10", &g_BossRec10, sizeof g_BossRec10},
    {"bossrec11", &g_BossRec11, sizeof g_BossRec11},
    {"bossrec13", &g_BossRec13, sizeof g_BossRec13},
    {"bossrec15", &g_BossRec15, sizeof g_BossRec15},
    {"bossrec16", &g_BossRec16, sizeof g_BossRec16},
    {"bossrec18", &g_BossRec18, sizeof g_BossRec18},
    {"bossrec19", &g_BossRec19, sizeof g_BossRec19},
    {"bossrec20", &g_BossRec20, sizeof g_BossRec20},
    {"bossrec25", &g_BossRec25, sizeof g_BossRec25},
    {"bossrec28", &g_BossRec28, sizeof g_BossRec28},
};

std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// An enemy record as the checksum sees it: everything but its texture slots, whose numbers depend
// on what the device happened to hand out.
template <typename Record, typename... Slots>
std::uint64_t FnvRecords(std::uint64_t hash, const Record* records, int count, Slots... slots) {
    for (int i = 0; i < count; ++i) {
        Record r;
        std::memcpy(static_cast<void*>(&r), static_cast<const void*>(&records[i]), sizeof r);
        ((r.*slots = 0), ...);
        hash = Fnv(hash, &r, sizeof r);
    }
    return hash;
}

std::uint64_t FnvEnemies(std::uint64_t hash) {
    hash = FnvRecords(hash, g_FootSoldiers, kEnemyRecords, &FootSoldier::bodyTexture, &FootSoldier::altTexture,
                      &FootSoldier::weaponTexture);
    hash = FnvRecords(hash, g_Patrollers, kEnemyRecords, &Patroller::bodyTexture, &Patroller::altTexture);
    hash = FnvRecords(hash, g_SlowGuards, kEnemyRecords, &SlowGuard::texture);
    return FnvRecords(hash, g_Roamers, kRoamerCount, &Roamer::bodyTexture, &Roamer::attackTexture);
}

// For the dump: the life state and hit points of every record in play, and of the roamers.
void DumpEnemies(std::ostringstream& out) {
    auto line = [&](const char* kind, int i, std::int32_t state, std::int32_t hp) {
        if (state != kEnemyAbsent) out << "enemy " << kind << " " << i << " state " << state << " hp " << hp << "\n";
    };
    for (int i = 0; i < kEnemyRecords; ++i) line("foot", i, g_FootSoldiers[i].state, g_FootSoldiers[i].stats.hp);
    for (int i = 0; i < kEnemyRecords; ++i) line("patroller", i, g_Patrollers[i].state, g_Patrollers[i].stats.hp);
    for (int i = 0; i < kEnemyRecords; ++i) line("guard", i, g_SlowGuards[i].state, g_SlowGuards[i].stats.hp);
    for (int i = 0; i < kRoamerCount; ++i)
        out << "roamer " << i << " dead " << g_Roamers[i].dead << " hp " << g_Roamers[i].stats.hp << "\n";
}

long ScalarValue(const StateBlock& b) {
    if (b.size == 1) return *static_cast<const std::uint8_t*>(b.data);
    std::int32_t v;
    std::memcpy(&v, b.data, sizeof v);
    return v;
}

}  // namespace

std::uint64_t GameStateChecksum() {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const StateBlock& b : kBlocks) hash = Fnv(hash, b.data, b.size);
    return FnvEnemies(hash);
}

bool GameStateValue(const std::string& name, long* value) {
    for (const StateBlock& b : kBlocks) {
        if (name == b.name && b.size <= 4) {
            *value = ScalarValue(b);
            return true;
        }
    }
    return false;
}

std::string GameStateDump() {
    std::ostringstream out;
    for (const StateBlock& b : kBlocks) {
        if (b.size <= 4) out << b.name << " " << ScalarValue(b) << "\n";
    }
    out << "flags set";
    for (int i = 0; i < kEventCount; ++i) {
        if (g_EventFlags[i]) out << " " << i;
    }
    out << "\n";
    DumpEnemies(out);
    return out.str();
}
