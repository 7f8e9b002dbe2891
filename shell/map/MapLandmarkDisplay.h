#pragma once
// What the five landmark displays of the map share. A landmark is invisible
// (its canvas group at alpha 0) until the map shows it: at once when the
// player has seen it before, or with a reveal the first time (a fade over
// 1.5 s, a success burst at the landmark, the magic sound and, when the fade
// is done, the small-success sound).
//
// When it starts, each display dresses its landmark with the decorations
// stored for it. A decoration group is an object whose children are the
// alternative items, named as the levels store them: showing an item
// activates the child of that name and deactivates every other child.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace fl {

class MapLandmarkDisplay : public Component {
    FL_COMPONENT(MapLandmarkDisplay, Component)

    static constexpr float kRevealSeconds = 1.5f;
    static constexpr const char* kRevealSound = "光魔法";

    void start() override;

    // The animated reveal.
    void Show();
    // Fully visible at once.
    void ShowImmediate();

    // Dresses the landmark from the stored choices.
    virtual void ShowDecorations() = 0;

    // In `group`, the child named `item` active and every other child
    // inactive (all of them when none has that name).
    static void ShowItem(GameObject* group, const std::string& item);

protected:
    // The objects that fade in together: the landmark itself, and more for
    // landmarks drawn in several layers.
    virtual std::vector<GameObject*> layers();
    // ShowItem for each group, saying when one is missing from the scene.
    void showInGroups(std::initializer_list<GameObject*> groups, const std::string& item) const;
    void showInGroups(const std::vector<Handle<GameObject>>& groups, const std::string& item) const;
};

}  // namespace fl
