// Every file of the DATA folder: what the game loads it as, and for pictures the size and the grid of cells.
#pragma once
#include <array>
#include <string_view>

namespace datagen {

enum class Kind { Picture, Tune, Effect, Song };

// How a sheet's cells meet: Figures keep a 1-pixel transparent margin inside each cell (drawn one by
// one), Edge has none (tiles and spans joined or stretched), Whole is one picture.
enum class Cells { Whole, Figures, Edge };

struct Entry {
    std::string_view file;  // inside DATA/
    Kind kind;
    int width = 0, height = 0, cols = 1, rows = 1;
    Cells cells = Cells::Whole;
    std::string_view what;
};

constexpr Entry Tune(std::string_view f, std::string_view what) {
    return {f, Kind::Tune, 0, 0, 1, 1, Cells::Whole, what};
}
constexpr Entry Effect(std::string_view f, std::string_view what) {
    return {f, Kind::Effect, 0, 0, 1, 1, Cells::Whole, what};
}
constexpr Entry Pic(std::string_view f, int w, int h, std::string_view what) {
    return {f, Kind::Picture, w, h, 1, 1, Cells::Whole, what};
}
constexpr Entry Sheet(std::string_view f, int w, int h, int cols, int rows, Cells cells, std::string_view what) {
    return {f, Kind::Picture, w, h, cols, rows, cells, what};
}
constexpr Entry Cast(std::string_view f, std::string_view what) {
    return Sheet(f, 256, 256, 8, 8, Cells::Figures, what);
}
constexpr Entry Ending(std::string_view f) { return Pic(f, 340, 480, "staff roll picture"); }
constexpr Entry Loading(std::string_view f, std::string_view what) { return Pic(f, 680, 480, what); }
constexpr Entry Backdrop(std::string_view f, std::string_view what) { return Pic(f, 640, 384, what); }

inline constexpr std::array kManifest = {
    // Tunes: standard MIDI, General MIDI instruments, each looping from its end to its start.
    Tune("A01.html", "fight: boss 6"),
    Tune("A02.html", "fight: boss 8"),
    Tune("A03.html", "fight: boss 10"),
    Tune("A04.html", "fight: boss 23"),
    Tune("A05.html", "fight: boss 22"),
    Tune("A06.html", "fight: bosses 13, 20"),
    Tune("A07.html", "fight: boss 4"),
    Tune("A08.html", "fight: boss 14"),
    Tune("A09.html", "fight: boss 12"),
    Tune("A10.html", "fight: the prologue intruder"),
    Tune("A11.html", "field: the wilds (map 4)"),
    Tune("A12.html", "title"),
    Tune("G12.html", "story: the event tune"),
    Tune("G20.html", "story: prologue alarm"),
    Tune("G21.html", "field: the island"),
    Tune("G22.html", "field: the last hall"),
    Tune("G23.html", "field: village"),
    Tune("G24.html", "story: prologue aftermath"),
    Tune("G25.html", "field: forest road"),
    Tune("G26.html", "field: cave"),
    Tune("G27.html", "field: tower"),
    Tune("G28.html", "field: caverns"),
    Tune("G29.html", "field: gated village"),
    Tune("G30.html", "fight: the hostage, the gate guardian"),
    Tune("G31.html", "fight: boss 15 and the boss test"),
    Tune("G32.html", "field: the ship"),
    Tune("G33.html", "field: the castle town"),
    Tune("G34.html", "fight: boss 26"),
    Tune("G35.html", "fight: rival and duels"),
    Tune("G36.html", "field: mountain pass"),
    Tune("G37.html", "fight: boss 25"),
    Tune("G38.html", "field: the burning house"),
    Tune("G39.html", "field: stronghold"),
    Tune("G40.html", "fight: boss 21"),
    Tune("G41.html", "field: before the last fight"),
    Tune("G42.html", "story: after the last fight, ending mood"),
    Tune("G43.html", "field: castle"),
    Tune("G44.html", "fight: boss 18"),
    Tune("G45.html", "fight: boss 27"),
    Tune("G46.html", "fight: boss 19"),
    Tune("G47.html", "fight: the last fight"),
    Tune("G48.html", "fight: boss 3"),
    Tune("G49.html", "fight: boss 7"),
    Tune("G50.html", "fight: boss 5 on the deck"),
    // Effects: short sampled sounds started many times over.
    Effect("A24.html", "explosion"),
    Effect("A25.html", "heavy slash"),
    Effect("A26.html", "slash"),
    Effect("A27.html", "swing"),
    Effect("A28.html", "advance blip"),
    Effect("A29.html", "hit"),
    Entry{"A13.html", Kind::Song, 0, 0, 1, 1, Cells::Whole, "the ending song, 360 seconds"},

    // Start screens.
    Pic("B18.html", 640, 480, "splash"),
    Pic("B16.html", 640, 480, "title"),
    Pic("B17.html", 640, 480, "title, cleared"),
    Pic("B20.html", 70, 32, "title menu: new game"),
    Pic("B19.html", 70, 32, "title menu: continue"),
    Pic("B21.html", 32, 32, "title cursor"),
    // The heroine and her attacks.
    Sheet("A19.html", 256, 512, 8, 16, Cells::Figures, "heroine body poses, all forms"),
    Sheet("A30.html", 512, 512, 16, 16, Cells::Edge, "attack effect frames and spans"),
    // HUD.
    Pic("G01.html", 640, 96, "HUD frame"),
    Sheet("G02.html", 320, 512, 2, 16, Cells::Edge, "HP plates and boss name plates"),
    Sheet("G06.html", 150, 300, 1, 10, Cells::Edge, "weapon plates"),
    Sheet("G07.html", 144, 150, 1, 10, Cells::Edge, "spirit gauge bar"),
    // Field atlases and backgrounds.
    Sheet("B12.html", 256, 256, 8, 8, Cells::Edge, "ground tiles by code"),
    Sheet("B13.html", 256, 512, 8, 16, Cells::Edge, "object tiles by code, map 18 still picture"),
    Sheet("B11.html", 256, 96, 2, 1, Cells::Figures, "map 18's farmhouse on fire, two frames of its flames"),
    Backdrop("B01.html", "open country on the highway by day"),
    Backdrop("B02.html", "open country on the highway at dusk"),
    Backdrop("B03.html", "island and coast"),
    Backdrop("B04.html", "the ship at sea"),
    Backdrop("B05.html", "the deep forest"),
    Backdrop("B06.html", "caves and towers"),
    Backdrop("B07.html", "dark sky over the land, smoke rising"),
    Backdrop("B08.html", "the last castle"),
    Backdrop("B09.html", "the gated village"),
    Backdrop("B10.html", "the arena"),
    Backdrop("B14.html", "the wild hills"),
    Backdrop("B15.html", "the prologue stronghold"),
    // Loading pictures (and the music room's portraits), and the fade overlay.
    Loading("L01.html", "loading: the road"),
    Loading("L02.html", "loading: the island"),
    Loading("L03.html", "loading: the cave"),
    Loading("L04.html", "loading: the prologue"),
    Loading("L05.html", "loading: the ship"),
    Loading("L06.html", "loading: the forest"),
    Loading("L07.html", "loading: the tower"),
    Loading("L08.html", "loading: the village"),
    Loading("L09.html", "loading: the castle"),
    Loading("L10.html", "loading: the sea"),
    Loading("L11.html", "loading: waking in the dark"),
    Loading("L12.html", "loading: the gate"),
    Loading("L13.html", "loading: the mountains"),
    Loading("L14.html", "loading: the night"),
    Loading("L15.html", "loading: the stronghold"),
    Pic("L16.html", 640, 480, "fade overlay, opaque black"),
    Loading("L17.html", "loading: the ruins"),
    Loading("L18.html", "loading: the bridge"),
    Loading("L19.html", "loading: the last road"),
    // Story: faces and the message window.
    Sheet("A16.html", 768, 768, 8, 8, Cells::Figures, "faces 0: heroine, rival, fighters"),
    Sheet("A17.html", 768, 768, 8, 8, Cells::Figures, "faces 1: bosses"),
    Sheet("A18.html", 768, 768, 8, 8, Cells::Figures, "faces 2: companions, villagers, notices"),
    Pic("G00.html", 640, 96, "message window"),

    // Field enemies and bosses: posed figures and their attacks' effects, cell by cell.
    Cast("K09.html", "swordsman, patroller, slow guard"),
    Cast("K10.html", "gunner and charger"),
    Cast("G17.html", "roamers, bosses 0 and 1, event figures"),
    Cast("G15.html", "bosses 3 and 10"),
    Cast("G16.html", "bosses 2 and 12"),
    Cast("G14.html", "bosses 6 and 21"),
    Cast("K01.html", "bosses 8 and 22"),
    Cast("K03.html", "bosses 18 and 19"),
    Cast("K07.html", "bosses 14 and 9"),
    Cast("K05.html", "bosses 13 and 13B, the prologue actor"),
    Cast("G13.html", "bosses 4, 23 and 7"),
    Cast("G18.html", "boss 11 and the companion"),
    Cast("K02.html", "boss 16, the twins"),
    Cast("K08.html", "bosses 5 and 17"),
    Cast("K06.html", "boss 20"),
    Cast("K13.html", "bosses 24 to 27"),
    Cast("K04.html", "boss 15"),
    Cast("K16.html", "boss 28"),

    // The menus: the pause menu, the items, the save and load screen, the signboard.
    Pic("G10.html", 640, 480, "pause menu window"),
    Pic("G11.html", 16, 16, "menu cursor"),
    Pic("G08.html", 16, 16, "menu row marker"),
    Pic("G09.html", 30, 30, "equipped mark"),
    Sheet("A21.html", 64, 512, 2, 16, Cells::Figures, "item icons"),
    Pic("A22.html", 32, 32, "item cursor"),
    Pic("G05.html", 640, 480, "save and load screen"),
    Pic("G04.html", 32, 32, "shop and save cursor"),
    Pic("G03.html", 512, 128, "signboard"),
    // The villages: their people and statues, the shop's window (also the inn's choice box), the innkeeper.
    Cast("K11.html", "villagers, companions, statues"),
    Cast("K12.html", "doors and the gate switch"),
    Pic("A23.html", 640, 384, "shop window"),
    Pic("K15.html", 256, 256, "innkeeper"),

    // The music room: the room, each entry's mark, the list strip of the entries.
    Pic("A14.html", 640, 480, "music room"),
    Sheet("A15.html", 64, 1280, 1, 20, Cells::Figures, "music room marks"),
    Sheet("K14.html", 149, 560, 1, 20, Cells::Edge, "music list strip"),

    // A picture the game loads once and never draws.
    Pic("A20.html", 64, 64, "spare picture"),
    // The staff roll's pictures, one for each opponent of the journey and the last for the way home.
    Ending("E01.html"),
    Ending("E02.html"),
    Ending("E03.html"),
    Ending("E04.html"),
    Ending("E05.html"),
    Ending("E06.html"),
    Ending("E07.html"),
    Ending("E08.html"),
    Ending("E09.html"),
    Ending("E10.html"),
    Ending("E11.html"),
    Ending("E12.html"),
    Ending("E13.html"),
    Ending("E14.html"),
    Ending("E15.html"),
    Ending("E16.html"),
    Ending("E17.html"),
    Ending("E18.html"),
    // The staff roll's main-player picture where the player has put no Save/Player.png of their own.
    Pic("Player.png", 256, 256, "default main player"),
};

// Pictures of a figure sheet that run over several cells (inclusive cell ranges): drawn as one, with
// the transparent margin round their outside only.
struct Span {
    std::string_view file;
    int col0, row0, col1, row1;
};

inline constexpr std::array kSpans = {
    Span{"K09.html", 5, 4, 6, 4},  // the slow guard's long blade
    Span{"K11.html", 0, 4, 2, 7},  // the dead tree of the last plain
    Span{"K12.html", 0, 0, 1, 1},  // the cave door
    // Roamers and bosses 0 and 1: boss 0's scripted strike, boss 1's thrust.
    Span{"G17.html", 4, 1, 6, 1},
    Span{"G17.html", 0, 6, 1, 6},
    // Boss 3: the high slash, the dash trail, the follow-up blade, the shot; boss 10: the strike blade
    // and the two flurry blades.
    Span{"G15.html", 7, 0, 7, 1},
    Span{"G15.html", 3, 1, 4, 1},
    Span{"G15.html", 5, 1, 6, 1},
    Span{"G15.html", 2, 2, 4, 2},
    Span{"G15.html", 0, 6, 1, 7},
    Span{"G15.html", 2, 6, 7, 6},
    Span{"G15.html", 2, 7, 7, 7},
    // Boss 2's beam; boss 12's combo pictures.
    Span{"G16.html", 4, 1, 7, 1},
    Span{"G16.html", 0, 5, 1, 6},
    Span{"G16.html", 2, 5, 2, 6},
    Span{"G16.html", 3, 5, 4, 6},
    Span{"G16.html", 5, 5, 7, 5},
    // Boss 6's swing, pillar, grab, projectile and slam; boss 21's swing, grab, pillar and blow. The
    // pillars are drawn from their root up, the swings from their left end.
    Span{"G14.html", 0, 1, 2, 1},
    Span{"G14.html", 4, 1, 4, 3},
    Span{"G14.html", 0, 2, 1, 3},
    Span{"G14.html", 2, 2, 3, 2},
    Span{"G14.html", 5, 2, 7, 3},
    Span{"G14.html", 0, 5, 2, 5},
    Span{"G14.html", 0, 6, 2, 7},
    Span{"G14.html", 3, 5, 4, 7},
    Span{"G14.html", 5, 5, 7, 7},
    // Boss 8's thrust and back swing; boss 22's strike, uppercut and slam.
    Span{"K01.html", 1, 2, 2, 2},
    Span{"K01.html", 4, 2, 6, 2},
    Span{"K01.html", 0, 4, 2, 5},
    Span{"K01.html", 3, 3, 4, 5},
    Span{"K01.html", 5, 4, 7, 5},
    // Boss 18's short thrust, long thrust and sweep; boss 19's pass, back thrust and leap.
    Span{"K03.html", 6, 0, 6, 1},
    Span{"K03.html", 0, 1, 2, 1},
    Span{"K03.html", 3, 1, 5, 1},
    Span{"K03.html", 0, 3, 2, 3},
    Span{"K03.html", 3, 3, 5, 3},
    Span{"K03.html", 6, 3, 7, 4},
    // Boss 14's lance; boss 9's thrust, sweep and leaping strike.
    Span{"K07.html", 3, 1, 6, 1},
    Span{"K07.html", 0, 3, 3, 3},
    Span{"K07.html", 4, 3, 7, 3},
    Span{"K07.html", 0, 4, 2, 5},
    // Boss 13's two slashes.
    Span{"K05.html", 0, 2, 2, 3},
    Span{"K05.html", 3, 2, 5, 3},
    // Boss 4's dash, leap slash and blast; boss 7's chain-blade (also boss 23's low sweep), boss 23's
    // high sweep.
    Span{"G13.html", 3, 1, 5, 1},
    Span{"G13.html", 6, 0, 6, 1},
    Span{"G13.html", 1, 2, 3, 2},
    Span{"G13.html", 0, 5, 7, 5},
    Span{"G13.html", 0, 6, 7, 7},
    // Boss 11's 64 by 64 pictures and its claws' sweep.
    Span{"G18.html", 0, 1, 1, 2},
    Span{"G18.html", 2, 1, 3, 2},
    Span{"G18.html", 4, 1, 5, 2},
    Span{"G18.html", 6, 1, 7, 2},
    Span{"G18.html", 0, 3, 2, 4},
    Span{"G18.html", 3, 3, 4, 4},
    Span{"G18.html", 5, 3, 6, 4},
    Span{"K02.html", 5, 1, 6, 1},  // the brawling twin's blow
    // Boss 5's widened thrust and rising strike; boss 17's sweep.
    Span{"K08.html", 0, 1, 1, 3},
    Span{"K08.html", 2, 1, 2, 3},
    Span{"K08.html", 5, 4, 7, 4},
    // Boss 20's five cuts.
    Span{"K06.html", 0, 1, 2, 1},
    Span{"K06.html", 3, 1, 3, 3},
    Span{"K06.html", 4, 1, 6, 2},
    Span{"K06.html", 0, 2, 1, 3},
    Span{"K06.html", 4, 3, 7, 3},
    // Boss 15's sweep, thrust and overhead cut; boss 28's two beams.
    Span{"K04.html", 2, 1, 6, 2},
    Span{"K04.html", 2, 3, 6, 3},
    Span{"K04.html", 0, 4, 4, 6},
    Span{"K16.html", 1, 1, 7, 1},
    Span{"K16.html", 1, 2, 7, 2},
};

}  // namespace datagen
