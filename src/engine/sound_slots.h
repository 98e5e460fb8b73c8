// The sound slots by what each holds: the tune, and the effects the start-up loads (the same
// effect may stand in several slots, each played by its own voices).
#pragma once

enum SoundSlot : int {
    kSoundSlotTune = 0,            // the map's or the scene's tune
    kSoundSlotSlash = 1,           // kEffectSlash: her slashes, and the lighter strokes of foes and bosses
    kSoundSlotHit = 6,             // kEffectHit: a blow that lands, on her or on a foe, and the events' strikes
    kSoundSlotSwordsmanSwing = 7,  // kEffectSlash: the swordsmen's and a roamer's swings
    kSoundSlotPatrollerSwing = 8,  // kEffectSwing: loaded by the maps whose patrollers swing
    kSoundSlotAdvance = 11,        // kEffectAdvance: the story's lines moving on
    kSoundSlotHeavyBlade = 21,     // kEffectHeavySlash: weapons 7 and 8, and the bosses' great strokes
    kSoundSlotSwing = 22,          // kEffectSwing: the patrollers' and several bosses' swings and thrusts
    kSoundSlotBossBlade = 23,      // kEffectSlash: bosses 2 and 23
    kSoundSlotBlast = 26,          // kEffectExplosion: explosions and shots of bosses and events
    kSoundSlotTitleTune = 31,      // kMusicTitle: the title's tune
};
