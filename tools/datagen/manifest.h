// Every file of the DATA folder: what the game loads it as, and for pictures the size and the grid of cells.
#pragma once
#include <array>
#include <string_view>

#include "engine/data_files.h"

namespace datagen {

enum class Kind { Picture, Tune, Effect, Song, Rendered };

// How a sheet's cells meet: Figures keep a 1-pixel transparent margin inside each cell (drawn one by
// one), Edge has none (tiles and spans joined or stretched), Whole is one picture.
enum class Cells { Whole, Figures, Edge };

// A file's name inside DATA/ and its name without the ending, from the game's path for it.
constexpr std::string_view InData(std::string_view path) { return path.substr(path.find('/') + 1); }
constexpr std::string_view Code(std::string_view path) { return InData(path).substr(0, 3); }

struct Entry {
    std::string_view file;  // inside DATA/
    Kind kind;
    int width = 0, height = 0, cols = 1, rows = 1;
    Cells cells = Cells::Whole;
    std::string_view what;
    std::string_view source = {};  // a rendered tune's tune, inside DATA/
};

constexpr Entry Tune(std::string_view f, std::string_view what) {
    return {InData(f), Kind::Tune, 0, 0, 1, 1, Cells::Whole, what};
}
// The tune played ahead on the game's synthesiser into a looping WAV file.
constexpr Entry Rendered(std::string_view f, std::string_view tune, std::string_view what) {
    return {InData(f), Kind::Rendered, 0, 0, 1, 1, Cells::Whole, what, InData(tune)};
}
constexpr Entry Effect(std::string_view f, std::string_view what) {
    return {InData(f), Kind::Effect, 0, 0, 1, 1, Cells::Whole, what};
}
constexpr Entry Pic(std::string_view f, int w, int h, std::string_view what) {
    return {InData(f), Kind::Picture, w, h, 1, 1, Cells::Whole, what};
}
constexpr Entry Sheet(std::string_view f, int w, int h, int cols, int rows, Cells cells, std::string_view what) {
    return {InData(f), Kind::Picture, w, h, cols, rows, cells, what};
}
constexpr Entry Cast(std::string_view f, std::string_view what) {
    return Sheet(f, 256, 256, 8, 8, Cells::Figures, what);
}
constexpr Entry Ending(std::string_view f) { return Pic(f, 340, 480, "staff roll picture"); }
constexpr Entry Loading(std::string_view f, std::string_view what) { return Pic(f, 680, 480, what); }
constexpr Entry Backdrop(std::string_view f, std::string_view what) { return Pic(f, 640, 384, what); }

inline constexpr std::array kManifest = {
    // Tunes: standard MIDI, General MIDI instruments, each looping from its end to its start.
    Tune(kMusicFightAi, "fight: boss 6"),
    Tune(kMusicFightJakotsu, "fight: boss 8"),
    Tune(kMusicFightSogen, "fight: boss 10"),
    Tune(kMusicFightChigusa, "fight: boss 23"),
    Tune(kMusicFightJakotsuRevived, "fight: boss 22"),
    Tune(kMusicFightJinLast, "fight: bosses 13, 20"),
    Tune(kMusicFightGeiha, "fight: boss 4"),
    Tune(kMusicFightGado, "fight: boss 14"),
    Tune(kMusicFightJin, "fight: boss 12"),
    Tune(kMusicFightKageboshi, "fight: the prologue intruder"),
    Tune(kMusicWilds, "field: the wilds (map 4)"),
    Rendered(kRenderedWildsTune, kMusicWilds, "the wilds, rendered ahead"),
    Tune(kMusicTitle, "title"),
    Rendered(kRenderedTitleTune, kMusicTitle, "title, rendered ahead"),
    Tune(kMusicEvent, "story: the event tune"),
    Tune(kMusicPrologueAlarm, "story: prologue alarm"),
    Tune(kMusicIsland, "field: the island"),
    Tune(kMusicLastHall, "field: the last hall"),
    Tune(kMusicVillage, "field: village"),
    Tune(kMusicPrologueAftermath, "story: prologue aftermath"),
    Tune(kMusicForestRoad, "field: forest road"),
    Tune(kMusicCave, "field: cave"),
    Tune(kMusicTower, "field: tower"),
    Tune(kMusicCaverns, "field: caverns"),
    Tune(kMusicGatedVillage, "field: gated village"),
    Tune(kMusicFightHostage, "fight: the hostage, the gate guardian"),
    Tune(kMusicFightSogetsu, "fight: boss 15 and the boss test"),
    Tune(kMusicShip, "field: the ship"),
    Tune(kMusicCastleTown, "field: the castle town"),
    Tune(kMusicFightHakuro, "fight: boss 26"),
    Tune(kMusicFightRival, "fight: rival and duels"),
    Tune(kMusicMountainPass, "field: mountain pass"),
    Tune(kMusicFightGuren, "fight: boss 25"),
    Tune(kMusicBurningHouse, "field: the burning house"),
    Tune(kMusicStronghold, "field: stronghold"),
    Tune(kMusicFightAiAgain, "fight: boss 21"),
    Tune(kMusicBeforeTheLastFight, "field: before the last fight"),
    Tune(kMusicAfterTheLastFight, "story: after the last fight, ending mood"),
    Tune(kMusicCastle, "field: castle"),
    Tune(kMusicFightKito, "fight: boss 18"),
    Tune(kMusicFightKokuyo, "fight: boss 27"),
    Tune(kMusicFightHayate, "fight: boss 19"),
    Tune(kMusicFightLast, "fight: the last fight"),
    Rendered(kRenderedLastFightTune, kMusicFightLast, "the last fight, rendered ahead"),
    Tune(kMusicFightMadara, "fight: boss 3"),
    Tune(kMusicFightGantetsu, "fight: boss 7"),
    Tune(kMusicFightHazame, "fight: boss 5 on the deck"),
    // Effects: short sampled sounds started many times over.
    Effect(kEffectExplosion, "explosion"),
    Effect(kEffectHeavySlash, "heavy slash"),
    Effect(kEffectSlash, "slash"),
    Effect(kEffectSwing, "swing"),
    Effect(kEffectAdvance, "advance blip"),
    Effect(kEffectHit, "hit"),
    Entry{InData(kSongEnding), Kind::Song, 0, 0, 1, 1, Cells::Whole, "the ending song, 360 seconds"},

    // Start screens.
    Pic(kPictureSplash, 640, 480, "splash"),
    Pic(kPictureTitle, 640, 480, "title"),
    Pic(kPictureTitleCleared, 640, 480, "title, cleared"),
    Pic(kPictureTitleNewGame, 70, 32, "title menu: new game"),
    Pic(kPictureTitleContinue, 70, 32, "title menu: continue"),
    Pic(kPictureTitleCursor, 32, 32, "title cursor"),
    // The heroine and her attacks.
    Sheet(kPictureHeroine, 256, 512, 8, 16, Cells::Figures, "heroine body poses, all forms"),
    Sheet(kPictureAttackEffects, 512, 512, 16, 16, Cells::Edge, "attack effect frames and spans"),
    // HUD.
    Pic(kPictureHudFrame, 640, 96, "HUD frame"),
    Sheet(kPicturePlates, 320, 512, 2, 16, Cells::Edge, "HP plates and boss name plates"),
    Sheet(kPictureWeaponPlates, 150, 300, 1, 10, Cells::Edge, "weapon plates"),
    Sheet(kPictureSpiritGauge, 144, 150, 1, 10, Cells::Edge, "spirit gauge bar"),
    // Field atlases and backgrounds.
    Sheet(kPictureGroundTiles, 256, 256, 8, 8, Cells::Edge, "ground tiles by code"),
    Sheet(kPictureObjectTiles, 256, 512, 8, 16, Cells::Edge, "object tiles by code, map 18 still picture"),
    Sheet(kPictureFarmhouseFire, 256, 96, 2, 1, Cells::Figures, "map 18's farmhouse on fire, two frames of its flames"),
    Backdrop(kPictureBackdropHighwayDay, "open country on the highway by day"),
    Backdrop(kPictureBackdropHighwayDusk, "open country on the highway at dusk"),
    Backdrop(kPictureBackdropIsland, "island and coast"),
    Backdrop(kPictureBackdropShip, "the ship at sea"),
    Backdrop(kPictureBackdropForest, "the deep forest"),
    Backdrop(kPictureBackdropCaves, "caves and towers"),
    Backdrop(kPictureBackdropDarkSky, "dark sky over the land, smoke rising"),
    Backdrop(kPictureBackdropLastCastle, "the last castle"),
    Backdrop(kPictureBackdropGatedVillage, "the gated village"),
    Backdrop(kPictureBackdropArena, "the arena"),
    Backdrop(kPictureBackdropWildHills, "the wild hills"),
    Backdrop(kPictureBackdropStronghold, "the prologue stronghold"),
    Backdrop(kPictureBackdropRoom, "inside a town house"),
    Backdrop(kPictureBackdropTowerHall, "inside a tower"),
    Backdrop(kPictureBackdropMarsh, "the marsh under grey skies"),
    Backdrop(kPictureBackdropMarshDusk, "the marsh at dusk"),
    Backdrop(kPictureBackdropMarshRedSky, "the marsh under the red sky"),
    Backdrop(kPictureBackdropSandFort, "the fort on the white sand"),
    Backdrop(kPictureBackdropSandFortRedSky, "the fort on the white sand under the red sky"),
    Backdrop(kPictureBackdropCastleTown, "the castle town"),
    Backdrop(kPictureBackdropHighwaySeaLight, "open country on the highway by the sea light"),
    // Loading pictures (and the music room's portraits), and the fade overlay.
    Loading(kPictureLoadingRoad, "loading: the road"),
    Loading(kPictureLoadingIsland, "loading: the island"),
    Loading(kPictureLoadingCave, "loading: the cave"),
    Loading(kPictureLoadingPrologue, "loading: the prologue"),
    Loading(kPictureLoadingShip, "loading: the ship"),
    Loading(kPictureLoadingForest, "loading: the forest"),
    Loading(kPictureLoadingTower, "loading: the tower"),
    Loading(kPictureLoadingVillage, "loading: the village"),
    Loading(kPictureLoadingCastle, "loading: the castle"),
    Loading(kPictureLoadingMarsh, "loading: the marsh by night"),
    Loading(kPictureLoadingWakingInTheDark, "loading: waking in the dark"),
    Loading(kPictureLoadingGate, "loading: the gate"),
    Loading(kPictureLoadingMountains, "loading: the mountains"),
    Loading(kPictureLoadingNight, "loading: the night"),
    Loading(kPictureLoadingStronghold, "loading: the stronghold"),
    Pic(kPictureFadeBlack, 640, 480, "fade overlay, opaque black"),
    Loading(kPictureLoadingRuins, "loading: the ruins"),
    Loading(kPictureLoadingBridge, "loading: the bridge"),
    Loading(kPictureLoadingLastRoad, "loading: the last road"),
    // Story: faces and the message window.
    Sheet(kPictureFacesHeroine, 768, 768, 8, 8, Cells::Figures, "faces 0: heroine, rival, fighters"),
    Sheet(kPictureFacesBosses, 768, 768, 8, 8, Cells::Figures, "faces 1: bosses"),
    Sheet(kPictureFacesCompanions, 768, 768, 8, 8, Cells::Figures, "faces 2: companions, villagers, notices"),
    Pic(kPictureMessageWindow, 640, 96, "message window"),

    // Field enemies and bosses: posed figures and their attacks' effects, cell by cell.
    Cast(kPictureFootSoldiers, "swordsman, patroller, slow guard"),
    Cast(kPictureGunnerAndCharger, "gunner and charger"),
    Cast(kPictureRoamersBosses00_01, "roamers, bosses 0 and 1, event figures"),
    Cast(kPictureBosses03_10MadaraSogen, "bosses 3 and 10"),
    Cast(kPictureBosses02_12Jin, "bosses 2 and 12"),
    Cast(kPictureBosses06_21Ai, "bosses 6 and 21"),
    Cast(kPictureBosses08_22Jakotsu, "bosses 8 and 22"),
    Cast(kPictureBosses18_19KitoHayate, "bosses 18 and 19"),
    Cast(kPictureBosses09_14RaizoGado, "bosses 14 and 9"),
    Cast(kPictureBoss13Yoichi, "bosses 13 and 13B, the prologue actor"),
    Cast(kPictureBosses04_07_23GeihaGantetsuChigusa, "bosses 4, 23 and 7"),
    Cast(kPictureBoss11SayoAndCompanion, "boss 11 and the companion"),
    Cast(kPictureBoss16Twins, "boss 16, the twins"),
    Cast(kPictureBosses05_17Hazame, "bosses 5 and 17"),
    Cast(kPictureBoss20Jin, "boss 20"),
    Cast(kPictureBosses24To27, "bosses 24 to 27"),
    Cast(kPictureBoss15Sogetsu, "boss 15"),
    Cast(kPictureBoss28Utsuro, "boss 28"),

    // The menus: the pause menu, the items, the save and load screen, the signboard.
    Pic(kPicturePauseMenu, 640, 480, "pause menu window"),
    Pic(kPictureMenuCursor, 16, 16, "menu cursor"),
    Pic(kPictureMenuRowMarker, 16, 16, "menu row marker"),
    Pic(kPictureEquippedMark, 30, 30, "equipped mark"),
    Sheet(kPictureItemIcons, 64, 512, 2, 16, Cells::Figures, "item icons"),
    Pic(kPictureItemCursor, 32, 32, "item cursor"),
    Pic(kPictureSaveLoadScreen, 640, 480, "save and load screen"),
    Pic(kPictureShopCursor, 32, 32, "shop and save cursor"),
    Pic(kPictureSignboard, 512, 128, "signboard"),
    // The villages: their people and statues, the shop's window (also the inn's choice box), the innkeeper.
    Cast(kPictureVillagers, "villagers, companions, statues"),
    Cast(kPictureDoors, "doors and the gate switch"),
    Pic(kPictureShopWindow, 640, 384, "shop window"),
    Pic(kPictureInnkeeper, 256, 256, "innkeeper"),

    // The music room: the room, each entry's mark, the list strip of the entries.
    Pic(kPictureMusicRoom, 640, 480, "music room"),
    Sheet(kPictureMusicRoomMarks, 64, 1280, 1, 20, Cells::Figures, "music room marks"),
    Sheet(kPictureMusicList, 149, 560, 1, 20, Cells::Edge, "music list strip"),

    // A picture the game loads once and never draws.
    Pic(kPictureSpare, 64, 64, "spare picture"),
    // The staff roll's pictures, one for each opponent of the journey and the last for the way home.
    Ending(kPictureStaffRollKageboshi),
    Ending(kPictureStaffRollHozuki),
    Ending(kPictureStaffRollJin),
    Ending(kPictureStaffRollMadara),
    Ending(kPictureStaffRollHazame),
    Ending(kPictureStaffRollTwins),
    Ending(kPictureStaffRollAi),
    Ending(kPictureStaffRollGantetsu),
    Ending(kPictureStaffRollGeiha),
    Ending(kPictureStaffRollJakotsu),
    Ending(kPictureStaffRollSayo),
    Ending(kPictureStaffRollYoichi),
    Ending(kPictureStaffRollGado),
    Ending(kPictureStaffRollKito),
    Ending(kPictureStaffRollSogen),
    Ending(kPictureStaffRollChigusa),
    Ending(kPictureStaffRollSogetsu),
    Ending(kPictureStaffRollWayHome),
    // The staff roll's main-player picture where the player has put no Save/Player.png of their own.
    Pic(kPictureDefaultPlayer, 256, 256, "default main player"),
};

// Pictures of a figure sheet that run over several cells (inclusive cell ranges): drawn as one, with
// the transparent margin round their outside only.
struct Span {
    std::string_view file;
    int col0, row0, col1, row1;
};

inline constexpr std::array kSpans = {
    Span{InData(kPictureFootSoldiers), 5, 4, 6, 4},  // the slow guard's long blade
    Span{InData(kPictureVillagers), 0, 4, 2, 7},     // the dead tree of the last plain
    Span{InData(kPictureDoors), 0, 0, 1, 1},         // the cave door
    // Roamers and bosses 0 and 1: boss 0's scripted strike, boss 1's thrust.
    Span{InData(kPictureRoamersBosses00_01), 4, 1, 6, 1},
    Span{InData(kPictureRoamersBosses00_01), 0, 6, 1, 6},
    // Boss 3: the high slash, the dash trail, the follow-up blade, the shot; boss 10: the strike blade
    // and the two flurry blades.
    Span{InData(kPictureBosses03_10MadaraSogen), 7, 0, 7, 1},
    Span{InData(kPictureBosses03_10MadaraSogen), 3, 1, 4, 1},
    Span{InData(kPictureBosses03_10MadaraSogen), 5, 1, 6, 1},
    Span{InData(kPictureBosses03_10MadaraSogen), 2, 2, 4, 2},
    Span{InData(kPictureBosses03_10MadaraSogen), 0, 6, 1, 7},
    Span{InData(kPictureBosses03_10MadaraSogen), 2, 6, 7, 6},
    Span{InData(kPictureBosses03_10MadaraSogen), 2, 7, 7, 7},
    // Boss 2's beam; boss 12's combo pictures.
    Span{InData(kPictureBosses02_12Jin), 4, 1, 7, 1},
    Span{InData(kPictureBosses02_12Jin), 0, 5, 1, 6},
    Span{InData(kPictureBosses02_12Jin), 2, 5, 2, 6},
    Span{InData(kPictureBosses02_12Jin), 3, 5, 4, 6},
    Span{InData(kPictureBosses02_12Jin), 5, 5, 7, 5},
    // Boss 6's swing, pillar, grab, projectile and slam; boss 21's swing, grab, pillar and blow. The
    // pillars are drawn from their root up, the swings from their left end.
    Span{InData(kPictureBosses06_21Ai), 0, 1, 2, 1},
    Span{InData(kPictureBosses06_21Ai), 4, 1, 4, 3},
    Span{InData(kPictureBosses06_21Ai), 0, 2, 1, 3},
    Span{InData(kPictureBosses06_21Ai), 2, 2, 3, 2},
    Span{InData(kPictureBosses06_21Ai), 5, 2, 7, 3},
    Span{InData(kPictureBosses06_21Ai), 0, 5, 2, 5},
    Span{InData(kPictureBosses06_21Ai), 0, 6, 2, 7},
    Span{InData(kPictureBosses06_21Ai), 3, 5, 4, 7},
    Span{InData(kPictureBosses06_21Ai), 5, 5, 7, 7},
    // Boss 8's thrust and back swing; boss 22's strike, uppercut and slam.
    Span{InData(kPictureBosses08_22Jakotsu), 1, 2, 2, 2},
    Span{InData(kPictureBosses08_22Jakotsu), 4, 2, 6, 2},
    Span{InData(kPictureBosses08_22Jakotsu), 0, 4, 2, 5},
    Span{InData(kPictureBosses08_22Jakotsu), 3, 3, 4, 5},
    Span{InData(kPictureBosses08_22Jakotsu), 5, 4, 7, 5},
    // Boss 18's short thrust, long thrust and sweep; boss 19's pass, back thrust and leap.
    Span{InData(kPictureBosses18_19KitoHayate), 6, 0, 6, 1},
    Span{InData(kPictureBosses18_19KitoHayate), 0, 1, 2, 1},
    Span{InData(kPictureBosses18_19KitoHayate), 3, 1, 5, 1},
    Span{InData(kPictureBosses18_19KitoHayate), 0, 3, 2, 3},
    Span{InData(kPictureBosses18_19KitoHayate), 3, 3, 5, 3},
    Span{InData(kPictureBosses18_19KitoHayate), 6, 3, 7, 4},
    // Boss 14's lance; boss 9's thrust, sweep and leaping strike.
    Span{InData(kPictureBosses09_14RaizoGado), 3, 1, 6, 1},
    Span{InData(kPictureBosses09_14RaizoGado), 0, 3, 3, 3},
    Span{InData(kPictureBosses09_14RaizoGado), 4, 3, 7, 3},
    Span{InData(kPictureBosses09_14RaizoGado), 0, 4, 2, 5},
    // Boss 13's two slashes.
    Span{InData(kPictureBoss13Yoichi), 0, 2, 2, 3},
    Span{InData(kPictureBoss13Yoichi), 3, 2, 5, 3},
    // Boss 4's dash, leap slash and blast; boss 7's chain-blade (also boss 23's low sweep), boss 23's
    // high sweep.
    Span{InData(kPictureBosses04_07_23GeihaGantetsuChigusa), 3, 1, 5, 1},
    Span{InData(kPictureBosses04_07_23GeihaGantetsuChigusa), 6, 0, 6, 1},
    Span{InData(kPictureBosses04_07_23GeihaGantetsuChigusa), 1, 2, 3, 2},
    Span{InData(kPictureBosses04_07_23GeihaGantetsuChigusa), 0, 5, 7, 5},
    Span{InData(kPictureBosses04_07_23GeihaGantetsuChigusa), 0, 6, 7, 7},
    // Boss 11's 64 by 64 pictures and its claws' sweep.
    Span{InData(kPictureBoss11SayoAndCompanion), 0, 1, 1, 2},
    Span{InData(kPictureBoss11SayoAndCompanion), 2, 1, 3, 2},
    Span{InData(kPictureBoss11SayoAndCompanion), 4, 1, 5, 2},
    Span{InData(kPictureBoss11SayoAndCompanion), 6, 1, 7, 2},
    Span{InData(kPictureBoss11SayoAndCompanion), 0, 3, 2, 4},
    Span{InData(kPictureBoss11SayoAndCompanion), 3, 3, 4, 4},
    Span{InData(kPictureBoss11SayoAndCompanion), 5, 3, 6, 4},
    Span{InData(kPictureBoss16Twins), 5, 1, 6, 1},  // the brawling twin's blow
    // Boss 5's widened thrust and rising strike; boss 17's sweep.
    Span{InData(kPictureBosses05_17Hazame), 0, 1, 1, 3},
    Span{InData(kPictureBosses05_17Hazame), 2, 1, 2, 3},
    Span{InData(kPictureBosses05_17Hazame), 5, 4, 7, 4},
    // Boss 20's five cuts.
    Span{InData(kPictureBoss20Jin), 0, 1, 2, 1},
    Span{InData(kPictureBoss20Jin), 3, 1, 3, 3},
    Span{InData(kPictureBoss20Jin), 4, 1, 6, 2},
    Span{InData(kPictureBoss20Jin), 0, 2, 1, 3},
    Span{InData(kPictureBoss20Jin), 4, 3, 7, 3},
    // Boss 15's sweep, thrust and overhead cut; boss 28's two beams.
    Span{InData(kPictureBoss15Sogetsu), 2, 1, 6, 2},
    Span{InData(kPictureBoss15Sogetsu), 2, 3, 6, 3},
    Span{InData(kPictureBoss15Sogetsu), 0, 4, 4, 6},
    Span{InData(kPictureBoss28Utsuro), 1, 1, 7, 1},
    Span{InData(kPictureBoss28Utsuro), 1, 2, 7, 2},
};

}  // namespace datagen
