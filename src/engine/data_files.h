// The files of the DATA folder by what each holds, as the game loads them: the tunes, the effects, the
// ending song and the pictures. tools/datagen writes every one of them from this list, so a file
// is named here once for the game, its tests and its tools alike.
#pragma once

// Tunes: the fields', the story's and the fights'.
inline constexpr const char* kMusicTitle = "DATA/A12.html";                // the title
inline constexpr const char* kMusicEvent = "DATA/G12.html";                // the story's event tune
inline constexpr const char* kMusicPrologueAlarm = "DATA/G20.html";        // the prologue's alarm
inline constexpr const char* kMusicPrologueAftermath = "DATA/G24.html";    // the prologue's aftermath
inline constexpr const char* kMusicWilds = "DATA/A11.html";                // the wilds
inline constexpr const char* kMusicIsland = "DATA/G21.html";               // the island
inline constexpr const char* kMusicLastHall = "DATA/G22.html";             // the last hall
inline constexpr const char* kMusicVillage = "DATA/G23.html";              // the village
inline constexpr const char* kMusicForestRoad = "DATA/G25.html";           // the forest road
inline constexpr const char* kMusicCave = "DATA/G26.html";                 // the cave
inline constexpr const char* kMusicTower = "DATA/G27.html";                // the tower
inline constexpr const char* kMusicCaverns = "DATA/G28.html";              // the caverns
inline constexpr const char* kMusicGatedVillage = "DATA/G29.html";         // the gated village
inline constexpr const char* kMusicShip = "DATA/G32.html";                 // the ship
inline constexpr const char* kMusicCastleTown = "DATA/G33.html";           // the castle town
inline constexpr const char* kMusicMountainPass = "DATA/G36.html";         // the mountain pass
inline constexpr const char* kMusicBurningHouse = "DATA/G38.html";         // the burning house
inline constexpr const char* kMusicStronghold = "DATA/G39.html";           // the stronghold
inline constexpr const char* kMusicBeforeTheLastFight = "DATA/G41.html";   // before the last fight
inline constexpr const char* kMusicAfterTheLastFight = "DATA/G42.html";    // after the last fight, the ending's mood
inline constexpr const char* kMusicCastle = "DATA/G43.html";               // the castle
inline constexpr const char* kMusicFightKageboshi = "DATA/A10.html";       // fight: the prologue's intruder, boss 0
inline constexpr const char* kMusicFightMadara = "DATA/G48.html";          // fight: boss 3
inline constexpr const char* kMusicFightGeiha = "DATA/A07.html";           // fight: boss 4, the pirate captain
inline constexpr const char* kMusicFightHazame = "DATA/G50.html";          // fight: boss 5 on the deck
inline constexpr const char* kMusicFightAi = "DATA/A01.html";              // fight: boss 6
inline constexpr const char* kMusicFightGantetsu = "DATA/G49.html";        // fight: boss 7
inline constexpr const char* kMusicFightJakotsu = "DATA/A02.html";         // fight: boss 8
inline constexpr const char* kMusicFightSogen = "DATA/A03.html";           // fight: boss 10
inline constexpr const char* kMusicFightJin = "DATA/A09.html";             // fight: boss 12
inline constexpr const char* kMusicFightJinLast = "DATA/A06.html";         // fight: bosses 13 and 20, and the bouts
inline constexpr const char* kMusicFightGado = "DATA/A08.html";            // fight: boss 14
inline constexpr const char* kMusicFightSogetsu = "DATA/G31.html";         // fight: boss 15 and the boss test
inline constexpr const char* kMusicFightKito = "DATA/G44.html";            // fight: boss 18
inline constexpr const char* kMusicFightHayate = "DATA/G46.html";          // fight: boss 19
inline constexpr const char* kMusicFightAiAgain = "DATA/G40.html";         // fight: boss 21
inline constexpr const char* kMusicFightJakotsuRevived = "DATA/A05.html";  // fight: boss 22
inline constexpr const char* kMusicFightChigusa = "DATA/A04.html";         // fight: boss 23
inline constexpr const char* kMusicFightGuren = "DATA/G37.html";           // fight: boss 25
inline constexpr const char* kMusicFightHakuro = "DATA/G34.html";          // fight: boss 26
inline constexpr const char* kMusicFightKokuyo = "DATA/G45.html";          // fight: boss 27
inline constexpr const char* kMusicFightHostage = "DATA/G30.html";         // fight: the hostage, the gate guardian
inline constexpr const char* kMusicFightRival = "DATA/G35.html";           // fight: the rival and the duels
inline constexpr const char* kMusicFightLast = "DATA/G47.html";            // fight: the last fight

