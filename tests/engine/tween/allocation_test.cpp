// Running tweens must not allocate frame after frame: the game runs many at
// once on phones. This program counts every allocation while a flag is up.
#include "tween_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// These replace the global allocation functions with malloc and free: GCC,
// inlining a `new` into a caller, sees the free below and takes it for a
// mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace fl;
using namespace fl::tween;
using namespace fltest;

namespace {

long allocationsOver(Engine& engine, int frames) {
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) engine.step(1.0f / 60);
    g_counting = false;
    return g_allocations;
}

}  // namespace

TEST_F(TweenTest, RunningTweensAllocateNothingFrameAfterFrame) {
    std::vector<float> values(200, 0.0f);
    for (int i = 0; i < 200; ++i) object("o" + std::to_string(i));
    engine.step(1.0f / 60);
    const long baseline = allocationsOver(engine, 10);

    for (int i = 0; i < 200; ++i) {
        GameObject* o = engine.findByName("o" + std::to_string(i));
        float* v = &values[static_cast<std::size_t>(i)];
        switch (i % 8) {
            case 0: moveTo(o, {1, 1, 0}, 5).setLoops(-1, LoopType::Yoyo); break;
            case 1: localRotateBy(o, {0, 0, 90}, 1).setLoops(-1, LoopType::Incremental).onUpdate([v] { *v += 1; }); break;
            case 2: punchScale(o, {1, 1, 0}, 5); break;
            case 3: shakePosition(o, 5, {1, 1, 0}); break;
            case 4: pathTo(o, {{1, 0, 0}, {1, 1, 0}}, 5, PathKind::Curve); break;
            case 5: floatTo([v] { return *v; }, [v](float x) { *v = x; }, 1, 5); break;
            case 6: sequence().append(moveXBy(o, 1, 2)).appendCallback([v] { *v = 0; }).append(scaleTo(o, 2, 2)); break;
            default: localJumpTo(o, {2, 0, 0}, 1, 3, 5).setDelay(0.05f); break;
        }
    }
    engine.step(1.0f / 60);  // every tween has started and read its start
    EXPECT_EQ(runningCount(), 200);
    EXPECT_EQ(allocationsOver(engine, 10), baseline);
}
