#include "state.h"

#include <charconv>
#include <cstring>
#include <sstream>
#include <type_traits>
#include <vector>

#include "bosses/bosses.h"
#include "enemies/field_enemies.h"
#include "enemies/roamers.h"
#include "field/background.h"
#include "menus/boss_test.h"
#include "scene/field_resources.h"
#include "scene/game_over.h"
#include "scene/game_scene.h"
#include "shell/scene.h"
#include "shell/splash.h"
#include "shell/title.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace {

// How the dump shows a block: a whole number, a number with a fraction, or not at all.
enum class Shown { kWhole, kFraction, kNot };

// A block of game state.
struct StateBlock {
    const char* name;
    const void* data;
    std::size_t size;
    Shown shown;
    bool isSigned = true;
};

template <typename T>
constexpr StateBlock Watch(const char* name, const T& value) {
    if constexpr (std::is_same_v<T, float>) return {name, &value, sizeof value, Shown::kFraction};
    if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(std::int32_t))
        return {name, &value, sizeof value, Shown::kWhole, std::is_signed_v<T>};
    return {name, &value, sizeof value, Shown::kNot};
}

// Every block of game state the checksum watches. A subsystem adds its own rows.
const StateBlock kBlocks[] = {
    Watch("frameno", g_FrameNo),
    Watch("gameframeno", g_GameFrameNo),
    Watch("returnframeno", g_ReturnFrameNo),
    Watch("bgm", g_BgmId),
    Watch("pausedelay", g_PauseKeyDelay),
    Watch("eventactive", g_EventActive),
    Watch("overlay", g_OverlayMode),
    Watch("background", g_BackgroundIndex),
    Watch("fieldinit", g_FieldInitCount),
    Watch("groundmap", g_GroundMap),
    Watch("objectmap", g_ObjectMap),
    Watch("hp", g_Hp),
    Watch("maxhp", g_MaxHp),
    Watch("level", g_Level),
    Watch("exp", g_Exp),
    Watch("money", g_Money),
    Watch("controlmode", g_ControlMode),
    Watch("weapon", g_Weapon),
    Watch("facing", g_Facing),
    Watch("walktick", g_WalkTick),
    Watch("hurt", g_HurtTimer),
    Watch("blinkcooldown", g_BlinkCooldown),
    Watch("jumplatch", g_JumpLatch),
    Watch("gameover", g_GameOverTimer),
    Watch("heroinebox", g_HeroineSprite),
    Watch("velocity", g_VelocityY),
    Watch("gauge", g_GaugeBar),
    Watch("attackkind", g_AttackKind),
    Watch("attackwindup", g_AttackWindup),
    Watch("attacktick", g_AttackTick),
    Watch("attackhit", g_AttackHitActive),
    Watch("bursttick", g_BurstTick),
    Watch("slashlatch", g_SlashSoundLatch),
    Watch("attackbox", g_AttackSprite),
    Watch("splash", g_SplashCounter),
    Watch("titlecursor", g_TitleCursor),
    Watch("titlelatch", g_TitleKeyLatch),
    Watch("cleardata", g_ClearData),
    Watch("flags", g_EventFlags),
    Watch("steps", g_EventStep),
    Watch("soldiercooldown", g_FootSoldierContactCooldown),
    Watch("plaincooldown", g_FootSoldierPlainContactCooldown),
    Watch("patrollercooldown", g_PatrollerContactCooldown),
    Watch("chasercooldown", g_PatrollerChaserContactCooldown),
    Watch("jumpercooldown", g_PatrollerJumperContactCooldown),
    Watch("roamerkills", g_RoamerKills),
    Watch("bossbattle", g_BossBattle),
    Watch("bosstestno", g_BossTestNo),
    Watch("bosshittimers", g_BossHitTimers),
    Watch("boss00hp", g_Boss00Stats.hp),
    Watch("boss00", g_Boss00),
    Watch("boss01hp", g_Boss01Stats.hp),
    Watch("boss01", g_Boss01),
    Watch("boss02hp", g_BossRec02.stats.hp),
    Watch("boss02state", g_BossRec02.state),
    Watch("boss03hp", g_BossRec03.stats.hp),
    Watch("boss03state", g_BossRec03.aiState),
};

// Shown in the dump and usable by `until`, but left out of the checksum: where the view and the
// heroine stand.
const StateBlock kShownOnly[] = {
    Watch("scroll", g_ScrollX),
    Watch("top", g_HeroineSprite.v[0].y),
};

