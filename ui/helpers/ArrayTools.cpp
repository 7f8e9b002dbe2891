/*
 * Destroys listed objects from last to first, skipping nulls, and reduces a text comparison to -1,
 * 0 or 1.
 */
#include "ui/helpers/ArrayTools.h"

namespace fl {

void ArrayTools::DestoryAllItems(const std::vector<GameObject*>& gos) {
    for (auto it = gos.rbegin(); it != gos.rend(); ++it)
        if (*it) Engine::instance().destroy(*it);
}

int ArrayTools::compareText(std::string_view a, std::string_view b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace fl
