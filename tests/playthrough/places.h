// Where things stand on the maps the routes cross, each place by one name for every route: the
// doors she presses Up at (a door's window of scrolls, its middle), the inns' rest spots, and the
// save spots she saves on by their column.
#pragma once

namespace places {

// The scroll at which her box's left edge stands at world x `x`.
constexpr float ScrollAt(float x) { return 300.0f - x; }
// Save spots: the scroll at which her box stands on the spot's column.
constexpr float SaveSpot(int column) { return 300.0f - column * 32.0f - 8.0f; }
// A door or exit window of scrolls: its middle.
constexpr float Middle(float from, float to) { return (from + to) / 2; }

constexpr float kMap6InnDoor = -1556, kMap6ShopDoor = -3382;   // 風見の里, the village below the pass
constexpr float kMap16InnDoor = -212, kMap16ShopDoor = -1104;  // 鳴瀬's inn by the fields' gate, and its shop
constexpr float kMap24RestDoor = -5362;                        // 中洲村's inn
constexpr float kMap42InnDoor = -2998;                         // 渡瀬, the sage's town
constexpr float kMap50RestSpot = -1362;                        // the island village's free rest spot
constexpr float kMap50MountainDoor = Middle(-2204, -2188);     // the island's way over to the mountain road (62)
constexpr float kMap52CoastDoor = Middle(-4924, -4908);
constexpr float kMap62ShrineDoor = Middle(-7104, -7088);  // on to the orb's road, the pass (66)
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
