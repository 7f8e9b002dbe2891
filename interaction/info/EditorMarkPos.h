#pragma once
// Markers the scenes were laid out with. They do nothing while the game
// runs; scenes may still carry them.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace fl::ui {
class Text;
}

namespace fl {

// A spot marked while laying out a scene.
class EditorMarkPos : public Component {
    FL_COMPONENT(EditorMarkPos, Component)
};

// A picture marked for editing while laying out a scene.
class TextureEditor : public Component {
    FL_COMPONENT(TextureEditor, Component)
};

// A marker for finding things in a scene while laying it out.
class FindProject : public Component {
    FL_COMPONENT(FindProject, Component)
};

// A text kept at hand while trying things out.
class Test : public Component {
    FL_COMPONENT(Test, Component)

    Handle<ui::Text> text;

    void remapAfterClone(const CloneMap& map) override { text = map.remap(text); }
};

}  // namespace fl
