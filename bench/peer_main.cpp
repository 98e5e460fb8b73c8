// The floor the game is measured against: a bare 640 by 480 window that clears and presents every
// 16 ms and sleeps in between, for the given number of seconds (default 10).
#include <cstdlib>

#include <SDL.h>

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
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
