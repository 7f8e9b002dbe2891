/*
 * Turns the pointer state of each frame into enter, exit, down, up, click and drag calls on UI
 * objects. Each pass lays out the UI, gathers the draw order and takes the top-most graphic as the
 * hit; handlers are then looked up from that object towards the root. A press fixes its down,
 * click and drag targets, and later frames act on those rather than on whatever is under the
 * pointer now. Targets are kept as handles because handlers may destroy objects between calls.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/ui/layout_rebuild.h"

#include <algorithm>
#include <exception>

namespace fl::ui {
namespace {

bool hears(const Component& c) { return c.alive() && c.isActiveAndEnabled(); }

// The nearest object, from `from` upwards, with an enabled component implementing H.
template <typename H>
GameObject* findHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (hears(*c) && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

// The nearest object that takes drags (begins them, or follows them).
GameObject* findDragTarget(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (hears(*c) && (dynamic_cast<BeginDragHandler*>(c.get()) || dynamic_cast<DragHandler*>(c.get()))) return o;
    return nullptr;
}

template <typename H, typename Call>
void execute(GameObject* target, const char* event, Call&& call) {
    // Does nothing without a living target, so callers can pass the result of a failed lookup or
    // an expired handle directly.
    if (!target || !target->alive()) return;
    // A handler may add or remove components: go through a copy.
    std::vector<Handle<Component>> listeners;
    for (const auto& c : target->components())
        if (hears(*c) && dynamic_cast<H*>(c.get())) listeners.emplace_back(c.get());
    for (const Handle<Component>& h : listeners) {
        Component* c = h.get();
        // Checked again just before the call, since an earlier listener may have destroyed or
        // disabled this one.
        if (!c || !hears(*c)) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            // A failing handler is logged and the loop goes on, so the remaining listeners still
            // hear the event and the caller's press state still advances.
            log::error("{} on \"{}\" ({}) failed: {}", event, target->name(), c->typeName(), e.what());
        } catch (...) {
            log::error("{} on \"{}\" ({}) failed", event, target->name(), c->typeName());
        }
    }
}

// The id of the pointer that went down this frame: the first touch that began.
std::int64_t pressedPointerId(const Input& in) {
    for (const Touch& t : in.touches())
        if (t.beganThisFrame) return t.id;
    return Input::kMouseTouchId;
}

}  // namespace

void EventSystem::raycastAll(Vec2 screen, std::vector<RaycastHit>& out) {
    // Layout must come before the gather, because clip rectangles and hit tests read the
    // rectangles it sets.
    updateLayout();
    const View view = mainView();
    m_order.gather(view);
    m_order.raycast(screen, view, out);
}

std::vector<RaycastHit> EventSystem::raycastAll(Vec2 screen) {
    std::vector<RaycastHit> out;
    raycastAll(screen, out);
    return out;
}

// Drops the press, drag and hover state without sending up, end-drag or exit events. The next
// frame's delta is zero because the last position is forgotten too.
void EventSystem::reset() {
    m_data = PointerEventData{};
    m_clickTarget.reset();
    m_hoverChain.clear();
    m_pressActive = false;
    m_hasLast = false;
}

void EventSystem::process() {
    if (!enabled) return;
    const Input& in = input();
    const bool pressed = in.pointerPressedThisFrame();
    const bool released = in.pointerReleasedThisFrame();
    const bool held = in.pointerHeld();
    const Vec2 pos = in.pointerPosition();
    if (pressed) {
        m_data.pointerId = pressedPointerId(in);
        // Holds until the next press or mouse movement changes it, so after a touch the idle
        // frames do not hover at the old position.
        m_mouse = m_data.pointerId == Input::kMouseTouchId;
    } else if (!held && !released && in.touchCount() == 0 && !(in.mousePosition() == m_lastMouse)) {
        m_mouse = true;  // a mouse moving with no button down hovers
    }
    m_lastMouse = in.mousePosition();
    m_data.delta = m_hasLast ? pos - m_last : Vec2{};
    m_data.position = pos;
    m_last = pos;
    m_hasLast = true;

    // An unfinished press counts as busy even when nothing is held, so its drag target is still
    // served. Otherwise an idle touch screen skips the layout and raycast below.
    const bool busy = pressed || released || held || m_pressActive;
    if (!busy && !m_mouse) return;
    raycastAll(pos, m_hits);
    GameObject* hit = m_hits.empty() ? nullptr : m_hits.front().gameObject.get();

    if (pressed) {
        if (m_pressActive) release(hit);  // a release we never saw
        // Hover goes first, so enter handlers run before pointer down on the same object.
        hover(hit);
        press(hit);
    } else if (m_pressActive) {
        hover(hit);
        moveWhilePressed();
    } else if (m_mouse) {
        hover(hit);
    }
    // Not an alternative to the branches above: a press and release within one frame run both
    // press and release, and can still make a click.
    if (released && m_pressActive) {
        release(hit);
        if (!m_mouse) hover(nullptr);  // a lifted finger is nowhere
    }
}

void EventSystem::press(GameObject* hit) {
    m_pressActive = true;
    m_data.pressPosition = m_data.position;
    m_data.rawPointerPress = hit;
    m_data.dragging = false;
    m_data.eligibleForClick = true;
    m_data.useDragThreshold = true;
    GameObject* down = findHandler<PointerDownHandler>(hit);
    m_clickTarget = findHandler<PointerClickHandler>(hit);
    // Without a down handler the click target stands in, so it can still receive pointer up.
    m_data.pointerPress = down ? down : m_clickTarget.get();
    m_data.pointerDrag = findDragTarget(hit);
    execute<PointerDownHandler>(down, "pointer down", [&](PointerDownHandler& h) { h.onPointerDown(m_data); });
    execute<InitializePotentialDragHandler>(m_data.pointerDrag.get(), "drag start",
                                            [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(m_data); });
}

void EventSystem::moveWhilePressed() {
    GameObject* drag = m_data.pointerDrag.get();
    if (!drag) return;
    if (!m_data.dragging) {
        const float moved = Vec2::distance(m_data.position, m_data.pressPosition);
        // The comparison is strict: with a threshold of 10, a move of exactly 10 pixels does not
        // start a drag. A handler told of the potential drag can turn the threshold off, and then
        // any movement does.
        const bool begin = m_data.useDragThreshold ? moved > dragThreshold : moved > 0.0f;
        if (!begin) return;
        m_data.dragging = true;
        m_data.eligibleForClick = false;  // a drag is never a click
        // The pressed object gets its pointer up as soon as another object takes the drag, and is
        // then forgotten so that release does not send a second one. When both are the same
        // object, up waits for the release.
        if (GameObject* press = m_data.pointerPress.get(); press && press != drag) {
            execute<PointerUpHandler>(press, "pointer up", [&](PointerUpHandler& h) { h.onPointerUp(m_data); });
            m_data.pointerPress.reset();
        }
        execute<BeginDragHandler>(drag, "begin drag", [&](BeginDragHandler& h) { h.onBeginDrag(m_data); });
    }
    // Also runs in the frame that began the drag, so that frame's movement is not lost. The target
    // is fetched again because a begin-drag handler may have destroyed it.
    if (m_data.dragging && !(m_data.delta == Vec2{}))
        execute<DragHandler>(m_data.pointerDrag.get(), "drag", [&](DragHandler& h) { h.onDrag(m_data); });
}

// Sends up, then click, then end drag, and clears the press state only afterwards, so all three
// handlers can still read it.
void EventSystem::release(GameObject* hit) {
    execute<PointerUpHandler>(m_data.pointerPress.get(), "pointer up", [&](PointerUpHandler& h) { h.onPointerUp(m_data); });
    GameObject* clickHere = findHandler<PointerClickHandler>(hit);
    GameObject* clickTarget = m_clickTarget.get();
    // Compares the objects that handle the click, not the graphics hit: pressing a button's icon
    // and releasing over its label still clicks when both lead up to the same button.
    if (m_data.eligibleForClick && clickTarget && clickHere == clickTarget)
        execute<PointerClickHandler>(clickTarget, "click", [&](PointerClickHandler& h) { h.onPointerClick(m_data); });
    if (m_data.dragging)
        execute<EndDragHandler>(m_data.pointerDrag.get(), "end drag", [&](EndDragHandler& h) { h.onEndDrag(m_data); });
    m_data.pointerPress.reset();
    m_data.rawPointerPress.reset();
    m_data.pointerDrag.reset();
    m_data.dragging = false;
    m_data.eligibleForClick = false;
    m_clickTarget.reset();
    m_pressActive = false;
}

void EventSystem::hover(GameObject* hit) {
    // With no hit, an empty pointerEnter is not enough to stop: the hovered object may have been
    // destroyed while its ancestors still wait for their exit.
    if (hit == m_data.pointerEnter.get() && (hit || m_hoverChain.empty())) return;
    // The new chain: the graphic and its ancestors.
    m_scratchChain.clear();
    for (GameObject* o = hit; o; o = o->parent()) m_scratchChain.emplace_back(o);
    auto inChain = [](const std::vector<Handle<GameObject>>& chain, const Handle<GameObject>& h) {
        return std::find(chain.begin(), chain.end(), h) != chain.end();
    };
    m_data.pointerEnter = hit;
    // Those left behind hear exit, deepest first; those newly under it hear enter.
    const std::vector<Handle<GameObject>> old = m_hoverChain;
    // Moving between two buttons in one panel sends exit to the first and enter to the second; the
    // panel is in both chains and hears nothing.
    for (const Handle<GameObject>& h : old)
        if (!inChain(m_scratchChain, h))
            execute<PointerExitHandler>(h.get(), "pointer exit", [&](PointerExitHandler& x) { x.onPointerExit(m_data); });
    for (const Handle<GameObject>& h : m_scratchChain)
        if (!inChain(old, h))
            execute<PointerEnterHandler>(h.get(), "pointer enter", [&](PointerEnterHandler& x) { x.onPointerEnter(m_data); });
    // Swapping keeps both buffers for reuse; the scratch chain is cleared at the next change.
    m_hoverChain.swap(m_scratchChain);
}

}  // namespace fl::ui
