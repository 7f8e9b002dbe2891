/*
 * Keeps a row of pictures in step with how much a container holds. A change of the count runs
 * through UpdateDisplay, which asks DisplayAlpha for the opacity of each picture and then fades to
 * it or sets it at once. Start-up uses the immediate form, so the pictures match the stored count
 * from the beginning.
 */
#include "interaction/carry/ItemInventory.h"

#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas_group.h"
#include "ui/helpers/MyUGUI.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(ItemInventory) {
    t.op("AddItem", &ItemInventory::AddItem);
    t.op("RemoveItem", &ItemInventory::RemoveItem);
    t.op("UpdateDisplayTest", &ItemInventory::UpdateDisplayTest);
}

void ItemInventory::start() {
    for (const Handle<GameObject>& d : displayArray)
        if (GameObject* o = d.get()) MyUGUI::Group(o);
    UpdateDisplay(0);
}

float ItemInventory::DisplayAlpha(int i) const {
    const int n = static_cast<int>(displayArray.size());
    if (n == 0 || i < 0 || i >= n) return 0;
    // A container of no capacity reads as full once it holds anything.
    const float f = itemCountMax > 0 ? static_cast<float>(itemCount) / static_cast<float>(itemCountMax)
                                     : (itemCount > 0 ? 1.0f : 0.0f);
    // With 4 pictures and 3 of 10 units, f is 0.3 and band 0.25: picture 0 gets 1, picture 1 gets
    // (0.3 - 0.25) / 0.25 = 0.2, the others 0.
    const float band = 1.0f / static_cast<float>(n);
    const float low = static_cast<float>(i) * band;
    if (f < low) return 0;
    if (f >= low + band) return 1;
    return std::clamp((f - low) / band, 0.0f, 1.0f);
}

void ItemInventory::UpdateDisplay(float time) {
    for (int i = 0; i < static_cast<int>(displayArray.size()); ++i) {
        GameObject* o = displayArray[static_cast<size_t>(i)].get();
        if (!o) continue;
        tween::kill(MyUGUI::Group(o));
        const float alpha = DisplayAlpha(i);
        if (time > 0)
            MyUGUI::Fade(o, alpha, time);
        else
            MyUGUI::FadeImmediate(o, alpha);
    }
}

void ItemInventory::AddItem() {
    ++itemCount;
    UpdateDisplay(0.5f);
    // Raised on every add that ends at or above the maximum, not just on the one that reaches it.
    if (IsFull()) fullEvent.invoke();
}

void ItemInventory::RemoveItem() {
    --itemCount;
    UpdateDisplay(0.5f);
}

void ItemInventory::remapAfterClone(const CloneMap& map) {
    for (auto& d : displayArray) d = map.remap(d);
}

}  // namespace fl