// Effects, started many times over.
inline constexpr const char* kEffectSlash = "DATA/A26.html";       // slash
inline constexpr const char* kEffectHeavySlash = "DATA/A25.html";  // heavy slash
inline constexpr const char* kEffectSwing = "DATA/A27.html";       // swing
inline constexpr const char* kEffectHit = "DATA/A29.html";         // a blow that lands
inline constexpr const char* kEffectAdvance = "DATA/A28.html";     // the story's lines moving on
inline constexpr const char* kEffectExplosion = "DATA/A24.html";   // explosion

// The song the staff roll plays.
inline constexpr const char* kSongEnding = "DATA/A13.html";  // the ending song
// Tunes rendered ahead, which the sound layer streams in place of playing them live (a rendering
// lies beside its tune under the tune's name ending .wav): those that play longest, or under the
// busiest frames.
inline constexpr const char* kRenderedTitleTune = "DATA/A12.wav";      // the title
inline constexpr const char* kRenderedWildsTune = "DATA/A11.wav";      // the wilds (map 4)
inline constexpr const char* kRenderedLastFightTune = "DATA/G47.wav";  // the last fight (boss 28)

// Pictures: the start screens.
inline constexpr const char* kPictureSplash = "DATA/B18.html";         // splash
inline constexpr const char* kPictureTitle = "DATA/B16.html";          // title
inline constexpr const char* kPictureTitleCleared = "DATA/B17.html";   // title, once the game is cleared
inline constexpr const char* kPictureTitleNewGame = "DATA/B20.html";   // title menu: new game
inline constexpr const char* kPictureTitleContinue = "DATA/B19.html";  // title menu: continue
inline constexpr const char* kPictureTitleCursor = "DATA/B21.html";    // title cursor

// The heroine, her attacks and the HUD.
inline constexpr const char* kPictureHeroine = "DATA/A19.html";        // the heroine's body poses, all forms
inline constexpr const char* kPictureAttackEffects = "DATA/A30.html";  // her attacks' effect frames and spans
inline constexpr const char* kPictureHudFrame = "DATA/G01.html";       // HUD frame
inline constexpr const char* kPicturePlates = "DATA/G02.html";         // HP plates and boss name plates
inline constexpr const char* kPictureWeaponPlates = "DATA/G06.html";   // weapon plates
inline constexpr const char* kPictureSpiritGauge = "DATA/G07.html";    // spirit gauge bar

// The field: tiles and backdrops.
inline constexpr const char* kPictureGroundTiles = "DATA/B12.html";    // ground tiles by code
inline constexpr const char* kPictureObjectTiles = "DATA/B13.html";    // object tiles by code, map 18's still picture
inline constexpr const char* kPictureFarmhouseFire = "DATA/B11.html";  // map 18's farmhouse on fire
inline constexpr const char* kPictureBackdropHighwayDay = "DATA/B01.html";      // backdrop: the highway by day
inline constexpr const char* kPictureBackdropHighwayDusk = "DATA/B02.html";     // backdrop: the highway at dusk
inline constexpr const char* kPictureBackdropIsland = "DATA/B03.html";          // backdrop: island and coast
inline constexpr const char* kPictureBackdropShip = "DATA/B04.html";            // backdrop: the ship at sea
inline constexpr const char* kPictureBackdropForest = "DATA/B05.html";          // backdrop: the deep forest
inline constexpr const char* kPictureBackdropCaves = "DATA/B06.html";           // backdrop: caves and towers
inline constexpr const char* kPictureBackdropDarkSky = "DATA/B07.html";         // backdrop: dark sky, smoke rising
inline constexpr const char* kPictureBackdropLastCastle = "DATA/B08.html";      // backdrop: the last castle
inline constexpr const char* kPictureBackdropGatedVillage = "DATA/B09.html";    // backdrop: the gated village
inline constexpr const char* kPictureBackdropArena = "DATA/B10.html";           // backdrop: the arena
inline constexpr const char* kPictureBackdropWildHills = "DATA/B14.html";       // backdrop: the wild hills
inline constexpr const char* kPictureBackdropStronghold = "DATA/B15.html";      // backdrop: the prologue's stronghold
inline constexpr const char* kPictureBackdropRoom = "DATA/B22.html";            // backdrop: inside a town house
inline constexpr const char* kPictureBackdropTowerHall = "DATA/B23.html";       // backdrop: inside a tower
inline constexpr const char* kPictureBackdropMarsh = "DATA/B24.html";           // backdrop: the marsh under grey skies
inline constexpr const char* kPictureBackdropMarshDusk = "DATA/B25.html";       // backdrop: the marsh at dusk
inline constexpr const char* kPictureBackdropMarshRedSky = "DATA/B26.html";     // backdrop: the marsh under the red sky
inline constexpr const char* kPictureBackdropSandFort = "DATA/B27.html";        // backdrop: the fort on the white sand
inline constexpr const char* kPictureBackdropSandFortRedSky = "DATA/B28.html";  // backdrop: the same under the red sky
inline constexpr const char* kPictureBackdropCastleTown = "DATA/B29.html";      // backdrop: the castle town
inline constexpr const char* kPictureBackdropHighwaySeaLight = "DATA/B30.html";  // backdrop: the highway, sea light

