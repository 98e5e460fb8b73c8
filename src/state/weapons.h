// The nine weapons by the number the weapon page, the attack tables and a save slot know each by,
// with the name the game shows for it.
#pragma once

enum WeaponNo : int {
    kWeaponDullBlade = 0,          // 鈍刀: hers from the start
    kWeaponBlueCrane = 1,          // 青葉鶴: from the cat spirit's gorge
    kWeaponGreenYellow = 2,        // 緑黄刀: the raider's sword on the ship
    kWeaponGuardless = 3,          // 鍔無刃: on map 62, or from the orb of map 66
    kWeaponVioletFang = 4,         // 紫牙烈刀: at 岩屋の関
    kWeaponDemonSlayer = 5,        // 鬼殺刀: given after the gate
    kWeaponRedEdge = 6,            // 赤刃刀: the rival's gift
    kWeaponBloodDrinker = 7,       // 血吸刀: the shrine's blade
    kWeaponTwinBloodDrinkers = 8,  // 血吸刀×２: the last road's gift
    kWeaponCount = 9
};

constexpr const char* kWeaponNames[kWeaponCount] = {"鈍刀",   "青葉鶴", "緑黄刀", "鍔無刃",   "紫牙烈刀",
                                                    "鬼殺刀", "赤刃刀", "血吸刀", "血吸刀×２"};
