/*
 * Both lookups hand over to the same fuzzy search; a single name is wrapped in a one-entry list,
 * so the two follow the same matching rules.
 */
#include "interaction/info/TransformSelecter.h"

#include "ui/helpers/MethodExtensionForTransform.h"

namespace fl {

Transform* TransformSelecter::FindChild(Transform* parent, const std::string& name) {
    return MethodExtensionForTransform::FindFuzzy(parent, {name});
}

Transform* TransformSelecter::FindWithExpand(Transform* parent, const std::vector<std::string>& expandNames) {
    return MethodExtensionForTransform::FindFuzzy(parent, expandNames);
}

}  // namespace fl
