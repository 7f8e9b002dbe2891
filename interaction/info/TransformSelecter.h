#pragma once
// Finding a child by the names scenes give it, forgiving case: "Lid" finds
// a child "Lid", else one named "lid". A missing parent finds nothing.
#include "engine/core/transform.h"

#include <string>
#include <vector>

namespace fl {

class TransformSelecter {
public:
    TransformSelecter() = delete;

    // The child of that name (or relative path), else of its lower-case form.
    static Transform* FindChild(Transform* parent, const std::string& name);
    // The first child found, trying the names in order (each as FindChild does).
    static Transform* FindWithExpand(Transform* parent, const std::vector<std::string>& expandNames);
};

}  // namespace fl
