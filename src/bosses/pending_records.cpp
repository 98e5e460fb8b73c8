/*
 * Defines one record shared by bosses 20 and 24 and another shared by bosses 25 to 27, and
 * registers their five textures for the graphics release and their start values for the game
 * reset.
 */
#include "bosses/pending_records.h"

#include "engine/reset.h"

#include <initializer_list>

Boss20Record g_BossRec20{};
Boss25Record g_BossRec25{};

namespace {

void ReleasePendingRecordTextures() {
    for (Texture* t : {
                       &g_BossRec20.texture, &g_BossRec20.texture2, &g_BossRec25.texture,
                       &g_BossRec25.texture2, &g_BossRec25.texture3})
        ReleaseTexture(t);
}
const bool kListed = ListGraphicsRelease(kReleaseBossRecords, 5, ReleasePendingRecordTextures);

}  // namespace

void ResetPendingBossRecords() {
    g_BossRec20 = {};
    g_BossRec25 = {};
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(
    g_BossRec20, g_BossRec25);
