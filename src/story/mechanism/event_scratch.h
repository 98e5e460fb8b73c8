// The events' private counters: one slot of g_EventScratch each, owned by one event, by its number
// there. Nothing saves them; the story's reset and a game over clear them all.
#pragma once

enum EventScratchSlot : int {
    // Events 2 to 6: the exile.
    kScratchExileDarkWait = 0,        // the wait in the dark before she wakes
    kScratchExileTurnedAwayWait = 1,  // the pause after the hamlet turns her away
    kScratchExileFarewellTicks = 2,   // the farewell's ticks
    kScratchExileThrownAway = 3,      // the counter of the thing thrown away
    kScratchExileLookAbout = 4,       // her looking about in the strange fields
    kScratchExileGoneTicks = 5,       // the ticks after the stranger has gone
    kScratchExileRun = 6,             // her run off
    // Events 7 to 9: the night of the fire and the village.
    kScratchFireSecondFightBegun = 7,
    kScratchFireCounter = 8,
    kScratchFireRunToHouse = 9,
    kScratchVillageWakingLatch = 10,  // the pause's latch as she wakes in the village
    // Event 1: the prologue.
    kScratchPrologueStillTicks = 11,    // her stillness before she leaves
    kScratchPrologueTrembleTicks = 12,  // her trembling
    kScratchPrologueStrikeSound = 13,   // the strike sound's latch
    kScratchPrologueCounter = 14,       // the general counter
    kScratchPrologueRetainerWalk = 15,
    // Events 10 to 13: the cat spirit.
    kScratchGorgeFade = 16,
    kScratchGorgeSwordOffset = 17,  // a float's bits: where the sword lies beside her
    // Events 14 and 15: before the voyage.
    kScratchElderWait = 18,
    kScratchElderFlicker = 19,
    kScratchGatheringFade = 20,
    // Events 16 and 17: the ship.
    kScratchShipRunOffJumped = 21,  // her one leap off the screen
    kScratchShipDefenceStart = 22,
    kScratchShipFade = 23,  // the closing fade
    kScratchShipLordWalk = 24,
    kScratchShipRaider = 25,  // the strike's two ticks, the raider's walk in and off
    // Events 18 to 22: the island.
    kScratchIslandDaughterWalk = 26,
    kScratchIslandTwinReadout = 27,  // which twin the readout shows
    kScratchIslandSpinFrame = 28,
    // Events 23 to 28: the castle road.
    kScratchCastleRoadAmbush = 29,  // the ambush on map 74 has begun
    kScratchCastleRoadPirateWalk = 30,
    // Events 29 and 30: the hostage.
    kScratchTempleTicks = 31,
    kScratchTempleFightBegun = 32,
    kScratchMarshFade = 33,
    kScratchMarshTicks = 34,
    // Events 35 and 36: the bouts.
    kScratchBoutDarkAlpha = 35,
    kScratchBoutPursePaid = 36,
    // Events 37 to 39: the stronghold.
    kScratchCureDark = 37,
    kScratchCureSlashTicks = 38,
    // Events 40 and 41: the return fights.
    kScratchDuelTicks = 39,
    // Events 42 to 44: the checkpoint's farewell.
    kScratchCheckpointDaughterWalk = 40,
    // Events 45 to 47: the southern shore and the chained gate.
    kScratchShoreCompanionShown = 41,
    kScratchBeyondGateSwingTick = 42,  // events 55 to 59
    kScratchGateFade = 43,
    kScratchGateSmokePaused = 44,
    kScratchGateCompanionShown = 45,
    // Events 48 to 50: after the gate.
    kScratchAfterGateWakePaused = 46,
    // Event 54: the rival's last form.
    kScratchRivalAppearTicks = 50,
    kScratchRivalFlicker = 51,
};