// The loading pictures, and the fade.
inline constexpr const char* kPictureLoadingRoad = "DATA/L01.html";             // loading: the road
inline constexpr const char* kPictureLoadingIsland = "DATA/L02.html";           // loading: the island
inline constexpr const char* kPictureLoadingCave = "DATA/L03.html";             // loading: the cave
inline constexpr const char* kPictureLoadingPrologue = "DATA/L04.html";         // loading: the prologue
inline constexpr const char* kPictureLoadingShip = "DATA/L05.html";             // loading: the ship
inline constexpr const char* kPictureLoadingForest = "DATA/L06.html";           // loading: the forest
inline constexpr const char* kPictureLoadingTower = "DATA/L07.html";            // loading: the tower
inline constexpr const char* kPictureLoadingVillage = "DATA/L08.html";          // loading: the village
inline constexpr const char* kPictureLoadingCastle = "DATA/L09.html";           // loading: the castle
inline constexpr const char* kPictureLoadingMarsh = "DATA/L10.html";            // loading: the marsh by night
inline constexpr const char* kPictureLoadingWakingInTheDark = "DATA/L11.html";  // loading: waking in the dark
inline constexpr const char* kPictureLoadingGate = "DATA/L12.html";             // loading: the gate
inline constexpr const char* kPictureLoadingMountains = "DATA/L13.html";        // loading: the mountains
inline constexpr const char* kPictureLoadingNight = "DATA/L14.html";            // loading: the night
inline constexpr const char* kPictureLoadingStronghold = "DATA/L15.html";       // loading: the stronghold
inline constexpr const char* kPictureLoadingRuins = "DATA/L17.html";            // loading: the ruins
inline constexpr const char* kPictureLoadingBridge = "DATA/L18.html";           // loading: the bridge
inline constexpr const char* kPictureLoadingLastRoad = "DATA/L19.html";         // loading: the last road
inline constexpr const char* kPictureFadeBlack = "DATA/L16.html";               // the fade's overlay, opaque black

// The story: faces and the message window.
inline constexpr const char* kPictureFacesHeroine = "DATA/A16.html";     // faces 0: the heroine, the rival, fighters
inline constexpr const char* kPictureFacesBosses = "DATA/A17.html";      // faces 1: bosses
inline constexpr const char* kPictureFacesCompanions = "DATA/A18.html";  // faces 2: companions, villagers, notices
inline constexpr const char* kPictureMessageWindow = "DATA/G00.html";    // message window

// Field enemies and bosses, by boss number.
inline constexpr const char* kPictureFootSoldiers = "DATA/K09.html";  // the swordsman, the patroller, the slow guard
inline constexpr const char* kPictureGunnerAndCharger = "DATA/K10.html";    // the gunner and the charger
inline constexpr const char* kPictureRoamersBosses00_01 = "DATA/G17.html";  // roamers, bosses 0 and 1, event figures
inline constexpr const char* kPictureBosses02_12Jin = "DATA/G16.html";      // bosses 2 and 12
inline constexpr const char* kPictureBosses03_10MadaraSogen = "DATA/G15.html";              // bosses 3 and 10
inline constexpr const char* kPictureBosses04_07_23GeihaGantetsuChigusa = "DATA/G13.html";  // bosses 4, 7 and 23
inline constexpr const char* kPictureBosses05_17Hazame = "DATA/K08.html";                   // bosses 5 and 17
inline constexpr const char* kPictureBosses06_21Ai = "DATA/G14.html";                       // bosses 6 and 21
inline constexpr const char* kPictureBosses08_22Jakotsu = "DATA/K01.html";                  // bosses 8 and 22
inline constexpr const char* kPictureBosses09_14RaizoGado = "DATA/K07.html";                // bosses 9 and 14
inline constexpr const char* kPictureBoss11SayoAndCompanion = "DATA/G18.html";              // boss 11 and the companion
inline constexpr const char* kPictureBoss13Yoichi = "DATA/K05.html";   // bosses 13 and 13B, the prologue's actor
inline constexpr const char* kPictureBoss15Sogetsu = "DATA/K04.html";  // boss 15
inline constexpr const char* kPictureBoss16Twins = "DATA/K02.html";    // boss 16, the twins
inline constexpr const char* kPictureBosses18_19KitoHayate = "DATA/K03.html";  // bosses 18 and 19
inline constexpr const char* kPictureBoss20Jin = "DATA/K06.html";              // boss 20
inline constexpr const char* kPictureBosses24To27 = "DATA/K13.html";           // bosses 24 to 27
inline constexpr const char* kPictureBoss28Utsuro = "DATA/K16.html";           // boss 28

