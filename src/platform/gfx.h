// The graphics device: a 640 by 480 frame, cleared, drawn and presented once per game frame.
#pragma once
#include <cstdint>

struct PlatformWindow;

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

// The device kinds tried in order at start-up.
enum GfxDeviceTier : std::uint8_t {
    kGfxTierAccelerated = 0,  // hardware, the best the system has
    kGfxTierAny = 1,          // whatever renderer the system offers
    kGfxTierSoftware = 2,     // the software renderer
};

// The graphics system exists (the Direct3D object of old); false when none is available.
bool GfxSystemAvailable();
// Creates the device for the window; false when this tier is not available.
bool GfxCreateDevice(PlatformWindow* window, GfxDeviceTier tier);
bool GfxDeviceExists();
void GfxReleaseDevice();

void GfxClear(std::uint32_t argb);
void GfxBeginScene();
void GfxEndScene();
// Shows the frame; false when the device was lost and needs a reset.
bool GfxPresent();
// Restores a lost device (textures survive it).
bool GfxReset();
