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
    {"boss00", &g_Boss00, sizeof g_Boss00},
    {"boss01hp", &g_Boss01Stats.hp, sizeof g_Boss01Stats.hp},
    {"boss01", &g_Boss01, sizeof g_Boss01},
    {"boss02hp", &g_BossRec02.stats.hp, sizeof g_BossRec02.stats.hp},
    {"boss02state", &g_BossRec02.state, sizeof g_BossRec02.state},
    {"boss03hp", &g_BossRec03.stats.hp, sizeof g_BossRec03.stats.hp},
    {"boss03state", &g_BossRec03.aiState, sizeof g_BossRec03.aiState},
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

// The boss records and the loose values of bosses 0 and 1, their sheets' slots left out.
std::uint64_t FnvBosses(std::uint64_t hash) {
    hash = Fnv(hash, &g_Boss00Body, sizeof g_Boss00Body);
    hash = Fnv(hash, &g_Boss00Slash, sizeof g_Boss00Slash);
    hash = Fnv(hash, &g_Boss01Body, sizeof g_Boss01Body);
    hash = Fnv(hash, &g_Boss01Attack, sizeof g_Boss01Attack);
    hash = Fnv(hash, &g_Boss00Stats, sizeof g_Boss00Stats);
    hash = Fnv(hash, &g_Boss01Stats, sizeof g_Boss01Stats);
    hash = FnvRecords(hash, &g_BossRec02, 1, &Boss02Record::texture);
    hash = FnvRecords(hash, &g_BossRec03, 1, &Boss03Record::texture);
    hash = FnvRecords(hash, &g_BossRec04, 1, &Boss04Record::texture);
    hash = FnvRecords(hash, &g_BossRec05, 1, &Boss05Record::texture);
    hash = FnvRecords(hash, &g_BossRec06, 1, &Boss06Record::texture);
    hash = FnvRecords(hash, &g_BossRec07, 1, &Boss07Record::texture);
    hash = FnvRecords(hash, &g_BossRec08, 1, &BossRecord::texture);
    hash = FnvRecords(hash, &g_BossRec09, 1, &Boss09Record::texture);
    hash = FnvRecords(hash, &g_BossRec10, 1, &BossRecord::texture);
    hash = FnvRecords(hash, &g_BossRec11, 1, &Boss11Record::texture);
    hash = FnvRecords(hash, &g_BossRec13, 1, &BossRecord::texture);
    hash = FnvRecords(hash, &g_BossRec15, 1, &Boss15Record::texture);
    hash = FnvRecords(hash, &g_BossRec16, 1, &Boss16Record::texture);
    hash = FnvRecords(hash, &g_BossRec18, 1, &BossRecord::texture);
    hash = FnvRecords(hash, &g_BossRec19, 1, &Boss19Record::texture);
    hash = FnvRecords(hash, &g_BossRec20, 1, &Boss20Record::texture, &Boss20Record::texture2);
    hash = FnvRecords(hash, &g_BossRec25, 1, &Boss25Record::texture, &Boss25Record::texture2, &Boss25Record::texture3);
    return FnvRecords(hash, &g_BossRec28, 1, &Boss28Record::texture);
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
    return FnvBosses(FnvEnemies(hash));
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
