// The player's progress as one record of 200 little-endian signed 32-bit values, the whole of a
// slot file, and the four slot files with their names.
#pragma once
#include <cstdint>
#include <vector>

#include "state/heroine_state.h"

constexpr int kSaveValues = 200;
constexpr int kSaveBytes = kSaveValues * 4;
constexpr int kSaveSlots = 4;

// Where each value sits in the record (index k at byte 4k).
namespace save_index {
constexpr int kLevel = 0;
constexpr int kExp = 1;
constexpr int kMoney = 2;
constexpr int kWeapon = 3;
constexpr int kSpare = 4;        // two values
constexpr int kWeaponOwned = 6;  // nine values
constexpr int kEventFlags = 15;  // F0 to F99
constexpr int kRoamerKills = 115;
constexpr int kHpCopy = 116;       // written, never read back
constexpr int kResumeFrame = 117;  // the set-up state of the map the game was saved on
constexpr int kScrollX = 118;
constexpr int kHeroineTop = 119;
constexpr int kHp = 120;
constexpr int kHpFilled = 121;
constexpr int kItemCount = 122;  // twenty counters
constexpr int kOrbLevel = 142;
constexpr int kOrbSkillOn = 143;  // ten switches
constexpr int kControlMode = 153;
constexpr int kFilledEnd = 154;  // from here on the record carries whatever the last read left
}  // namespace save_index
constexpr int kSavedFlags = 100;

// Each block ends where the next begins: a block that grows shows here, not in a shifted slot file.
static_assert(save_index::kSpare + 2 == save_index::kWeaponOwned);
static_assert(save_index::kWeaponOwned + kWeaponCount == save_index::kEventFlags);
static_assert(save_index::kEventFlags + kSavedFlags == save_index::kRoamerKills);
static_assert(save_index::kItemCount + kItemCounters == save_index::kOrbLevel);
static_assert(save_index::kOrbSkillOn + kOrbSkillCount == save_index::kControlMode);
static_assert(save_index::kControlMode + 1 == save_index::kFilledEnd && save_index::kFilledEnd <= kSaveValues);

struct SaveRecord {
    std::int32_t v[kSaveValues] = {};
};
extern SaveRecord g_SaveRecord;

// The slot names as the names file holds them, each ready to draw.
constexpr int kSlotNameSize = 64;  // nineteen Shift-JIS bytes at most, in UTF-8
extern char g_SaveSlotNames[kSaveSlots][kSlotNameSize];

// Copies the live game into values 0 to 153; the rest stays as it is.
void FillSaveRecord(SaveRecord& record);

// The record as the 800 bytes of a slot file, and back: only exactly 800 bytes make a record.
void EncodeSaveRecord(const SaveRecord& record, std::uint8_t (&bytes)[kSaveBytes]);
bool DecodeSaveRecord(const std::vector<std::uint8_t>& bytes, SaveRecord* record);

// What a read record is worth. A game the game itself could not have written is repaired where
// its values can be brought back into range, refused where the map to resume on is unknown.
enum class SaveCheck { kSound, kRepaired, kRefused };
SaveCheck CheckSaveRecord(SaveRecord& record);
// True for the states a record may resume in: a map's set-up state (one the game has a map
// for), or the music room's, which only a record leads to.
bool IsResumeState(std::int32_t state);

// Where a record puts her on its map is checked by the map table, which sits above the menus and
// sets this at start-up: kSound when her box stands there in the open, on the map, over a floor
// and in no exit window that would carry her on, nor beyond one that a scene beginning as the map
// is entered would walk her through; kMoved when scroll and top were moved to the nearest save spot
// or an arrival of the map where she does; kNowhere when the map has neither.
enum class PlaceCheck : std::uint8_t { kSound, kMoved, kNowhere };
using LoadedPlaceCheck = PlaceCheck (*)(std::int32_t map, const std::int32_t* flags, std::int32_t& scroll,
                                        std::int32_t& top);
extern LoadedPlaceCheck g_LoadedPlaceCheck;

// Puts a checked record into the live game: the story starts afresh, then the saved values are
// restored, the level's stats derived and the heroine placed on her saved row.
void RestoreFromSaveRecord(const SaveRecord& record);

// The slot's file ("Save/save1.dat" for slot 0).
const char* SaveSlotPath(int slot);
// Writes the record whole into the slot's file; the old file stays as it was when this fails.
bool WriteSlotFile(int slot, const SaveRecord& record);
enum class SlotRead { kLoaded, kMissing, kDamaged };
// Only reads the slot's file into the record; ReadSaveSlot (save_load.h) checks it and restores the game.
SlotRead ReadSlotFile(int slot, SaveRecord* record);

// Reads the four names from the names file, each made drawable; they keep what they held when it
// cannot be read (a missing file quietly, anything else with a line on standard error).
void ReadSaveSlotNames();
// The four names from the names file's bytes: a line read of at most 19 bytes each, counted as the
// game's own Shift-JIS text counts them, the line break kept where it fits and a carriage return
// dropped. A longer line runs on into the next name; a character is never split.
void SplitSaveSlotNames(const std::vector<std::uint8_t>& bytes, char (&names)[kSaveSlots][kSlotNameSize]);

// A name as the slot lists can show it: one that is not text the font draws (a byte that was no
// character, a control character, a character the face lacks) becomes the empty name of a slot the
// file does not name; a longer one is cut at a character to the list's width in the game font.
void MakeSlotNameDrawable(char* name);
