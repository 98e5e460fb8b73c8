// 蒼月's chapter of the later chapters' row (late_chain_fox.h) played by keys alone from where the
// wardens' hall leaves her after 白露, through the whole program.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "late_chain.h"
#include "prepared_start.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "support/playthrough_driver.h"

namespace {

// Where the row before stands after 白露: in the wardens' hall, level 69, weapons 0 to 7 with 血吸刀
// in hand, the castle town's full bag of medicine, the blue herbs the fights before left her (the
// fewest the row has left there) and the money.
later_chapters::Start AfterTheWardens() {
    later_chapters::Start s = late_chain::StartOf("Ev58_TheSecondAndThirdGuardians");
    s.lastFlag = kFlagThirdGuardianBeaten;
    s.scroll = -3824;
    s.top = 320;
    constexpr std::int32_t kMedicine = 100, kBlueHerbs = 12, kMoney = 99510;
    s.gear = {.level = 69,
              .lastWeapon = 7,
              .orbLevel = 7,
              .medicine = kBlueHerbs,
              .money = kMoney + (kMedicine - kBlueHerbs) * later_chapters::kMedicinePrice,
              .moreMedicine = kMedicine - kBlueHerbs};
    return s;
}

// What the start leaves to write: the hit points 白露 left her, the experience towards the next
// level, and the orb's seventh skill, learned but never switched on.
constexpr std::int32_t kHpAfterTheWardens = 10961, kExpAfterTheWardens = 710;
constexpr int kSkillLeftOff = 6;
playthrough::Goal AsTheWardensLeftHer() {
    auto written = std::make_shared<bool>(false);
    return {"as the wardens left her", [written] { return *written; },
            [written](int) {
                g_Hp = kHpAfterTheWardens;
                g_HpFilled = 1;
                g_Exp = kExpAfterTheWardens;
                g_OrbSkillOn[kSkillLeftOff] = 0;
                *written = true;
            },
            true};
}

TEST(LateChainFox, PlaysFromTheWardensHallThroughTheFoxMask) {
    std::vector<playthrough::Goal> start = later_chapters::PreparedStart(AfterTheWardens());
    start.push_back(AsTheWardensLeftHer());
    const playthrough::Outcome out = later_chapters::PlayTheStretch(start, late_chain::TheFoxMask());
    EXPECT_TRUE(out.done) << out.Report();
}

}  // namespace
