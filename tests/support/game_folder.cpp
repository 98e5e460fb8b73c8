/*
 * Builds temporary folders on disk that the game can run from, and removes them again.
 * MakeGameFolder fills one with tiny generated pictures, tunes and sounds and makes it the file
 * root, so game code in the same process then loads from it. MakeFolderWithFirstSlot instead links
 * to the build's real DATA, adds a save in the first slot and leaves the file root alone; its path
 * is meant to be handed to a program start. WriteMarkerFile takes no folder and relies on the file
 * root, so MakeGameFolder comes before it. Whoever asks for a folder passes its path to
 * RemoveGameFolder at the end.
 */
#include "support/game_folder.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data_files.h"
#include "platform/files.h"
#include "shell/scene.h"
#include "support/picture_fixtures.h"
#include "support/sound_fixtures.h"

namespace testing_support {

namespace {

// Writes a square PNG with every pixel the same colour. The top byte of argb is the alpha, so
// 0xFF3060A0 is opaque with red 0x30, green 0x60 and blue 0xA0; a size of 16 makes 16 * 16 = 256
// such pixels.
void WritePicture(const std::string& path, int size, std::uint32_t argb) {
    fixtures::WriteFile(path, fixtures::MakeArgbPng(size, size, std::vector<std::uint32_t>(size * size, argb)));
}

}  // namespace

std::string MakeGameFolder() {
    std::string root = fixtures::MakeTempFolder("game");
    // This overload throws on failure, so a folder that cannot be made stops the caller here and
    // not later at a missing picture.
    std::filesystem::create_directories(root + "/DATA");
    // One start-screen picture: its path relative to the root, the length of its side in pixels
    // and its fill colour.
    struct PictureFile {
        const char* path;
        int size;
        std::uint32_t argb;
    };
    // No two of these share a colour, so a pixel read back from the screen tells which one was
    // drawn. The two title pictures differ in size as well.
    const PictureFile pictures[] = {
        {kPictureTitle, 8, 0xFF3060A0},        {kPictureTitleCleared, 16, 0xFFA06030},
        {kPictureSplash, 4, 0xFFFFFFFF},       {kPictureTitleContinue, 4, 0xFF20A020},
        {kPictureTitleNewGame, 4, 0xFFA02020}, {kPictureTitleCursor, 4, 0xFFFFFF00},
    };
    for (const PictureFile& p : pictures) WritePicture(root + "/" + p.path, p.size, p.argb);
    // The field game's pictures, all loaded on the first entry into the game scene or a map.
    for (const char* path :
         {kPictureFacesHeroine, kPictureFacesBosses, kPictureFacesCompanions, kPictureHeroine, kPictureSpare,
          kPictureItemIcons, kPictureShopWindow, kPictureAttackEffects, kPictureMessageWindow, kPictureHudFrame,
          kPicturePlates, kPictureSignboard, kPictureShopCursor, kPictureWeaponPlates, kPictureSpiritGauge,
          kPictureBosses04_07_23GeihaGantetsuChigusa, kPictureBosses06_21Ai, kPictureBosses03_10MadaraSogen,
          kPictureBosses02_12Jin, kPictureRoamersBosses00_01, kPictureBoss11SayoAndCompanion,
          kPictureBosses08_22Jakotsu, kPictureBoss16Twins, kPictureBosses18_19KitoHayate, kPictureBoss15Sogetsu,
          kPictureBoss13Yoichi, kPictureBoss20Jin, kPictureBosses09_14RaizoGado, kPictureBosses05_17Hazame,
          kPictureFootSoldiers, kPictureGunnerAndCharger, kPictureVillagers, kPictureDoors, kPictureBosses24To27,
          kPictureInnkeeper, kPictureBoss28Utsuro, kPictureFadeBlack,
          // the pause menu's and the save and load screens'
          kPictureSaveLoadScreen, kPictureMenuRowMarker, kPictureEquippedMark, kPicturePauseMenu, kPictureMenuCursor,
          kPictureItemCursor,
          // the music room's
          kPictureMusicRoom, kPictureMusicRoomMarks, kPictureMusicList})
        WritePicture(root + "/" + path, 8, 0xFF808080);
    // The backdrops and tile sheets get a bluish fill where the field's pictures above are grey,
    // so the colour on the screen tells the groups apart.
    for (const char* path : {kPictureBackdropHighwayDay,   kPictureBackdropHighwayDusk,
                             kPictureBackdropIsland,       kPictureBackdropShip,
                             kPictureBackdropForest,       kPictureBackdropCaves,
                             kPictureBackdropDarkSky,      kPictureBackdropLastCastle,
                             kPictureBackdropGatedVillage, kPictureBackdropArena,
                             kPictureFarmhouseFire,        kPictureGroundTiles,
                             kPictureObjectTiles,          kPictureBackdropWildHills,
                             kPictureBackdropStronghold,   kPictureBackdropRoom,
                             kPictureBackdropTowerHall,    kPictureBackdropMarsh,
                             kPictureBackdropMarshDusk,    kPictureBackdropMarshRedSky,
                             kPictureBackdropSandFort,     kPictureBackdropSandFortRedSky,
                             kPictureBackdropCastleTown,   kPictureBackdropHighwaySeaLight})
        WritePicture(root + "/" + path, 8, 0xFF8080C0);
    // The loading pictures are reddish. kPictureFadeBlack stands in the field's list too, so it is
    // written twice, and this write is the later one.
    for (const char* path :
         {kPictureLoadingRoad, kPictureLoadingIsland, kPictureLoadingCave, kPictureLoadingPrologue, kPictureLoadingShip,
          kPictureLoadingForest, kPictureLoadingTower, kPictureLoadingVillage, kPictureLoadingCastle,
          kPictureLoadingMarsh, kPictureLoadingWakingInTheDark, kPictureLoadingGate, kPictureLoadingMountains,
          kPictureLoadingNight, kPictureLoadingStronghold, kPictureFadeBlack, kPictureLoadingRuins,
          kPictureLoadingBridge, kPictureLoadingLastRoad})
        WritePicture(root + "/" + path, 8, 0xFFC08080);
    // The title's, the field maps' and the fights' tunes, and the prologue's two after the fight.
    for (const char* tune : {kMusicWilds,
                             kMusicTitle,
                             kMusicEvent,
                             kMusicFightSogetsu,
                             kMusicFightAi,
                             kMusicFightJakotsu,
                             kMusicFightSogen,
                             kMusicFightChigusa,
                             kMusicFightJakotsuRevived,
                             kMusicFightJinLast,
                             kMusicFightGeiha,
                             kMusicFightGado,
                             kMusicFightJin,
                             kMusicFightKageboshi,
                             kMusicIsland,
                             kMusicLastHall,
                             kMusicVillage,
                             kMusicForestRoad,
                             kMusicCave,
                             kMusicTower,
                             kMusicCaverns,
                             kMusicGatedVillage,
                             kMusicFightHostage,
                             kMusicShip,
                             kMusicCastleTown,
                             kMusicFightHakuro,
                             kMusicFightRival,
                             kMusicMountainPass,
                             kMusicFightGuren,
                             kMusicBurningHouse,
                             kMusicStronghold,
                             kMusicFightAiAgain,
                             kMusicBeforeTheLastFight,
                             kMusicAfterTheLastFight,
                             kMusicCastle,
                             kMusicFightKito,
                             kMusicFightKokuyo,
                             kMusicFightHayate,
                             kMusicFightLast,
                             kMusicFightMadara,
                             kMusicFightGantetsu,
                             kMusicFightHazame,
                             kMusicPrologueAlarm,
                             kMusicPrologueAftermath})
        fixtures::WriteFile(root + "/" + tune, fixtures::MakeMidi({60}, 250));
    // The ending song goes with the effects because it is a WAV too, unlike the MIDI tunes above.
    for (const char* effect :
         {kEffectExplosion, kEffectHeavySlash, kEffectSlash, kEffectSwing, kEffectAdvance, kEffectHit, kSongEnding})
        fixtures::WriteFile(root + "/" + effect, fixtures::MakeWav(440, 10));
    // The writes above use full paths and do not need the root. Game code opens its files by paths
    // relative to it, so it must be set before anything is loaded.
    FileSetRoot(root);
    return root;
}

// Does not call FileSetRoot: the calling process keeps the root it had.
std::string MakeFolderWithFirstSlot(const std::string& name, const SaveRecord& record) {
    const std::string folder = fixtures::MakeTempFolder(name);
    if (folder.empty()) return folder;
    std::error_code error;
    // A link spares copying the whole of DATA, but anything written under this folder's DATA lands
    // in the build's own.
    std::filesystem::create_directory_symlink(std::filesystem::path(QUORRIN_BINARY_DIR) / "DATA", folder + "/DATA",
                                              error);
    // Save is a real directory and not a link, so saves made during the run stay in this folder
    // and go when it is removed.
    std::filesystem::create_directory(folder + "/Save", error);
    std::uint8_t bytes[kSaveBytes];
    EncodeSaveRecord(record, bytes);
    // Slots count from 0, so this is the first. The pointer pair passes exactly kSaveBytes bytes,
    // zeros among them included.
    if (error || !fixtures::WriteFile(folder + "/" + SaveSlotPath(0), {bytes, bytes + kSaveBytes})) return "";
    return folder;
}

// remove_all deletes a symbolic link itself and does not follow it, so the build's DATA survives
// the removal of a folder from MakeFolderWithFirstSlot. The file root is not reset: after a folder
// from MakeGameFolder is gone, it still names that path until it is set again.
void RemoveGameFolder(const std::string& folder) { std::filesystem::remove_all(folder); }

// The length is passed along with the data, so the bytes may hold zeros, and an empty string asks
// for a marker of no length.
void WriteMarkerFile(const std::string& bytes) { FileWriteWhole(kClearedMarkerFile, bytes.data(), bytes.size()); }

}  // namespace testing_support
