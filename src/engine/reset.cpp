#include "engine/reset.h"

#include "engine/fatal.h"
#include "engine/texture.h"
#include "platform/debug.h"
#include "platform/random.h"

namespace {

// Room for every module of the game with some to spare; constant-initialised, so modules may list
// themselves during static initialisation in any order.
constexpr int kMaxListed = 256;
constexpr std::uint32_t kFirstSeed = 1;  // the generator's seed when the game has not seeded it

std::array<const StateReset*, kMaxListed> g_Snapshots{};
int g_SnapshotCount = 0;
std::array<const StateReset*, kMaxListed> g_StorySnapshots{};
int g_StorySnapshotCount = 0;
std::array<const StateReset*, kMaxListed> g_PlaySnapshots{};
int g_PlaySnapshotCount = 0;
std::array<void (*)(), kMaxListed> g_Steps{};
int g_StepCount = 0;
std::array<void (*)(), kMaxListed> g_PlaySteps{};
int g_PlayStepCount = 0;

template <typename Entry>
bool Add(std::array<Entry, kMaxListed>& list, int& count, Entry entry) {
    if (count >= kMaxListed) {
        DebugOut("ResetGameState: too many modules\n");
        return false;
    }
    list[count++] = entry;
    return true;
}

}  // namespace

StateReset::StateReset(ResetPart part) {
    Add<const StateReset*>(g_Snapshots, g_SnapshotCount, this);
    if (part == ResetPart::kStory) Add<const StateReset*>(g_StorySnapshots, g_StorySnapshotCount, this);
    if (part == ResetPart::kPlay) Add<const StateReset*>(g_PlaySnapshots, g_PlaySnapshotCount, this);
}

bool ListStateReset(void (*reset)()) { return Add(g_Steps, g_StepCount, reset); }
bool ListPlayReset(void (*reset)()) { return Add(g_PlaySteps, g_PlayStepCount, reset); }

void ResetGameState() {
    for (int i = 0; i < g_SnapshotCount; ++i) g_Snapshots[i]->Restore();
    for (int i = 0; i < g_StepCount; ++i) g_Steps[i]();
    RandSeed(kFirstSeed);
    ResetFatalError();
}

void ResetStoryStartValues() {
    for (int i = 0; i < g_StorySnapshotCount; ++i) g_StorySnapshots[i]->Restore();
}

void ResetPlayStartValues() {
    // The pictures in the records stay loaded and theirs: the map's set-up loads over them.
    static std::vector<Texture> pictures;
    KeepListedTextures(&pictures);
    for (int i = 0; i < g_PlaySnapshotCount; ++i) g_PlaySnapshots[i]->Restore();
    PutBackListedTextures(pictures);
    for (int i = 0; i < g_PlayStepCount; ++i) g_PlaySteps[i]();
}
