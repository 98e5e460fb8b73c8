// 蒼月 in the hall beyond the wardens: from where 白露's fight leaves her in the wardens' hall on
// along it to the far hall, a save there, 蒼月 and his familiars beaten, and the long way back
// through the hall that the story walks her. Read by late_chain_end.h, after the wardens.
#pragma once
#include <vector>

namespace late_chain {

// The far hall's save spots lie along its first stretch.
constexpr int kFarHallSaveColumn = 20;

// On along the wardens' hall to the far hall, where she saves and takes medicine for 蒼月.
inline std::vector<Goal> FromTheWardensToTheFarHall() {
    std::vector<Goal> g = {To(134, WalkOn(kRight))};
    g = Then(g, playthrough::SaveQuitAndLoad(places::Name(134), SaveSpot(kFarHallSaveColumn), 3));
    return Then(g, {Medicine("whole again for 蒼月", 10)});
}

inline std::vector<Chapter> TheFoxMask() {
    return {{"蒼月 in the far hall", Then(FromTheWardensToTheFarHall(), EventGoals("Ev60_TheFoxMask"))}};
}

}  // namespace late_chain
