// The yardstick of the cold-start benchmark: the least an SDL program does to
// show one frame. It starts, opens a window with a renderer ("window") or a
// software frame in memory ("headless", as the game's --headless), clears it,
// draws one picture, presents the frame and quits.
#include <SDL.h>

#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "window") == 0;
    const int w = 1280, h = 720;
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0) return 1;
    SDL_Window* win = nullptr;
    SDL_Surface* frame = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        win = SDL_CreateWindow("raw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
        if (win) r = SDL_CreateRenderer(win, -1, 0);
    } else {
        frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (frame) r = SDL_CreateSoftwareRenderer(frame);
    }
    if (!r) return 1;
    // One picture, made in memory and drawn in the middle of the frame.
    std::vector<Uint32> pixels(256 * 256, 0xff3080f0u);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 256, 256);
    if (t) SDL_UpdateTexture(t, nullptr, pixels.data(), 256 * 4);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect dst{w / 2 - 128, h / 2 - 128, 256, 256};
    if (t) SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_RenderPresent(r);
    if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    if (frame) SDL_FreeSurface(frame);
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
