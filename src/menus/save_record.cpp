#include "menus/save_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <iconv.h>

#include "enemies/roamers.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "field/heroine.h"
#include "field/status_hud.h"
#include "platform/common/text_layout.h"
#include "platform/files.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/map_layers.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/story_reset.h"

SaveRecord g_SaveRecord{};
LoadedPlaceCheck g_LoadedPlaceCheck = nullptr;
char g_SaveSlotNames[kSaveSlots][kSlotNameSize] = {};

namespace {

using namespace save_index;

constexpr const char* kSlotFiles[kSaveSlots] = {"Save/save1.dat", "Save/save2.dat", "Save/save3.dat", "Save/save4.dat"};
// The names file sits in the save folder; looked up there, whatever the case of its spelling.
constexpr const char* kSlotNamesFile = "Save/SaveName.txt";
constexpr std::size_t kNameLineBytes = 19;  // a line read into the game's 20-byte buffer

constexpr float kHeroineLeft = 300;
constexpr std::int32_t kFirstLevel = 1;
constexpr std::int32_t kLastWeapon = kWeaponCount - 1;
constexpr std::int32_t kLastControlMode = 2;
constexpr std::int32_t kMostOfAnItem = 100;
// Her box stays on the map: its left edge (300 - scroll) within the map's 250 columns, its top
// from the highest row down to the usual floor's.
constexpr std::int32_t kMapWidthPx = kLayerWidth * 32;
constexpr std::int32_t kScrollRightmost = static_cast<std::int32_t>(kHeroineLeft);
constexpr std::int32_t kScrollLeftmost = kScrollRightmost - (kMapWidthPx - 32);
constexpr std::int32_t kTopHighest = 0;
constexpr std::int32_t kTopLowest = 320;

// The screens' own states are even but no map's.
constexpr std::int32_t kScreenStates[] = {kPauseMenuState, kSaveScreenState, kLoadScreenState, kBossTestState,
                                          kBossFightState};
constexpr std::int32_t kLastMapState = 136;
constexpr std::int32_t kNoMapState = 20;

// What a value out of its range makes of the record: brought back to the nearest end of it, put
// back to the first choice, or refused (a switch of the game is 0 or 1, and nothing else tells
// what a 255 in its place was meant to be).
enum class OutOfRange : std::uint8_t { kClamp, kFirstChoice, kRefuse };

struct ValueRange {
    int index;
    int count;
    std::int32_t low, high;
    OutOfRange fix;
};

// Every value the game reads back, but the hit points, whose top is the level's.
constexpr ValueRange kRanges[] = {
    {kLevel, 1, kFirstLevel, kLevelCap, OutOfRange::kClamp},
    {kExp, 1, 0, kExpCap, OutOfRange::kClamp},
    {kMoney, 1, 0, kMoneyCap, OutOfRange::kClamp},
    // An equipped weapon need not be owned: a carried-over game equips one it does not own.
    {kWeapon, 1, 0, kLastWeapon, OutOfRange::kFirstChoice},
    {kWeaponOwned, kWeaponCount, 0, 1, OutOfRange::kRefuse},
    {kEventFlags, kSavedFlags, 0, 1, OutOfRange::kRefuse},
    {kRoamerKills, 1, 0, kRoamerKillCap, OutOfRange::kClamp},
    {kScrollX, 1, kScrollLeftmost, kScrollRightmost, OutOfRange::kClamp},
    {kHeroineTop, 1, kTopHighest, kTopLowest, OutOfRange::kClamp},
    {kHpFilled, 1, 0, 1, OutOfRange::kRefuse},
    {kItemCount, kItemCounters, 0, kMostOfAnItem, OutOfRange::kClamp},
    {kOrbLevel, 1, 0, kOrbSkillCount, OutOfRange::kClamp},
    {kOrbSkillOn, kOrbSkillCount, 0, 1, OutOfRange::kRefuse},
    {kControlMode, 1, 0, kLastControlMode, OutOfRange::kFirstChoice},
};

// Brings a value into [low, high] as its range says; true when it had to move. A refused value
// is left as it is.
bool Fit(std::int32_t& v, std::int32_t low, std::int32_t high, OutOfRange fix) {
    if (v >= low && v <= high) return false;
    if (fix == OutOfRange::kFirstChoice) v = low;
    if (fix == OutOfRange::kClamp) v = std::clamp(v, low, high);
    return true;
}

}  // namespace

void FillSaveRecord(SaveRecord& r) {
    std::int32_t* v = r.v;
    v[kLevel] = g_Level;
    v[kExp] = g_Exp;
    v[kMoney] = g_Money;
    v[kWeapon] = g_Weapon;
    std::copy(std::begin(g_SaveSpare), std::end(g_SaveSpare), v + kSpare);
    std::copy(std::begin(g_WeaponOwned), std::end(g_WeaponOwned), v + kWeaponOwned);
    std::copy(g_EventFlags, g_EventFlags + kSavedFlags, v + kEventFlags);
    v[kRoamerKills] = g_RoamerKills;
    v[kHpCopy] = g_Hp;
    v[kResumeFrame] = g_SaveResumeFrame;
    v[kScrollX] = static_cast<std::int32_t>(g_ScrollX);
    v[kHeroineTop] = static_cast<std::int32_t>(g_HeroineSprite.v[0].y);
    v[kHp] = g_Hp;
    v[kHpFilled] = g_HpFilled;
    std::copy(std::begin(g_ItemCount), std::end(g_ItemCount), v + kItemCount);
    v[kOrbLevel] = g_SpiritOrbLevel;
    std::copy(std::begin(g_OrbSkillOn), std::end(g_OrbSkillOn), v + kOrbSkillOn);
    v[kControlMode] = g_ControlMode;
}

