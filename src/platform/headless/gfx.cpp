#include "platform/gfx.h"

#include "platform/headless/state.h"

#include <cstdio>

using headless::Record;
using headless::S;

bool GfxSystemAvailable() { return S().gfxAvailable; }

bool GfxCreateDevice(PlatformWindow*, GfxDeviceTier tier) {
    Record("GfxCreateDevice " + std::to_string(tier));
    if (S().failTier[tier]) return false;
    S().device = true;
    return true;
}

bool GfxDeviceExists() { return S().device; }

void GfxReleaseDevice() {
    if (!S().device) return;
    Record("GfxReleaseDevice");
    S().device = false;
}

void GfxClear(std::uint32_t argb) {
    char text[32];
    std::snprintf(text, sizeof text, "GfxClear %08X", argb);
    Record(text);
}

void GfxBeginScene() { Record("GfxBeginScene"); }

void GfxEndScene() { Record("GfxEndScene"); }

bool GfxPresent() {
    if (S().failPresents > 0) {
        --S().failPresents;
        Record("GfxPresent failed");
        return false;
    }
    Record("GfxPresent");
    return true;
}

bool GfxReset() {
    Record("GfxReset");
    return true;
}
