// The maps the routes cross, each by one name for every route, and where things stand on them: the
// doors she presses Up at (a door's window of scrolls, its middle), the inns' rest spots, and the
// save spots she saves on by their column.
#pragma once
#include <string>

namespace places {

// Each map the routes cross by the one name a player would call it, and the name a milestone
// reaching it goes by.
struct Place {
    int map;
    const char* name;
};
inline constexpr Place kPlaces[] = {
    {4, "the fortress road"},       // 灰ヶ原, the grey hills below the fortress
    {6, "the hamlet"},              // 風見の里, below the mountain pass
    {14, "the strange fields"},     // 野分の原
    {16, "the post town"},          // 鳴瀬
    {18, "the edge of the town"},   // 鳴瀬の外れ
    {22, "the road with the pit"},  // 裂け谷
    {24, "the sandbar village"},    // 中洲村, at the gated village's gate
    {30, "the lookout post"},
    {32, "the gated village"},      // 柵の村
    {36, "the road to the ledge"},  // ends at 猫ヶ崖
    {42, "the sage's town"},        // 渡瀬, the port
    {44, "the harbour road"},
    {46, "the quay"},
    {48, "the deck"},              // 潮切丸 at sea
    {50, "the island's village"},  // 潮見島
    {52, "the island's road"},
    {54, "the cedar forest"},  // 千年杉の森
    {56, "the cliff foot"},    // 鳴き洞
    {58, "the caves' mouth"},
    {60, "the twins' hall"},
    {62, "the mountain road"},  // 霧降峠, the sword's shrine
    {66, "the strange orb's road"},
    {68, "the road beyond the orb"},
    {70, "the hills beyond the orb"},
    {72, "the castle town"},  // 鶴舞
    {74, "the sixth house"},
    {76, "the tower road"},  // north of the castle town
    {78, "the watchtower"},  // 物見の塔
    {80, "the checkpoint"},  // 岩屋の関, the hiding place once its keeper falls
    {82, "the cove"},        // 隠れ入り江
    {84, "the statues' road"},
    {86, "the marsh"},  // 蛇ヶ淵
    {88, "the forest road"},
    {90, "the temple path"},
    {92, "the temple"},      // 蛇ヶ淵の古寺
    {94, "the coast path"},  // the southern shore begins
    {96, "the hill road"},   // 磯辺峠
    {98, "the road to the towers"},
    {100, "the first tower"},  // 潮鳴りの塔
    {102, "the tower's floors"},
    {104, "the beach fort"},  // 白砂砦
    {106, "the lower road"},  // down from the hill road's hidden way
    {108, "the shore town"},
    {110, "the shore town's tower"},
    {112, "the castle road"},
    {114, "the outer works"},
    {116, "the far rooms"},  // the shrine of the blood-drinking blade
    {118, "the west wing"},
    {122, "the gate's approach"},
    {124, "the chained gate"},     // 鎖の門
    {126, "the guardians' hall"},  // 虚ろ城
    {128, "the castle's market"},
    {130, "the gallery"},
    {132, "the wardens' hall"},
    {134, "the far hall"},
    {136, "the burnt plain"},  // 終の原
};
// The table's name of a map; one missing from it reads "map N".
inline std::string Name(int map) {
    for (const Place& p : kPlaces)
        if (p.map == map) return p.name;
    return "map " + std::to_string(map);
}

// The scroll at which her box's left edge stands at world x `x`.
constexpr float ScrollAt(float x) { return 300.0f - x; }
// Save spots: the scroll at which her box stands on the spot's column.
constexpr float SaveSpot(int column) { return 300.0f - column * 32.0f - 8.0f; }
// A door or exit window of scrolls: its middle.
constexpr float Middle(float from, float to) { return (from + to) / 2; }

constexpr float kMap6InnDoor = -1556, kMap6ShopDoor = -3382;   // 風見の里, the hamlet
constexpr float kMap16InnDoor = -212, kMap16ShopDoor = -1104;  // the post town's inn by the fields' gate, and its shop
constexpr float kMap24RestDoor = -5362;                        // 中洲村's inn
constexpr float kMap42InnDoor = -2998;                         // 渡瀬, the sage's town
constexpr float kMap42ShopDoor = Middle(-756, -748);           // its shop: herbs only
constexpr float kMap50RestSpot = -1362;                        // the island village's free rest spot
constexpr float kMap50MountainDoor = Middle(-2204, -2188);     // the island's way over to the mountain road (62)
constexpr float kMap52CoastDoor = Middle(-4924, -4908);
constexpr float kMap52ShopDoor = Middle(-2016, -1992);    // the herbalist's shop on the island's road: herbs only
constexpr float kMap62ShrineDoor = Middle(-7104, -7088);  // on to the strange orb's road (66)
constexpr float kMap62SideDoor = Middle(-6212, -6184);    // to the statues' road (84)
constexpr float kMap66CaveDoor = Middle(-2368, -2340);
constexpr float kMap72InnDoor = Middle(-1916, -1904);      // 鶴舞, the castle town
constexpr float kMap72ShopDoor = Middle(-4096, -4076);     // it sells every kind of goods
constexpr float kMap72AmbushHouse = Middle(-5472, -5456);  // the sixth house: its room is the ambush's
constexpr float kMap94FieldDoor = Middle(-7264, -7244);
constexpr float kMap96HiddenWay = -820;    // the hill road's hidden way down: Up at exactly this
constexpr float kMap108TowerDoor = -6836;  // the shore town's tower
constexpr float kMap108InnDoor = -5972, kMap108ShopDoor = -2580;
constexpr float kMap128InnDoor = -596, kMap128ShopDoor = -1172;  // the castle's market

// Save spots met by more than one route.
constexpr int kMap52SaveColumn = 17;   // the island's road, by its way in from the village
constexpr int kMap62SaveColumn = 223;  // the mountain road, short of its side door
constexpr int kMap88SaveColumn = 229;  // the forest road, on the ledge at the top of the steps by its far end

}  // namespace places
