// The trace mode: with QUORRIN_ATTACK_TRACE set to routine names ("WeaponFiveSlashLeft", or
// "all"), and QUORRIN_ATTACK_MODE to a control mode, prints every tick of those routines as the
// control modes run them, for reading against the weapon tables: box, cells, live flag, pose ("-"
// while none is set), sounds, the scroll and whether the effect was drawn. The attack key is pressed
// at calls 20, 45 and 70, which takes every stroke; QUORRIN_ATTACK_PRESSES chooses other calls
// ("25,50") or none ("none"), as for weapon 1 without its second press:
//   QUORRIN_ATTACK_TRACE=WeaponOneSlashRight QUORRIN_ATTACK_PRESSES=none quorrin_tests
//   --gtest_filter='AttackTraceMode.*'
// Without QUORRIN_ATTACK_TRACE the test only checks that every routine it knows ends.
#include "support/attack_trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "field/attacks/attack_routines.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"

using namespace attack_trace;

namespace {

struct Named {
    const char* name;
    std::int32_t (*routine)();
    void (*weaponZero)();
    Caller caller;
};
#define ROUTINE(name, caller) \
    { #name, name, nullptr, caller }
const Named kRoutines[] = {
    {"SlideBasicSlashRight", nullptr, SlideBasicSlashRight, Caller::kBasicSlash},
    {"SlideBasicSlashLeft", nullptr, SlideBasicSlashLeft, Caller::kBasicSlash},
    {"SpiritBurst", nullptr, SpiritBurst, Caller::kSpiritBurst},
    ROUTINE(WeaponOneSlashRight, Caller::kRoutine),
    ROUTINE(WeaponOneSlashLeft, Caller::kRoutine),
    ROUTINE(WeaponTwoSlashRight, Caller::kRoutine),
    ROUTINE(WeaponTwoSlashLeft, Caller::kRoutine),
    ROUTINE(WeaponThreeSlashRight, Caller::kRoutine),
    ROUTINE(WeaponThreeSlashLeft, Caller::kRoutine),
    ROUTINE(WeaponFourSlashRight, Caller::kRoutine),
    ROUTINE(WeaponFourSlashLeft, Caller::kRoutine),
    ROUTINE(WeaponFiveSlashRight, Caller::kRoutine),
    ROUTINE(WeaponFiveSlashLeft, Caller::kRoutine),
    ROUTINE(WeaponSixSlashRight, Caller::kRoutine),
    ROUTINE(WeaponSixSlashLeft, Caller::kRoutine),
    ROUTINE(WeaponSevenSlashRight, Caller::kRoutine),
    ROUTINE(WeaponSevenSlashLeft, Caller::kRoutine),
    ROUTINE(WeaponEightSlashRight, Caller::kRoutine),
    ROUTINE(WeaponEightSlashLeft, Caller::kRoutine),
    ROUTINE(ModeOneSpecialRight, Caller::kSpecial),
    ROUTINE(ModeOneSpecialLeft, Caller::kSpecial),
    ROUTINE(WeaponOneSpecialRight, Caller::kSpecial),
    ROUTINE(WeaponOneSpecialLeft, Caller::kSpecial),
    ROUTINE(WeaponTwoSpecialRight, Caller::kSpecial),
    ROUTINE(WeaponTwoSpecialLeft, Caller::kSpecial),
    ROUTINE(WeaponThreeSpecialRight, Caller::kSpecial),
    ROUTINE(WeaponThreeSpecialLeft, Caller::kSpecial),
    ROUTINE(WeaponFiveSpecialRight, Caller::kSpecial),
    ROUTINE(WeaponFiveSpecialLeft, Caller::kSpecial),
    ROUTINE(WeaponSixSpecialRight, Caller::kSpecial),
    ROUTINE(WeaponSixSpecialLeft, Caller::kSpecial),
    ROUTINE(WeaponSevenSpecialRight, Caller::kSpecial),
    ROUTINE(WeaponSevenSpecialLeft, Caller::kSpecial),
    ROUTINE(WeaponEightSpecialRight, Caller::kSpecial),
    ROUTINE(WeaponEightSpecialLeft, Caller::kSpecial),
};
#undef ROUTINE

class AttackTraceMode : public AttackTest {};

// The calls at which the attack key is pressed: QUORRIN_ATTACK_PRESSES, else those that take
// every stroke.
std::vector<int> Presses() {
    const char* text = std::getenv("QUORRIN_ATTACK_PRESSES");
    if (!text) return {20, 45, 70};
    std::vector<int> calls;
    std::istringstream in(text);
    for (std::string call; std::getline(in, call, ',');)
        if (!call.empty() && call != "none") calls.push_back(std::atoi(call.c_str()));
    return calls;
}

}  // namespace

TEST_F(AttackTraceMode, TracesEveryRoutineToItsEnd) {
    const char* wanted = std::getenv("QUORRIN_ATTACK_TRACE");
    const char* mode = std::getenv("QUORRIN_ATTACK_MODE");
    g_ControlMode = mode ? std::atoi(mode) : 0;
    for (const Named& r : kRoutines) {
        ClearPictures();
        Options o;
        o.caller = r.caller;
        o.before = PressAt(Presses());
        const std::vector<Tick> ticks = r.routine ? Trace(r.routine, o) : Trace(r.weaponZero, r.caller, o);
        ASSERT_FALSE(ticks.empty()) << r.name;
        EXPECT_EQ(ticks.back().result, 1) << r.name << " did not end";
        if (wanted && (std::string(wanted) == "all" || std::string(wanted).find(r.name) != std::string::npos)) {
            std::printf("== %s (control mode %d)\n%s", r.name, g_ControlMode, Format(ticks).c_str());
        }
    }
}
