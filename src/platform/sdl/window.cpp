#include "platform/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include "platform/sdl/keymap.h"
#include "platform/sdl/sdl_state.h"

namespace sdlstate {
PlatformWindow g_window;
}

namespace {

std::deque<PlatformEvent> g_posted;  // only ever holds a handful of posted messages

PlatformEvent Translate(const SDL_Event& e) {
    PlatformEvent out;
    out.type = kEventOther;
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
        out.type = kEventClose;
    } else if (e.type == SDL_KEYDOWN) {
        out.type = kEventKeyDown;
        out.key = VirtualKeyFromKeycode(e.key.keysym.sym);
    }
    return out;
}

constexpr const char* kNoDisplay =
    "Quorrin: video start-up failed: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset or "
    "unreachable)";

bool Set(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

// False when nothing names a display: no X display, no Wayland display and no Wayland socket in
// its usual place. The window system's own probes would only add lines of their own.
bool DisplayNamed() {
    if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st;
    return ::stat((std::string(runtime) + "/wayland-0").c_str(), &st) == 0;
}

// SDL falls back to drivers that show nothing when no display can be reached: the game would then
// answer its own boxes and play unseen. They serve only when asked for by name (tests).
bool InvisibleDriver(const char* driver) {
    if (!driver) return true;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || std::strcmp(asked, driver) != 0;
}

// The sanitizer build's leak check runs after SDL has unloaded the system libraries it opened
// itself (D-Bus, the GL driver, FluidSynth), and what they keep could then not be told by library
// from the game's own leaks. Kept loaded to the end, they can be named in the suppression file.
void KeepSystemLibrariesLoaded() {
#ifdef QUORRIN_SANITIZE
    for (const char* library : {"libdbus-1.so.3", "libGL.so.1", "libGLX_mesa.so.0", "libfluidsynth.so.3",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        ::dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
#endif
}

// An X server that offers no direct rendering to a graphics card (a virtual server, a remote
// display) leaves GL to a processor rasteriser. Its default of one drawing thread per core costs
// more in waking them every frame than they save on a 640 by 480 frame: one thread draws it.
bool X11OffersDirectRendering() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;  // nothing to tell: leave the rasteriser as it is
    int opcode = 0, event = 0, error = 0;
    bool direct = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        direct = direct || XQueryExtension(display, extension, &opcode, &event, &error);
    }
    XCloseDisplay(display);
    return direct;
}

bool GlDrawnByProcessor() {
    const char* software = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && std::strcmp(software, "0") != 0) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0 && !X11OffersDirectRendering();
}

void TuneProcessorRasteriser() {
    if (GlDrawnByProcessor()) ::setenv("LP_NUM_THREADS", "1", 0);  // a player's own setting stays
}

// Where GL would be drawn by the processor anyway, the game draws its frames itself: its own
// rasteriser needs no compiler and keeps each picture once, where GL's would hold tens of
// megabytes. Its window then takes each frame as pixels (shared memory with the X server, no GL).
bool g_frameDrawingChosen = false;
FrameDrawing g_frameDrawing = FrameDrawing::kByRenderer;

void ChooseFrameDrawing() {
    if (!g_frameDrawingChosen)
        g_frameDrawing = GlDrawnByProcessor() ? FrameDrawing::kByGame : FrameDrawing::kByRenderer;
    if (g_frameDrawing == FrameDrawing::kByGame)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    else
        TuneProcessorRasteriser();
}

}  // namespace

void SdlChooseFrameDrawing(FrameDrawing way) {
    g_frameDrawingChosen = true;
    g_frameDrawing = way;
}

FrameDrawing SdlFrameDrawing() { return g_frameDrawing; }

bool WindowSystemStart() {
    KeepSystemLibrariesLoaded();
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!DisplayNamed()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "Quorrin: video start-up failed: %s\n", SDL_GetError());
        return false;
    }
    if (InvisibleDriver(SDL_GetCurrentVideoDriver())) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        SDL_Quit();
        return false;
    }
    ChooseFrameDrawing();
    return true;
}

void WindowSystemStop() {
    // A closed window is only hidden until here: SDL_Quit ends the sound and the pads, whose
    // threads may still send the window a wake-up, before it destroys the window itself.
    SDL_Quit();
    g_frameDrawingChosen = false;
    g_frameDrawing = FrameDrawing::kByRenderer;
}

PlatformWindow* WindowCreate(const char* caption, int width, int height) {
    SDL_Window* w = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        SDL_Log("window creation failed: %s", SDL_GetError());
        return nullptr;
    }
    // Without this a desktop input method would swallow Z, X and C into its composition.
    SDL_StopTextInput();
    sdlstate::g_window.sdl = w;
    return &sdlstate::g_window;
}

void WindowDestroy(PlatformWindow* window) {
    if (!window || !window->sdl) return;
    // Gone for the game at once, but kept by the window system to the end (see WindowSystemStop):
    // a wake-up sent to a window already destroyed is an X error that ends the program.
    SDL_HideWindow(window->sdl);
    window->sdl = nullptr;
    PlatformEvent destroyed;
    destroyed.type = kEventDestroy;
    WindowPostEvent(destroyed);
}

bool WindowExists(PlatformWindow* window) { return window && window->sdl; }

void WindowSetFullscreen(PlatformWindow* window, bool on) {
    if (!WindowExists(window)) return;
    SDL_SetWindowFullscreen(window->sdl, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowShowCursor(bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }

bool WindowPollEvent(PlatformEvent* out) {
    if (!g_posted.empty()) {
        *out = g_posted.front();
        g_posted.pop_front();
        return true;
    }
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return false;
    *out = Translate(e);
    return true;
}

void WindowPostEvent(const PlatformEvent& event) { g_posted.push_back(event); }

bool WindowEventPending() {
    if (!g_posted.empty()) return true;
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}
