// The story's flags on the road from 鳴瀬 to the island that the props of its villages read and
// set, each named once.
#pragma once

constexpr int kMetLookoutFlag = 9;      // she has talked to the lookout of the road
constexpr int kHoldsPassFlag = 10;      // the lookout gave her the pass for the gate
constexpr int kLordMetFlag = 11;        // Up at 権六 before the explosion: the meeting of event 9
constexpr int kRoadOverrunFlag = 12;    // the explosion: the road is overrun
constexpr int kArgumentHeardFlag = 13;  // the two have had their argument out on the hill road
constexpr int kCatSpiritMetFlag = 14;   // 斑 has woken her orb on 猫ヶ崖
constexpr int kVillageTrustFlag = 15;   // Up at 権六 after that: event 11
constexpr int kVillageTalkedFlag = 16;  // event 11 done
constexpr int kNightFallenFlag = 17;    // she slept until night in 柵の村
constexpr int kCaptivesFreedFlag = 18;
constexpr int kLordRevealedFlag = 19;
constexpr int kLeftForPortFlag = 21;    // the gathering sent them to the port: 渡瀬 closes its doors
constexpr int kKidGreetedFlag = 25;     // 小夜 has met them on the island
constexpr int kRetainerCameFlag = 27;   // 与市 and 藍 wait in the island village
constexpr int kHerbalistBeatenFlag = 28;