void EncodeSaveRecord(const SaveRecord& r, std::uint8_t (&bytes)[kSaveBytes]) {
    for (int k = 0; k < kSaveValues; ++k) PutLe32(bytes + 4 * k, static_cast<std::uint32_t>(r.v[k]));
}

bool DecodeSaveRecord(const std::vector<std::uint8_t>& bytes, SaveRecord* r) {
    if (bytes.size() != static_cast<std::size_t>(kSaveBytes)) return false;
    for (int k = 0; k < kSaveValues; ++k) r->v[k] = static_cast<std::int32_t>(ReadLe32(bytes.data() + 4 * k));
    return true;
}

bool IsResumeState(std::int32_t state) {
    if (state == kMusicRoomState) return true;
    if (state < kNewGameState || state > kLastMapState || state % 2 != 0 || state == kNoMapState) return false;
    if (std::find(std::begin(kScreenStates), std::end(kScreenStates), state) != std::end(kScreenStates)) return false;
    return CompiledGroundLayer(state) != nullptr;
}

SaveCheck CheckSaveRecord(SaveRecord& r) {
    std::int32_t* v = r.v;
    if (!IsResumeState(v[kResumeFrame])) return SaveCheck::kRefused;
    // One value that cannot be repaired refuses the record before anything of it is changed.
    for (const ValueRange& range : kRanges)
        for (int k = range.index; k < range.index + range.count; ++k)
            if (range.fix == OutOfRange::kRefuse && (v[k] < range.low || v[k] > range.high)) return SaveCheck::kRefused;
    bool moved = false;
    for (const ValueRange& range : kRanges)
        for (int k = range.index; k < range.index + range.count; ++k)
            moved |= Fit(v[k], range.low, range.high, range.fix);
    // A game yet to fill her hit points (a new or carried-over one) fills them at its first step.
    moved |= Fit(v[kHp], 1, LevelBandOf(v[kLevel]).maxHp, OutOfRange::kClamp);
    if (g_LoadedPlaceCheck && v[kResumeFrame] != kMusicRoomState) {
        const PlaceCheck place = g_LoadedPlaceCheck(v[kResumeFrame], v + kEventFlags, v[kScrollX], v[kHeroineTop]);
        if (place == PlaceCheck::kNowhere) return SaveCheck::kRefused;
        moved |= place == PlaceCheck::kMoved;
    }
    return moved ? SaveCheck::kRepaired : SaveCheck::kSound;
}

void RestoreFromSaveRecord(const SaveRecord& r) {
    const std::int32_t* v = r.v;
    // Every loaded game starts each story event from its first step, with the story's own
    // counters as a new game has them, and her moment of play (her motion, the gauge, a running
    // attack) as a fresh start has it: nothing of a lost run comes along. The saved values are laid
    // over that.
    ResetStoryState();
    ResetPlayStartValues();
    g_ScrollX = static_cast<float>(v[kScrollX]);
    g_Exp = v[kExp];
    std::copy(v + kSpare, v + kSpare + 2, g_SaveSpare);
    g_Level = v[kLevel];
    g_Money = v[kMoney];
    std::copy(v + kWeaponOwned, v + kWeaponOwned + kWeaponCount, g_WeaponOwned);
    g_Weapon = v[kWeapon];
    std::copy(v + kEventFlags, v + kEventFlags + kSavedFlags, g_EventFlags);
    g_RoamerKills = v[kRoamerKills];
    g_GameFrameNo = v[kResumeFrame];
    g_Hp = v[kHp];
    g_HpFilled = v[kHpFilled];
    std::copy(v + kItemCount, v + kItemCount + kItemCounters, g_ItemCount);
    g_SpiritOrbLevel = v[kOrbLevel];
    std::copy(v + kOrbSkillOn, v + kOrbSkillOn + kOrbSkillCount, g_OrbSkillOn);
    g_ControlMode = v[kControlMode];
    // The level's hit points, attack and defence: the status step derives them only at a level-up.
    RecomputeLevelStats();
    const float top = static_cast<float>(v[kHeroineTop]);
    SetSpritePos(g_HeroineSprite, kHeroineLeft, top);
    // She comes in at rest (her speed was put back above): a top saved in a hop goes to the row her
    // feet were over, the row the load's place check passed.
    PlaceHeroine(top);
}

const char* SaveSlotPath(int slot) { return kSlotFiles[std::clamp(slot, 0, kSaveSlots - 1)]; }

