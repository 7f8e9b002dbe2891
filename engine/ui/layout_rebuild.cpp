/*
 * Decides whether layouts must run again and runs them. A run is due when something has marked
 * layouts dirty or when a controller's fresh signature differs from the one stored after the last
 * run. Controllers are then collected from the tree and every one sets widths before any sets
 * heights. The flag, the pass counter and the reused buffers live in one shared state.
 */
#include "engine/ui/layout_rebuild.h"

#include "engine/core/engine.h"
#include "engine/ui/layout_controller.h"

#include <vector>

namespace fl::ui {
namespace {

struct State {
    // Starts true so that a first update which finds a controller does a layout without comparing
    // signatures.
    bool dirty = true;
    int passes = 0;
    std::vector<std::uint64_t> scratch;
    std::vector<LayoutController*> ordered;
};

State& state() {
    static State s;
    return s;
}

// Controllers in tree order; on one object, those sizing themselves first.
void collectInTreeOrder(std::vector<LayoutController*>& out) {
    out.clear();
    if (!Engine::exists()) return;
    for (GameObject* root : Engine::instance().rootObjects()) {
        root->walk([&](const GameObject& o) {
            if (!o.activeInHierarchy()) return false;
            for (int selfFirst = 1; selfFirst >= 0; --selfFirst)
                for (const auto& c : o.components())
                    if (c->alive() && c->enabled() && c->is<LayoutController>()) {
                        auto* lc = static_cast<LayoutController*>(c.get());
                        if (lc->controlsOwnSize() == (selfFirst == 1)) out.push_back(lc);
                    }
            return true;
        });
    }
}

}  // namespace

void markLayoutDirty() { state().dirty = true; }

int layoutPassCount() { return state().passes; }

bool updateLayout() {
    State& s = state();
    const auto& controllers = LayoutController::enabledControllers();
    if (controllers.empty()) {
        s.dirty = false;
        return false;
    }
    for (LayoutController* c : controllers) {
        // One difference is enough, so the remaining controllers need not be signed.
        if (s.dirty) break;
        s.scratch.clear();
        c->appendSignature(s.scratch);
        if (s.scratch != c->lastSignature) s.dirty = true;
    }
    if (!s.dirty) return false;
    s.dirty = false;
    ++s.passes;
    collectInTreeOrder(s.ordered);
    for (LayoutController* c : s.ordered) c->setLayoutHorizontal();
    for (LayoutController* c : s.ordered) c->setLayoutVertical();
    // Signing waits until the layout is done because rectangle sizes are part of a group's
    // signature; signed earlier, the sizes just set would look like a change at the next update.
    // It covers the whole registry, the same list the check above compares, and not just the
    // controllers found in the tree.
    for (LayoutController* c : controllers) {
        c->lastSignature.clear();
        c->appendSignature(c->lastSignature);
    }
    // Texts looked at for the first time while signing mark layouts dirty;
    // what they ask for is already in this layout.
    s.dirty = false;
    return true;
}

}  // namespace fl::ui
