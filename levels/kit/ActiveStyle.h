#pragma once
// Which style of a landmark the child chose: the styles are the children of
// a parent, and the chosen one is shown, the others faded out.
#include <string>

namespace fl {
class GameObject;
}

namespace fl::kit {

// The name of the first direct child of `parent` that is active and whose
// fade group is more than half opaque (a child without a fade group counts
// as opaque); "" when there is none or no parent.
std::string ActiveStyleName(GameObject* parent);

}  // namespace fl::kit