bool WriteSlotFile(int slot, const SaveRecord& r) {
    std::uint8_t bytes[kSaveBytes];
    EncodeSaveRecord(r, bytes);
    if (FileWriteWhole(SaveSlotPath(slot), bytes, sizeof bytes)) return true;
    std::fprintf(stderr, "%s could not be written\n", FileResolve(SaveSlotPath(slot)).c_str());
    return false;
}

SlotRead ReadSlotFile(int slot, SaveRecord* r) {
    std::vector<std::uint8_t> bytes;
    std::string why;
    // A slot file is 800 bytes: a longer one is not read beyond what tells it apart.
    if (!FileReadIfThere(SaveSlotPath(slot), kSaveBytes + 1, &bytes, &why))
        return why == kFileMissing ? SlotRead::kMissing : SlotRead::kDamaged;
    return DecodeSaveRecord(bytes, r) ? SlotRead::kLoaded : SlotRead::kDamaged;
}

// ---- Slot names ---------------------------------------------------------------------------------

namespace {

constexpr std::uint8_t kReplacement[] = {0xEF, 0xBF, 0xBD};  // U+FFFD in UTF-8

// A name runs from x 470 to the end of its row's rule, short of the row's number (the save and load screen's lists).
constexpr int kSlotNameWidth = 134;

// Length of the UTF-8 sequence that starts at s[i] (0 when it is not a whole, valid one).
std::size_t Utf8Length(const std::vector<std::uint8_t>& s, std::size_t i) {
    std::uint8_t c = s[i];
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((s[i + k] & 0xC0) != 0x80) return 0;
    return n;
}

bool IsUtf8(const std::vector<std::uint8_t>& s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = Utf8Length(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// A names file written in the game's Shift-JIS, as UTF-8; a byte that is no character of the code
// page becomes the replacement character, which marks its name as no text.
std::vector<std::uint8_t> FromShiftJis(const std::vector<std::uint8_t>& in) {
    std::vector<std::uint8_t> out;
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    out.resize(in.size() * 3 + 4);
    char* src = const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    std::size_t srcLeft = in.size();
    char* dst = reinterpret_cast<char*>(out.data());
    std::size_t dstLeft = out.size();
    while (srcLeft > 0 && iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) &&
           dstLeft >= sizeof kReplacement) {
        ++src;
        --srcLeft;
        std::memcpy(dst, kReplacement, sizeof kReplacement);
        dst += sizeof kReplacement;
        dstLeft -= sizeof kReplacement;
    }
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
}

// How many bytes the character takes in the game's own Shift-JIS: one for ASCII and half-width
// katakana, two for the rest.
std::size_t GameBytes(const std::vector<std::uint8_t>& s, std::size_t i, std::size_t n) {
    if (n == 1) return 1;
    if (n == 3 && s[i] == 0xEF && ((s[i + 1] == 0xBD && s[i + 2] >= 0xA1) || s[i + 1] == 0xBE)) return 1;
    return 2;
}

}  // namespace

void SplitSaveSlotNames(const std::vector<std::uint8_t>& raw, char (&names)[kSaveSlots][kSlotNameSize]) {
    std::vector<std::uint8_t> text = IsUtf8(raw) ? raw : FromShiftJis(raw);
    // The game read its names in text mode, where a line ends in a line feed alone.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::size_t i = 0;
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        if (i >= text.size()) return;  // the names after the file's end keep what they held
        char* name = names[slot];
        std::size_t used = 0, game = 0;
        while (i < text.size()) {
            std::size_t n = Utf8Length(text, i);
            if (n == 0) n = 1;
            std::size_t g = GameBytes(text, i, n);
            if (game + g > kNameLineBytes || used + n >= kSlotNameSize) break;
            std::memcpy(name + used, text.data() + i, n);
            used += n;
            game += g;
            i += n;
            if (text[i - n] == '\n') break;
        }
        name[used] = '\0';
    }
}

namespace {

// A character no name may hold: control characters (the line break that ends a name aside) and the
// mark of a byte that was no character.
bool Undrawable(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD; }

}  // namespace

void MakeSlotNameDrawable(char* name) {
    std::size_t length = std::strlen(name);
    if (length > 0 && name[length - 1] == '\n') --length;
    bool text = true;
    std::size_t fits = 0;  // the bytes of the longest start that fits in the list
    for (std::size_t at = 0; at < length && text;) {
        text = !Undrawable(NextCharacter(name, length, &at));
        const int width = TextWidth(name, at);
        text = text && width >= 0;
        if (text && width <= kSlotNameWidth) fits = at;
    }
    if (!text) {
        name[0] = '\0';  // shown as a slot the names file does not name
    } else if (fits < length) {
        name[fits] = '\0';
    }
}

void ReadSaveSlotNames() {
    std::vector<std::uint8_t> bytes;
    if (!FileReadIfThere(kSlotNamesFile, static_cast<std::size_t>(-1), &bytes)) return;
    SplitSaveSlotNames(bytes, g_SaveSlotNames);
    for (char* name : g_SaveSlotNames) MakeSlotNameDrawable(name);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_SaveRecord, g_SaveSlotNames);
