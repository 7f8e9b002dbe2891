#pragma once
// What an object asks of a layout along an axis (0: width, 1: height): its
// LayoutElement's values where set, else what its layout group or graphic
// (a text's size, a sprite's pixel size) wants, else 0.
#include <cstdint>
#include <vector>

namespace fl {
class GameObject;
}

namespace fl::ui {

float minSize(const GameObject& object, int axis);
float preferredSize(const GameObject& object, int axis);
float flexibleSize(const GameObject& object, int axis);
// Whether the object takes part in its parent's layout (active, a UI
// rectangle, not ignoring layout).
bool takesPartInLayout(const GameObject& object);
// The numbers that the object's wishes depend on (for layout signatures).
void appendLayoutInputs(GameObject& object, std::vector<std::uint64_t>& out);

}  // namespace fl::ui
