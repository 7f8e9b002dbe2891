/*
 * Connects the UI to the engine's frame through two systems that share one Runtime: one handles
 * pointer events, the other builds the draw list and passes it to the renderer. The systems'
 * lambdas own the Runtime, while the global pointer merely refers to it for the free functions.
 * Before install, those functions fall back to null, an empty list or a temporary event system.
 */
#include "engine/ui/ui.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuild.h"

#include <memory>

namespace fl::ui {
namespace {

struct Runtime {
    EventSystem events;
    DrawOrder order;
    DrawList list;
    Screen::ListenerId resizeListener = 0;

    ~Runtime();
    const DrawList& build();
    void drawFrame();
};

Runtime* g_runtime = nullptr;
Renderer* g_renderer = nullptr;
bool g_warnedSize = false;

Runtime::~Runtime() {
    screen().unsubscribeResize(resizeListener);
    // A later install in another engine may have replaced the pointer; the older Runtime must not
    // clear it.
    if (g_runtime == this) g_runtime = nullptr;
}

const DrawList& Runtime::build() {
    // The order matters: layouts depend on the canvas rectangles, and gathering and drawing need
    // both settled.
    refreshCanvases();
    updateLayout();
    const View view = mainView();
    order.gather(view);
    list.clear();
    order.draw(list, view);
    return list;
}

void Runtime::drawFrame() {
    // Built even without a renderer, so frameDrawList() still has this frame's content.
    build();
    Renderer* r = g_renderer;
    if (!r) return;
    if (r->width() != screen().width() || r->height() != screen().height()) {
        // One warning per renderer, not one per frame; setRenderer() rearms it.
        if (!g_warnedSize)
            log::warn("ui: renderer is {}x{} but the screen is {}x{}; the frame is drawn for the screen", r->width(),
                      r->height(), screen().width(), screen().height());
        g_warnedSize = true;
    }
    r->draw(list);
}

// Used when nothing is installed.
DrawList& spareList() {
    static DrawList l;
    return l;
}

}  // namespace

void install(Engine& engine) {
    if (engine.hasSystem("ui.events")) {
        log::warn("ui: already installed in this engine");
        return;
    }
    // The input's frame start has to be added before the pointer events below, which read that
    // frame's input.
    if (!engine.hasSystem("input")) {
        log::info("ui: no input system yet; adding the input's frame start first");
        engine.addSystem(Phase::Input, "input", [] { input().beginFrame(); });
    }
    // Captured by both system lambdas, which keep it alive after this function returns.
    auto runtime = std::make_shared<Runtime>();
    g_runtime = runtime.get();
    runtime->resizeListener = screen().subscribeResize([](int, int) {
        refreshCanvases();
        markLayoutDirty();
    });
    engine.addSystem(Phase::Input, "ui.events", [runtime] {
        // Canvases are refreshed first so that pointer hits are tested against the current screen
        // size.
        refreshCanvases();
        runtime->events.process();
    });
    engine.addSystem(Phase::Render, "ui.draw", [runtime] { runtime->drawFrame(); });
    markLayoutDirty();
}

bool installed() { return g_runtime != nullptr; }

void setRenderer(Renderer* r) {
    g_renderer = r;
    g_warnedSize = false;
}

Renderer* renderer() { return g_renderer; }

EventSystem* eventSystem() { return g_runtime ? &g_runtime->events : nullptr; }

std::vector<RaycastHit> raycastAll(Vec2 screenPoint) {
    if (g_runtime) return g_runtime->events.raycastAll(screenPoint);
    EventSystem local;
    return local.raycastAll(screenPoint);
}

GameObject* objectUnderPointer() { return g_runtime ? g_runtime->events.hovered() : nullptr; }

const DrawList& frameDrawList() { return g_runtime ? g_runtime->list : spareList(); }

const DrawList& buildDrawList() {
    // The reference is to the Runtime's own list, which the next build clears and refills.
    if (g_runtime) return g_runtime->build();
    log::warn("ui: draw list asked for before install");
    spareList().clear();
    return spareList();
}

void refreshCanvases() {
    for (Canvas* c : Canvas::enabledCanvases()) c->refreshRootRectangle();
}

}  // namespace fl::ui
