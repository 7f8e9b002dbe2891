/*
 * Keeps a small set of cells alive for the entries in view and moves them along as the
 * ScrollRect's content moves. Refresh is the centre: it works out the visible index range from the
 * scroll offset, returns cells outside it to m_pool, and takes, places and binds a cell for each
 * uncovered entry. Scrolling reaches it through a listener, SetCount through Rebind, which first
 * empties m_live. A cell that stays in view is not bound again by Refresh, so changed data needs
 * Rebind or SetCount.
 */
#include "dressup/lists/RecyclingList.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/control.h"
#include "engine/tween/value.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(RecyclingList) {
    t.op("Refresh", &RecyclingList::Refresh);
    t.op("Rebind", &RecyclingList::Rebind);
}

ui::ScrollRect* RecyclingList::scrollRect() const { return gameObject().getComponent<ui::ScrollRect>(); }

GameObject* RecyclingList::content() const {
    ui::ScrollRect* s = scrollRect();
    return s ? s->content.get() : nullptr;
}

void RecyclingList::awake() {
    if (ui::ScrollRect* s = scrollRect())
        m_moved = s->onContentMoved.addListener([self = Handle<RecyclingList>(this)](Vec2) {
            if (RecyclingList* l = self.get()) l->Refresh();
        });
    if (GameObject* t = cellTemplate.get()) t->setActive(false);
}

float RecyclingList::viewExtent() const {
    ui::ScrollRect* s = scrollRect();
    if (!s) return 0;
    // Without a viewport the list's own rectangle counts as the view.
    const GameObject* view = s->viewport ? s->viewport.get() : &gameObject();
    return vertical ? view->transform().height() : view->transform().width();
}

// The content hangs from the top (vertical) or the left: scrolling on moves
// it up (its y grows) or left (its x shrinks).
float RecyclingList::offset() const {
    const GameObject* c = content();
    if (!c) return 0;
    const Vec2 p = c->transform().anchoredPosition();
    return vertical ? p.y : -p.x;
}

void RecyclingList::sizeContent() {
    GameObject* c = content();
    if (!c) return;
    Transform& t = c->transform();
    // Padding at both ends and gaps only between entries: 3 entries of 200 with spacing 20 and
    // padding 20 give 40 + 600 + 40 = 680.
    const float length = m_count > 0 ? padding * 2 + m_count * cellExtent + (m_count - 1) * spacing : 0;
    if (vertical) {
        t.setAnchors({0, 1}, {1, 1});
        // With the pivot on the starting edge, a change of length leaves the first entry where it
        // is and moves the far end.
        t.setPivot({0.5f, 1});
        t.setSizeDelta({0, length});
    } else {
        t.setAnchors({0, 0}, {0, 1});
        t.setPivot({0, 0.5f});
        t.setSizeDelta({length, 0});
    }
}

void RecyclingList::SetCount(int count) {
    m_count = std::max(0, count);
    // The content gets its new length before Rebind reads its position and lays out cells.
    // Negative counts are taken as zero.
    sizeContent();
    Rebind();
}

void RecyclingList::Rebind() {
    for (const Live& l : m_live)
        if (GameObject* cell = l.cell.get()) {
            // Switched off while pooled; Refresh turns on those it takes again.
            cell->setActive(false);
            m_pool.push_back(l.cell);
        }
    m_live.clear();
    Refresh();
}

GameObject* RecyclingList::takeCell() {
    // Pooled cells may have been destroyed meanwhile; dead handles are dropped until a live one
    // turns up. Only an exhausted pool leads to a new copy.
    while (!m_pool.empty()) {
        Handle<GameObject> h = m_pool.back();
        m_pool.pop_back();
        if (GameObject* cell = h.get()) return cell;
    }
    GameObject* t = cellTemplate.get();
    GameObject* c = content();
    if (!t || !c) return nullptr;
    return Engine::instance().instantiate(t, c);
}

