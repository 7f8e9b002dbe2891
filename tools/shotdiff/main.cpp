// Compares two PNG pictures of the game, channel by channel:
//
//   fairyland_shotdiff BEFORE.png AFTER.png [TOLERANCE]
//
// prints the largest difference in levels (0..255) of any channel, how many
// pixels differ by more than TOLERANCE (default 3) and the box they are in. Exit 0 when none
// does, 1 when some do or the sizes differ, 2 when a file cannot be read.
//
// To see that a change leaves the screens as they were, take the shots of
// start_and_map.play with the game before and after it:
//   fairyland --headless --script tools/shotdiff/start_and_map.play --shot-dir DIR --data-dir D --fresh
#include "engine/render/picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: fairyland_shotdiff BEFORE.png AFTER.png [TOLERANCE]\n");
        return 2;
    }
    const int tolerance = argc == 4 ? std::atoi(argv[3]) : 3;
    auto a = fl::loadPng(argv[1]);
    auto b = fl::loadPng(argv[2]);
    if (!a || !b) return 2;
    if (a->width() != b->width() || a->height() != b->height()) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a->width(), a->height(), b->width(), b->height());
        return 1;
    }
    auto pa = a->bytes(), pb = b->bytes();
    int largest = 0;
    long over = 0;
    int left = a->width(), top = a->height(), right = -1, bottom = -1;  // where they differ
    for (std::size_t i = 0; i < pa.size(); i += 4) {
        int worst = 0;
        for (int k = 0; k < 4; ++k) worst = std::max(worst, std::abs(int(pa[i + k]) - int(pb[i + k])));
        largest = std::max(largest, worst);
        if (worst <= tolerance) continue;
        ++over;
        const int x = static_cast<int>(i / 4) % a->width(), y = static_cast<int>(i / 4) / a->width();
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    std::printf("%s: largest difference %d levels, %ld of %d pixels more than %d off", argv[2], largest, over,
                a->width() * a->height(), tolerance);
    if (over > 0) std::printf(", within x %d..%d, y %d..%d", left, right, top, bottom);
    std::printf("\n");
    return over == 0 ? 0 : 1;
}