// The menus: pause, items, save and load, the signboard.
inline constexpr const char* kPicturePauseMenu = "DATA/G10.html";       // pause menu window
inline constexpr const char* kPictureMenuCursor = "DATA/G11.html";      // menu cursor
inline constexpr const char* kPictureMenuRowMarker = "DATA/G08.html";   // menu row marker
inline constexpr const char* kPictureEquippedMark = "DATA/G09.html";    // equipped mark
inline constexpr const char* kPictureItemIcons = "DATA/A21.html";       // item icons
inline constexpr const char* kPictureItemCursor = "DATA/A22.html";      // item cursor
inline constexpr const char* kPictureSaveLoadScreen = "DATA/G05.html";  // save and load screen
inline constexpr const char* kPictureShopCursor = "DATA/G04.html";      // shop and save cursor
inline constexpr const char* kPictureSignboard = "DATA/G03.html";       // signboard

// The villages.
inline constexpr const char* kPictureVillagers = "DATA/K11.html";   // villagers, companions, statues
inline constexpr const char* kPictureDoors = "DATA/K12.html";       // doors and the gate switch
inline constexpr const char* kPictureShopWindow = "DATA/A23.html";  // the shop's window, also the inn's choice box
inline constexpr const char* kPictureInnkeeper = "DATA/K15.html";   // innkeeper

// The music room.
inline constexpr const char* kPictureMusicRoom = "DATA/A14.html";       // the music room
inline constexpr const char* kPictureMusicRoomMarks = "DATA/A15.html";  // music room marks
inline constexpr const char* kPictureMusicList = "DATA/K14.html";       // music list strip
inline constexpr const char* kPictureSpare = "DATA/A20.html";           // a picture loaded once and never drawn

// The staff roll: a picture for each opponent of the journey, the last for the way home, and the
// main player's picture where the player has put none of their own in Save/.
inline constexpr const char* kPictureStaffRollKageboshi = "DATA/E01.html";
inline constexpr const char* kPictureStaffRollHozuki = "DATA/E02.html";
inline constexpr const char* kPictureStaffRollJin = "DATA/E03.html";
inline constexpr const char* kPictureStaffRollMadara = "DATA/E04.html";
inline constexpr const char* kPictureStaffRollHazame = "DATA/E05.html";
inline constexpr const char* kPictureStaffRollTwins = "DATA/E06.html";
inline constexpr const char* kPictureStaffRollAi = "DATA/E07.html";
inline constexpr const char* kPictureStaffRollGantetsu = "DATA/E08.html";
inline constexpr const char* kPictureStaffRollGeiha = "DATA/E09.html";
inline constexpr const char* kPictureStaffRollJakotsu = "DATA/E10.html";
inline constexpr const char* kPictureStaffRollSayo = "DATA/E11.html";
inline constexpr const char* kPictureStaffRollYoichi = "DATA/E12.html";
inline constexpr const char* kPictureStaffRollGado = "DATA/E13.html";
inline constexpr const char* kPictureStaffRollKito = "DATA/E14.html";
inline constexpr const char* kPictureStaffRollSogen = "DATA/E15.html";
inline constexpr const char* kPictureStaffRollChigusa = "DATA/E16.html";
inline constexpr const char* kPictureStaffRollSogetsu = "DATA/E17.html";
inline constexpr const char* kPictureStaffRollWayHome = "DATA/E18.html";
inline constexpr const char* kPictureDefaultPlayer = "DATA/Player.png";

inline constexpr const char* kStaffRollPictures[] = {
    kPictureStaffRollKageboshi, kPictureStaffRollHozuki,  kPictureStaffRollJin,   kPictureStaffRollMadara,
    kPictureStaffRollHazame,    kPictureStaffRollTwins,   kPictureStaffRollAi,    kPictureStaffRollGantetsu,
    kPictureStaffRollGeiha,     kPictureStaffRollJakotsu, kPictureStaffRollSayo,  kPictureStaffRollYoichi,
    kPictureStaffRollGado,      kPictureStaffRollKito,    kPictureStaffRollSogen, kPictureStaffRollChigusa,
    kPictureStaffRollSogetsu,   kPictureStaffRollWayHome,
};
