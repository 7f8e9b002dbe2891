// The steady-state frame allocates nothing per graphic: a frame of a scene
// three times the size makes exactly as many allocations.
#include "engine/render/picture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// These replace the global allocation functions with malloc and free: GCC,
// inlining a `new` into a caller, sees the free below and takes it for a
// mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

// Images (some filled, some faded by a group, some masked), texts and world
// sprites, `n` of each kind of thing per ten.
void buildScene(int n) {
    auto pic = std::make_shared<const Picture>(16, 16, Rgba8{255, 255, 255, 255});
    GameObject* root = GameObject::createUI("Canvas");
    root->addComponent<Canvas>();
    root->addComponent<GraphicRaycaster>();
    GameObject* faded = GameObject::createUI("Faded", root);
    faded->addComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* masked = GameObject::createUI("Masked", root);
    masked->transform().setSizeDelta({800, 800});
    masked->addComponent<RectMask>();
    GameObject* parents[3] = {root, faded, masked};
    for (int i = 0; i < n; ++i) {
        GameObject* o = GameObject::createUI("Img", parents[i % 3]);
        o->transform().setAnchoredPosition({float(i % 20) * 40 - 400, float(i / 20) * 40 - 300});
        o->transform().setLocalEulerAngles({0, 0, float(i)});
        auto* img = o->addComponent<Image>();
        img->sprite = Sprite::whole(pic);
        if (i % 4 == 0) {
            img->imageType = ImageType::Filled;
            img->fillMethod = i % 8 == 0 ? FillMethod::Radial360 : FillMethod::Vertical;
            img->fillAmount = 0.6f;
        }
        if (i % 10 == 0) {
            GameObject* t = GameObject::createUI("Label", parents[i % 3]);
            t->transform().setSizeDelta({300, 80});
            t->addComponent<Text>()->text = "第" + std::to_string(i) + "关";
            GameObject* w = GameObject::create("World");
            w->addComponent<SpriteRenderer>()->sprite = Sprite::whole(pic);
        }
    }
}

}  // namespace

TEST_F(UiTest, ASteadyFrameMakesNoAllocationPerGraphic) {
    auto allocationsOfAFrame = [this](int n) {
        buildScene(n);
        input().pointerMove(600, 300);  // a hovering mouse: hit tests every frame too
        frame(3);
        const long before = g_allocations.load();
        frame();
        const long used = g_allocations.load() - before;
        for (GameObject* r : engine.rootObjects()) destroy(r);
        frame();
        return used;
    };
    const long small = allocationsOfAFrame(100);
    const long large = allocationsOfAFrame(300);
    EXPECT_EQ(large, small) << "a frame of 300 graphics made " << large << " allocations, one of 100 made " << small;
    EXPECT_GT(frameDrawList().vertices().capacity(), 0u);
}