void RecyclingList::place(GameObject* cell, int index) {
    Transform& t = cell->transform();
    // Measured to the middle of the cell, so the template needs a centred pivot. With the default
    // sizes entry 2 lies at 20 + 2 * 220 + 100 = 560.
    const float along = padding + index * (cellExtent + spacing) + cellExtent / 2;
    if (vertical) {
        t.setAnchors({0.5f, 1}, {0.5f, 1});
        t.setAnchoredPosition({0, -along});
    } else {
        t.setAnchors({0, 0.5f}, {0, 0.5f});
        t.setAnchoredPosition({along, 0});
    }
}

void RecyclingList::Refresh() {
    // Must not be zero, as the range below is divided by it.
    const float step = cellExtent + spacing;
    const float from = offset() - padding;
    // With the default sizes, offset 500 and a view of 600, from is 480: first is floor(480 / 220)
    // = 2 and last is floor(1080 / 220) = 4. With no entries last is -1, so every live cell is
    // pooled and the loop below does not run.
    const int first = std::max(0, static_cast<int>(std::floor(from / step)));
    const int last = std::min(m_count - 1, static_cast<int>(std::floor((from + viewExtent()) / step)));
    // Cells that left the view go back to the pool.
    std::erase_if(m_live, [&](const Live& l) {
        GameObject* cell = l.cell.get();
        if (!cell) return true;
        if (l.index >= first && l.index <= last) return false;
        cell->setActive(false);
        m_pool.push_back(l.cell);
        return true;
    });
    for (int i = first; i <= last; ++i) {
        if (cellAt(i)) continue;
        GameObject* cell = takeCell();
        if (!cell) return;
        place(cell, i);
        cell->setActive(true);
        // Recorded before binding, so that cellAt and indexOf already answer for this cell inside
        // bindCell.
        m_live.push_back({i, Handle<GameObject>(cell)});
        if (bindCell) bindCell(cell, i);
    }
}

GameObject* RecyclingList::cellAt(int index) const {
    for (const Live& l : m_live)
        if (l.index == index) return l.cell.get();
    return nullptr;
}

int RecyclingList::indexOf(const GameObject* cell) const {
    for (const Live& l : m_live)
        if (l.cell.get() == cell) return l.index;
    return -1;
}

float RecyclingList::normalizedFor(int index) const {
    const float length = padding * 2 + m_count * cellExtent + (m_count - 1) * spacing;
    const float room = length - viewExtent();
    // Everything fits, so there is nothing to scroll and no division by zero: the answer is the
    // start, 1 for vertical and 0 for horizontal.
    if (room <= 0) return vertical ? 1.0f : 0.0f;
    // Padding is left out, so the entry lands with that much room before it. Ten default entries
    // are 2220 long; with a view of 600, room is 1620 and entry 2 gives 1 - 440 / 1620, about
    // 0.73. Entry 9 would need 1980 and is held at the end.
    const float at = std::clamp(index * (cellExtent + spacing), 0.0f, room);
    return vertical ? 1.0f - at / room : at / room;
}

void RecyclingList::ScrollTo(int index) {
    ui::ScrollRect* s = scrollRect();
    if (!s || m_count == 0) return;
    // A smooth scroll still running would overwrite the new position on its next step.
    tween::kill(this, tween::Channel::Value);
    s->stop();
    if (vertical)
        s->setVerticalNormalizedPosition(normalizedFor(index));
    else
        s->setHorizontalNormalizedPosition(normalizedFor(index));
    // Laid out here, so cellAt can be asked for the entry as soon as this returns.
    Refresh();
}

tween::Tween RecyclingList::SmoothScrollTo(int index, float seconds) {
    ui::ScrollRect* s = scrollRect();
    if (!s || m_count == 0) return {};
    tween::kill(this, tween::Channel::Value);
    s->stop();
    // The tween's callbacks hold the scroll view by handle and check it on each call. The target
    // is worked out once, now; a count that changes during the scroll does not move it.
    Handle<ui::ScrollRect> h(s);
    const bool v = vertical;
    return tween::floatTo(
        this, tween::Channel::Value,
        [h, v] { return h ? (v ? h->verticalNormalizedPosition() : h->horizontalNormalizedPosition()) : 0.0f; },
        [h, v](float x) {
            if (!h) return;
            if (v)
                h->setVerticalNormalizedPosition(x);
            else
                h->setHorizontalNormalizedPosition(x);
        },
        normalizedFor(index), seconds);
}

}  // namespace fl