// FNV-1a taken a 64-bit word at a time (the tile layers and enemy records are some 35 KB a frame):
// a piece's 32-byte blocks go through four lanes at once, so that no word waits for the one
// before, and the lanes are folded into the hash after them; then the words left over, then the
// odd bytes one by one.
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;

std::uint64_t MixWord(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * kFnvPrime;
    return hash ^ (hash >> 29);
}

std::uint64_t Word(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
    constexpr std::size_t kLanes = 8;
    constexpr std::size_t kBlock = kLanes * sizeof(std::uint64_t);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t i = 0;
    if (size >= kBlock) {
        std::uint64_t a = hash, b = hash + 1, c = hash + 2, d = hash + 3;
        std::uint64_t e = hash + 4, f = hash + 5, g = hash + 6, h = hash + 7;
        for (; i + kBlock <= size; i += kBlock) {
            a = MixWord(a, Word(bytes + i));
            b = MixWord(b, Word(bytes + i + 8));
            c = MixWord(c, Word(bytes + i + 16));
            d = MixWord(d, Word(bytes + i + 24));
            e = MixWord(e, Word(bytes + i + 32));
            f = MixWord(f, Word(bytes + i + 40));
            g = MixWord(g, Word(bytes + i + 48));
            h = MixWord(h, Word(bytes + i + 56));
        }
        for (std::uint64_t lane : {a, b, c, d, e, f, g, h}) hash = MixWord(hash, lane);
    }
    for (; i + 8 <= size; i += 8) hash = MixWord(hash, Word(bytes + i));
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

// A piece of the watched state: a block standing alone, or one record of an array, whose texture
// slots are left out of its digest (their numbers depend on what the device happened to hand out).
// The checksum remembers each piece's bytes as they were on the frame before and their digest: most
// of the state (the tile layers, the story flags and steps, the enemy slots not in play) stands
// still from one frame to the next, and comparing costs far less than hashing.
constexpr int kMostSlots = 3;

struct Piece {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;  // of its bytes as they were, in g_was
    std::uint64_t digest;
    const char* name;  // as the watch lists it
    int index;         // the record's number in its array, or -1 for a piece standing alone
    int slotCount;
    std::size_t slots[kMostSlots];  // offsets of the four-byte texture slots
};

// Pieces lying one after another, in memory as in g_was (an array's records): one compare when
// none of them changed.
struct PieceRun {
    std::size_t first;
    std::size_t count;
};

std::vector<Piece> g_pieces;
std::vector<PieceRun> g_runs;
std::vector<std::uint8_t> g_was;
std::uint64_t g_checksum = 0;

// Bytes as they were, compared in place for the one-word values most pieces are (a call to
// compare four bytes costs more than the compare).
bool SameBytes(const std::uint8_t* was, const void* data, std::size_t size) {
    auto same = [&](auto word) {
        decltype(word) other;
        std::memcpy(&word, was, sizeof word);
        std::memcpy(&other, data, sizeof other);
        return word == other;
    };
    switch (size) {
    case 1: return same(std::uint8_t{});
    case 2: return same(std::uint16_t{});
    case 4: return same(std::uint32_t{});
    case 8: return same(std::uint64_t{});
    default: return std::memcmp(was, data, size) == 0;
    }
}

constexpr std::uint64_t kPieceSeed = 0xCBF29CE484222325ull;
constexpr std::uint64_t kChecksumSeed = 0xCBF29CE484222325ull;

std::uint64_t Digest(const Piece& p) {
    if (p.slotCount == 0) return Fnv(kPieceSeed, p.data, p.size);
    static std::vector<std::uint8_t> copy;
    copy.assign(p.data, p.data + p.size);
    for (int i = 0; i < p.slotCount; ++i) std::memset(copy.data() + p.slots[i], 0, sizeof(std::uint32_t));
    return Fnv(kPieceSeed, copy.data(), copy.size());
}

// The checksum is a sum over the pieces of each digest spread by the piece's place, so that a frame
// with a piece changed adds the change and nothing else (a few pieces a frame change, of some 300).
std::uint64_t Spread(std::size_t piece, std::uint64_t digest) {
    std::uint64_t x = digest + (piece + 1) * 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

void AddPiece(const char* name, int index, const void* data, std::size_t size,
              std::initializer_list<std::size_t> slots = {}) {
    Piece p{static_cast<const std::uint8_t*>(data), size, g_was.size(), 0, name, index, 0, {}};
    for (std::size_t slot : slots) p.slots[p.slotCount++] = slot;
    g_pieces.push_back(p);
    g_was.insert(g_was.end(), p.data, p.data + size);
}

void WatchPiece(const char* name, const void* data, std::size_t size) {
    g_runs.push_back({g_pieces.size(), 1});
    AddPiece(name, -1, data, size);
}

// The records of an array, their texture slots left out. A record standing alone (count 1) is
// named by its name only.
template <typename Record, typename... Slots>
void WatchRecords(const char* name, const Record* records, int count, Slots... slots) {
    auto offset = [&](auto slot) {
        return static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(&(records->*slot)) -
                                        reinterpret_cast<const std::uint8_t*>(records));
    };
    static_assert(sizeof...(Slots) <= kMostSlots);
    g_runs.push_back({g_pieces.size(), static_cast<std::size_t>(count)});
    for (int i = 0; i < count; ++i) AddPiece(name, count > 1 ? i : -1, &records[i], sizeof(Record), {offset(slots)...});
}

// The boss records and the loose values of bosses 0 and 1, their sheets' slots left out.
void WatchBosses() {
    WatchPiece("boss00body", &g_Boss00Body, sizeof g_Boss00Body);
    WatchPiece("boss00slash", &g_Boss00Slash, sizeof g_Boss00Slash);
    WatchPiece("boss01body", &g_Boss01Body, sizeof g_Boss01Body);
    WatchPiece("boss01attack", &g_Boss01Attack, sizeof g_Boss01Attack);
    WatchPiece("boss00stats", &g_Boss00Stats, sizeof g_Boss00Stats);
    WatchPiece("boss01stats", &g_Boss01Stats, sizeof g_Boss01Stats);
    WatchRecords("bossrecord02", &g_BossRec02, 1, &Boss02Record::texture);
    WatchRecords("bossrecord03", &g_BossRec03, 1, &Boss03Record::texture);
    WatchRecords("bossrecord04", &g_BossRec04, 1, &Boss04Record::texture);
    WatchRecords("bossrecord05", &g_BossRec05, 1, &Boss05Record::texture);
    WatchRecords("bossrecord06", &g_BossRec06, 1, &Boss06Record::texture);
    WatchRecords("bossrecord07", &g_BossRec07, 1, &Boss07Record::texture);
    WatchRecords("bossrecord08", &g_BossRec08, 1, &BossRecord::texture);
    WatchRecords("bossrecord09", &g_BossRec09, 1, &Boss09Record::texture);
    WatchRecords("bossrecord10", &g_BossRec10, 1, &BossRecord::texture);
    WatchRecords("bossrecord11", &g_BossRec11, 1, &Boss11Record::texture);
    WatchRecords("bossrecord13", &g_BossRec13, 1, &BossRecord::texture);
    WatchRecords("bossrecord15", &g_BossRec15, 1, &Boss15Record::texture);
    WatchRecords("bossrecord16", &g_BossRec16, 1, &Boss16Record::texture);
    WatchRecords("bossrecord18", &g_BossRec18, 1, &BossRecord::texture);
    WatchRecords("bossrecord19", &g_BossRec19, 1, &Boss19Record::texture);
    WatchRecords("bossrecord20", &g_BossRec20, 1, &Boss20Record::texture, &Boss20Record::texture2);
    WatchRecords("bossrecord25", &g_BossRec25, 1, &Boss25Record::texture, &Boss25Record::texture2,
                      &Boss25Record::texture3);
    WatchRecords("bossrecord28", &g_BossRec28, 1, &Boss28Record::texture);
}

void WatchEnemies() {
    WatchRecords("foot", g_FootSoldiers, kEnemyRecords, &FootSoldier::bodyTexture, &FootSoldier::altTexture,
                      &FootSoldier::weaponTexture);
    WatchRecords("patroller", g_Patrollers, kEnemyRecords, &Patroller::bodyTexture, &Patroller::altTexture);
    WatchRecords("guard", g_SlowGuards, kEnemyRecords, &SlowGuard::texture);
    WatchRecords("roamer", g_Roamers, kRoamerCount, &Roamer::bodyTexture, &Roamer::attackTexture);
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

template <typename T>
T Read(const StateBlock& b) {
    T v;
    std::memcpy(&v, b.data, sizeof v);
    return v;
}

template <typename Signed, typename Unsigned>
std::int64_t WholeRead(const StateBlock& b) {
    return b.isSigned ? std::int64_t{Read<Signed>(b)} : std::int64_t{Read<Unsigned>(b)};
}

// A whole-number block as the game holds it, by its size and sign.
std::int64_t WholeOf(const StateBlock& b) {
    switch (b.size) {
    case 1: return WholeRead<std::int8_t, std::uint8_t>(b);
    case 2: return WholeRead<std::int16_t, std::uint16_t>(b);
    default: return WholeRead<std::int32_t, std::uint32_t>(b);
    }
}

double NumberOf(const StateBlock& b) {
    return b.shown == Shown::kFraction ? Read<float>(b) : static_cast<double>(WholeOf(b));
}

// The block's value in the dump: a whole number to the last digit, a fraction in the fewest digits
// that read back as the same float, never with an exponent.
std::string TextOf(const StateBlock& b) {
    if (b.shown != Shown::kFraction) return std::to_string(WholeOf(b));
    char text[64];  // the longest float in fixed notation, a denormal's, takes under 60
    const auto end = std::to_chars(text, text + sizeof text, Read<float>(b), std::chars_format::fixed).ptr;
    return std::string(text, end);
}

// Each shown block of both tables, in their order.
template <typename Visit>
void ForEachShown(Visit visit) {
    for (const StateBlock& b : kBlocks)
        if (b.shown != Shown::kNot) visit(b);
    for (const StateBlock& b : kShownOnly) visit(b);
}

}  // namespace

namespace {

void WatchEverything() {
    for (const StateBlock& b : kBlocks) WatchPiece(b.name, b.data, b.size);
    WatchEnemies();
    WatchBosses();
    g_checksum = kChecksumSeed;
    for (std::size_t i = 0; i < g_pieces.size(); ++i) {
        g_pieces[i].digest = Digest(g_pieces[i]);
        g_checksum += Spread(i, g_pieces[i].digest);
    }
}

// The piece's bytes unchanged since the frame before keep the digest they gave then; otherwise
// the new digest is taken, and the checksum moves by what it changed.
void Look(std::size_t i) {
    Piece& p = g_pieces[i];
    std::uint8_t* was = g_was.data() + p.at;
    if (SameBytes(was, p.data, p.size)) return;
    std::memcpy(was, p.data, p.size);
    const std::uint64_t now = Digest(p);
    g_checksum += Spread(i, now) - Spread(i, p.digest);
    p.digest = now;
}

}  // namespace

std::uint64_t GameStateChecksum() {
    if (g_pieces.empty()) {
        WatchEverything();
        return g_checksum;
    }
    for (const PieceRun& run : g_runs) {
        const Piece& first = g_pieces[run.first];
        if (run.count > 1 && std::memcmp(g_was.data() + first.at, first.data, first.size * run.count) == 0) continue;
        for (std::size_t i = run.first; i < run.first + run.count; ++i) Look(i);
    }
    return g_checksum;
}

void LastChecksumPieces(std::vector<std::uint64_t>* digests) {
    digests->resize(g_pieces.size());
    for (std::size_t i = 0; i < g_pieces.size(); ++i) (*digests)[i] = g_pieces[i].digest;
}

std::string ChecksumPieceName(std::size_t piece) {
    if (piece >= g_pieces.size()) return "piece " + std::to_string(piece);
    const Piece& p = g_pieces[piece];
    return p.index < 0 ? p.name : std::string(p.name) + "[" + std::to_string(p.index) + "]";
}

std::uint64_t ChecksumOfPieces(const std::vector<std::uint64_t>& digests) {
    std::uint64_t sum = kChecksumSeed;
    for (std::size_t i = 0; i < digests.size(); ++i) sum += Spread(i, digests[i]);
    return sum;
}

bool GameStateValue(const std::string& name, double* value) {
    bool found = false;
    ForEachShown([&](const StateBlock& b) {
        if (!found && name == b.name) {
            *value = NumberOf(b);
            found = true;
        }
    });
    return found;
}

std::string GameStateDump() {
    std::ostringstream out;
    ForEachShown([&](const StateBlock& b) { out << b.name << " " << TextOf(b) << "\n"; });
    out << "flags set";
    for (int i = 0; i < kEventCount; ++i) {
        if (g_EventFlags[i]) out << " " << i;
    }
    out << "\n";
    DumpEnemies(out);
    return out.str();
}
