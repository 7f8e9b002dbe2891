#pragma once
// A long list in a scroll view that makes only the cells the child can see:
// as the list scrolls, cells that leave the view are handed to entries that
// come into it and bound afresh. A list of two hundred items keeps a dozen
// cells alive.
//
// It sits on the scroll view (a ScrollRect with a viewport and a content);
// `cellTemplate` is a cell of the scene (kept inactive) that the list copies;
// `bindCell` fills a cell for an entry. Entries run along one axis, the first
// at the top (or the left), each `cellExtent` long with `spacing` between.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

namespace fl {

class GameObject;
namespace ui {
class ScrollRect;
}

class RecyclingList : public Component {
    FL_COMPONENT(RecyclingList, Component)

    Handle<GameObject> cellTemplate;
    bool vertical = true;
    float cellExtent = 200;
    float spacing = 20;
    float padding = 20;
    std::function<void(GameObject* cell, int index)> bindCell;

    // The number of entries; the cells are bound again.
    void SetCount(int count);
    int count() const { return m_count; }
    // Binds every visible cell again (after the data changed).
    void Rebind();
    // Puts entry `index` at the start of the view, at once or over `seconds`.
    void ScrollTo(int index);
    tween::Tween SmoothScrollTo(int index, float seconds);
    // The live cell of an entry, or null when it is out of view.
    GameObject* cellAt(int index) const;
    // The entry a live cell shows, or -1.
    int indexOf(const GameObject* cell) const;
    int liveCells() const { return static_cast<int>(m_live.size()); }

    ui::ScrollRect* scrollRect() const;
    // Lays out the visible cells for the content's place.
    void Refresh();

    void awake() override;

private:
    struct Live {
        int index;
        Handle<GameObject> cell;
    };
    GameObject* content() const;
    float viewExtent() const;
    float offset() const;  // how far the content has scrolled from its start
    float normalizedFor(int index) const;
    GameObject* takeCell();
    void place(GameObject* cell, int index);
    void sizeContent();

    int m_count = 0;
    std::vector<Live> m_live;
    std::vector<Handle<GameObject>> m_pool;
    ListenerId m_moved = 0;
};

}  // namespace fl
