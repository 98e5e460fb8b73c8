// Story progress: one flag per story event done, one step counter per event.
#pragma once
#include <cstdint>

constexpr int kEventCount = 1000;

extern std::int32_t g_EventFlags[kEventCount];  // 0 not done, 1 done; 0 to 99 are saved
extern std::int32_t g_EventStep[kEventCount];

void ClearEventFlags();
void ClearEventSteps();
// Whether the story has set the flag.
inline bool Flag(int flag) { return g_EventFlags[flag] != 0; }

// The story's flags by number, each with what it means. Most are set as an event ends (the event
// named); a few by a talk, a choice or a statue on the way. The numbers are what a save slot keeps:
// they never change.
constexpr int kFlagPrologueDone = 0;           // event 1: the prologue is over
constexpr int kFlagAwakeInTheDark = 1;         // event 2
constexpr int kFlagTurnedOutOfTheHamlet = 2;   // event 3
constexpr int kFlagThrownOnTheRoad = 3;        // event 4
constexpr int kFlagAwakeInStrangeFields = 4;   // event 5
constexpr int kFlagVillagerTalkedTo = 5;       // Up at the villager of 鳴瀬: event 6 begins
constexpr int kFlagPleaHeard = 6;              // event 6: the road to the farmhouse opens
constexpr int kFlagNightOfTheFire = 7;         // event 7
constexpr int kFlagAwakeByTheRoad = 8;         // event 8
constexpr int kFlagMetLookout = 9;             // she has talked to the lookout of the road
constexpr int kFlagHoldsPass = 10;             // the lookout gave her the pass for the gate
constexpr int kFlagLordMet = 11;               // Up at 権六 before the explosion: the meeting of event 9
constexpr int kFlagRoadOverrun = 12;           // event 9 ends in the explosion: the road is overrun
constexpr int kFlagArgumentHeard = 13;         // the two have had their argument out on the hill road
constexpr int kFlagCatSpiritMet = 14;          // event 10: 斑 has woken her orb on 猫ヶ崖
constexpr int kFlagVillageTrust = 15;          // Up at 権六 after that: event 11 begins
constexpr int kFlagVillageTalked = 16;         // event 11; the boss test's fights of bosses 3 to 28 come after it
constexpr int kFlagNightFallen = 17;           // she slept until night in 柵の村
constexpr int kFlagCaptivesFreed = 18;         // event 12
constexpr int kFlagLordRevealed = 19;          // event 13
constexpr int kFlagElderMet = 20;              // event 14
constexpr int kFlagLeftForPort = 21;           // event 15: sent to the port; 渡瀬 closes its doors
constexpr int kFlagQuayFought = 22;            // event 16
constexpr int kFlagDeckFought = 23;            // event 17
constexpr int kFlagIslandReached = 24;         // event 18
constexpr int kFlagDaughterMet = 25;           // event 19: 小夜 has met them on the island
constexpr int kFlagHerbalistSpoken = 26;       // event 20: the herbalist stands in the cave until she has spoken
constexpr int kFlagTwinsFought = 27;           // event 21: 与市 and 藍 wait in the island village
constexpr int kFlagHerbalistBeaten = 28;       // event 22
constexpr int kFlagPassJoined = 29;            // event 23: the companions have joined her on the pass
constexpr int kFlagPassOrbTaken = 30;          // the orb on map 66 has been taken
constexpr int kFlagAmbushFought = 31;          // event 24
constexpr int kFlagGatekeeperBeaten = 32;      // event 25: the lord is drawn at the checkpoint from then on
constexpr int kFlagCoveFought = 33;            // event 26
constexpr int kFlagBackFromTheCove = 34;       // event 27
constexpr int kFlagMap84StatueA = 35;          // the first statue of map 84 has woken more of her orb
constexpr int kFlagMap84StatueB = 36;          // the second statue of map 84 has woken more of her orb
constexpr int kFlagRivalOnTheRoad = 37;        // event 28
constexpr int kFlagHostageLived = 38;          // the young companion came out of the temple's fight alive
constexpr int kFlagTempleFought = 39;          // event 29: the villagers of 鶴舞 come out
constexpr int kFlagMarshFought = 40;           // event 30
constexpr int kFlagWatchKept = 41;             // event 31
constexpr int kFlagGeneralOnTheRoad = 42;      // event 32
constexpr int kFlagLordCarriedBack = 43;       // event 33: the lord has been carried back to the checkpoint
constexpr int kFlagMap72Statue = 44;           // the statue of map 72 has woken more of her orb
constexpr int kFlagLordWoken = 45;             // event 34: the later story; early maps hold later sets
constexpr int kFlagBoutFought = 46;            // event 35
constexpr int kFlagFoundByTheMaster = 47;      // event 36
constexpr int kFlagFortAssaulted = 48;         // event 37
constexpr int kFlagGeneralOnThePass = 49;      // event 38: the curse in the lord flares
constexpr int kFlagCurseCut = 50;              // event 39
constexpr int kFlagGeneralInTheStreet = 51;    // event 40: map 98 holds its full set from here on
constexpr int kFlagDuelistFallen = 52;         // event 41
constexpr int kFlagMap6Statue = 53;            // the statue of map 6 has woken more of her orb
constexpr int kFlagMasterWaited = 54;          // event 42
constexpr int kFlagDaughterJoined = 55;        // event 43
constexpr int kFlagSetOffSouth = 56;           // event 44
constexpr int kFlagMasterOnTheShore = 57;      // event 45
constexpr int kFlagMasterTested = 58;          // event 46: the tower's master stands guard and the switch works
constexpr int kFlagTowerGateOpen = 59;         // the switch of 潮鳴りの塔 has opened its gate
constexpr int kFlagChainedGatePassed = 60;     // event 47: the general has left the checkpoint
constexpr int kFlagWokeAtTheCheckpoint = 61;   // event 48
constexpr int kFlagMastersSwordGiven = 62;     // event 49: he has handed over his sword and left the tower
constexpr int kFlagSideFightsSet = 63;         // event 50
constexpr int kFlagFortressSideFightWon = 64;  // event 51
constexpr int kFlagCaveSideFightWon = 65;      // event 52
constexpr int kFlagMarshSideFightWon = 66;     // event 53
constexpr int kFlagRivalLastFormBeaten = 67;   // event 54: the shore town is shut from here until its duel is won
constexpr int kFlagShoreDuelWon = 68;          // event 55: also what brings the shrine's blade out on map 116
constexpr int kFlagChainsCut = 69;             // event 56
constexpr int kFlagFirstGuardianBeaten = 70;   // event 57
constexpr int kFlagSecondGuardianBeaten = 71;  // event 58
constexpr int kFlagThirdGuardianBeaten = 72;   // event 59
constexpr int kFlagFoxMaskFreed = 73;          // event 60
constexpr int kFlagFourthGuardianBeaten = 74;  // event 61
constexpr int kFlagFoxGiftTaken = 75;          // event 62: the field enemies are at their toughest from here on
constexpr int kFlagRivalAtPeace = 76;          // event 63: the statue of map 68 is shown
constexpr int kFlagMap68Statue = 77;           // the statue of map 68 has woken more of her orb
constexpr int kFlagLastFightWon = 78;          // event 64: while set, the fade of the last fight stays as it is
constexpr int kFlagEpilogueUnderWay = 79;      // the epilogue's scenes have begun
constexpr int kFlagEpilogueDone = 80;          // the epilogue is over
constexpr int kFlagMap108Statue = 81;          // the statue of map 108 has woken more of her orb
constexpr int kFlagMap120Statue = 82;          // the statue of map 120 has woken more of her orb
