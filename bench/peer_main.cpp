// The floor the game is measured against: a bare 640 by 480 window that clears and presents every
// 16 ms and sleeps in between, for the given number of seconds (default 10). With `--software` it
// takes SDL's software renderer over the window's own pixels (shared memory with the X server, no
// GL), as the game's window does where the game draws its own frames; else SDL's default (GL where
// there is one), whose cost on a virtual display moves with the load.
#include <cstdlib>
#include <cstring>

#include <SDL.h>

int main(int argc, char** argv) {
    int seconds = 10;
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    const char* title = "peer";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--software") == 0) {
            flags = SDL_RENDERER_SOFTWARE;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // else the window's pixels go through GL
            title = "peer-software";
        } else {
            seconds = std::atoi(argv[i]);
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
    if (!renderer) return 1;
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(seconds) * 1000;
    Uint32 next = SDL_GetTicks();
    for (SDL_Event e; !SDL_TICKS_PASSED(SDL_GetTicks(), end);) {
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        next += 16;
        const Uint32 now = SDL_GetTicks();
        if (SDL_TICKS_PASSED(next, now))
            SDL_Delay(next - now);
        else
            next = now;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
