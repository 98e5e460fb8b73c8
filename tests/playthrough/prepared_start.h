// A chapter's start as a player comes in on it (the map she comes in on, the story so far, her
// level, weapons, spirit orb, items and money), written once before its keys are played: by the
// chapter runner on a shell it drives itself, or by a route played through the whole program,
// which comes to it from the title.
#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "field/status_hud.h"
#include "field_start.h"
#include "later_chapters_routes.h"
#include "platform/headless/headless.h"
#include "scene/game_scene.h"
#include "shell/app.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "support/later_fights.h"
#include "support/playthrough_driver.h"

namespace later_chapters {

constexpr std::int32_t kMedicinePrice = 600;  // the shops' price of the plain medicine

// Writes the chapter's start; the game scene enters its map on the next frame.
inline void ApplyStart(const Start& c) {
    FieldStart s;
    s.state = c.map;
    for (int f = 0; f <= c.lastFlag; ++f) s.flags.push_back(f);
    s.setScroll = true;
    s.scrollX = c.scroll;
    s.setTop = true;
    s.heroineTop = c.top;
    s.controlMode = ControlModeAt(c.lastFlag);
    s.weapon = c.gear.lastWeapon;
    for (int w = 0; w <= c.gear.lastWeapon && w < kWeaponCount; ++w) g_WeaponOwned[w] = 1;
    g_Level = c.gear.level;
    g_Exp = 0;
    RecomputeLevelStats();
    g_BaseStatsSet = 1;
    g_HpFilled = 0;
    g_SpiritOrbLevel = c.gear.orbLevel;
    for (int k = 0; k < c.gear.orbLevel && k < kOrbSkillCount; ++k) s.orbSkills.push_back(k);
    g_ItemCount[later_fights::kMedicine] = g_ItemCount[later_fights::kBlueHerb] = c.gear.medicine;
    g_ItemCount[later_fights::kMedicine] += c.gear.moreMedicine;
    g_Money = c.gear.money - c.gear.moreMedicine * kMedicinePrice;
    g_TowerFloor = c.towerFloor;
    ApplyFieldStart(s);
}

// The first goals of a route played through the whole program from a chapter's start: the
// start-up question, the title, and there the start written, up to her first frame on its map.
inline std::vector<playthrough::Goal> PreparedStart(const Start& c) {
    auto written = std::make_shared<bool>(false);
    return {{"the start-up question answered", [] { return !headless::Dialogs().empty(); }, nullptr},
            {"the title", playthrough::OnTitle, nullptr},
            {"the chapter's start", [written, map = c.map] { return *written && playthrough::OnMap(map); },
             [written, c](int) {
                 if (*written || !playthrough::OnTitle()) return;
                 ApplyStart(c);
                 *written = true;
             },
             true}};
}

// A stretch of chapters played through the whole program, in a game folder of its own, from the
// goals of a prepared start: the per-chapter table and where she stands at the end are printed.
inline playthrough::Outcome PlayTheStretch(std::vector<playthrough::Goal> start,
                                           const std::vector<playthrough::Chapter>& stretch) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/quorrin-stretch-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    fs::create_directory_symlink(std::string(QUORRIN_BINARY_DIR) + "/DATA", folder + "/DATA");
    std::vector<playthrough::Chapter> route = {{"the start", std::move(start)}};
    route.insert(route.end(), stretch.begin(), stretch.end());
    const auto began = std::chrono::steady_clock::now();
    const playthrough::Outcome out = playthrough::Play(route, folder, 9000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s%d frames in %.2f s; at the end level %d, %d/%d hit points, %d medicine, %d money\n",
                out.Report().c_str(), out.frame, wall, g_Level, g_Hp, g_MaxHp, g_ItemCount[later_fights::kMedicine],
                g_Money);
    fs::remove_all(folder);
    return out;
}

}  // namespace later_chapters
