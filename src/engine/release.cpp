// The list of every texture slot of the game, walked by ReleaseAllGraphics in its rows' order.
#include <algorithm>
#include <array>

#include "engine/fatal.h"
#include "engine/texture.h"
#include "platform/debug.h"
#include "platform/gfx.h"

namespace {

// Room for every owner of the game with some to spare; filled before main runs.
constexpr int kMaxListed = 192;

struct Listed {
    ReleaseRow row;
    int position;
    int order;  // when it was listed, to keep equal positions stable
    Texture* slots;
    int count;
    void (*release)();
};

// Constant-initialised, so owners may list their slots during static initialisation in any order.
std::array<Listed, kMaxListed> g_Listed{};
int g_ListedCount = 0;

bool Add(const Listed& entry) {
    if (g_ListedCount >= kMaxListed) {
        DebugOut("ReleaseAllGraphics: too many texture owners\n");
        return false;
    }
    g_Listed[g_ListedCount] = entry;
    g_Listed[g_ListedCount].order = g_ListedCount;
    ++g_ListedCount;
    return true;
}

void Release(const Listed& entry) {
    for (int i = 0; i < entry.count; ++i) ReleaseTexture(&entry.slots[i]);
    if (entry.release) entry.release();
}

}  // namespace

bool ListTextureSlots(ReleaseRow row, int position, Texture* slots, int count) {
    return Add(Listed{row, position, 0, slots, count, nullptr});
}

bool ListGraphicsRelease(ReleaseRow row, int position, void (*release)()) {
    return Add(Listed{row, position, 0, nullptr, 0, release});
}

void KeepListedTextures(std::vector<Texture>* kept) {
    kept->clear();
    for (int i = 0; i < g_ListedCount; ++i)
        kept->insert(kept->end(), g_Listed[i].slots, g_Listed[i].slots + g_Listed[i].count);
}

void PutBackListedTextures(const std::vector<Texture>& kept) {
    std::size_t at = 0;
    for (int i = 0; i < g_ListedCount && at + g_Listed[i].count <= kept.size(); ++i)
        for (int k = 0; k < g_Listed[i].count; ++k) g_Listed[i].slots[k] = kept[at++];
}

void ReleaseAllGraphics(int flag) {
    std::array<Listed, kMaxListed> sorted = g_Listed;
    std::stable_sort(sorted.begin(), sorted.begin() + g_ListedCount, [](const Listed& a, const Listed& b) {
        return a.row != b.row ? a.row < b.row : a.position < b.position;
    });
    for (int i = 0; i < g_ListedCount; ++i)
        if (sorted[i].row != kReleaseDeviceAndTitle) Release(sorted[i]);
    if (!flag) return;
    GfxReleaseDevice();
    for (int i = 0; i < g_ListedCount; ++i)
        if (sorted[i].row == kReleaseDeviceAndTitle) Release(sorted[i]);
}
