#pragma once
// The cells of the typed lists and the plain typed buttons.
//
// A category cell shows its category's picture and, tapped, sparkles and
// tells the listeners "ChangeType". An item cell shows its item's picture,
// glows while it is the selected one and, tapped, tells "ChangeItem" with
// the click sound. Pictures are sprite paths from the catalogue; a cell's
// picture lives under its child "slot" and is rebuilt whenever the cell is
// given another entry.
#include "dressup/data/DressData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>
#include <string>

#include "engine/ui/image.h"

namespace fl {

class GameObject;

// Rebuilds the picture under `cell`'s "slot" child (made when missing):
// the old one goes at once, the new one is the sprite at `spritePath`
// (nothing for an empty path). Returns the new picture.
GameObject* RebuildIcon(GameObject& cell, const std::string& spritePath);

class Class1GridAdapterItem : public Component {
    FL_COMPONENT(Class1GridAdapterItem, Component)

    Handle<ui::Image> iconImg;
    DressClass1 data;
    Handle<GameObject> iconEntity;
    std::string effectPrefab;  // a particle template path

    void SetData(const DressClass1& entry);
    void BtnClick();
    void start() override;
    void remapAfterClone(const CloneMap& map) override;
};

class Class2GridAdapterItem : public Component {
    FL_COMPONENT(Class2GridAdapterItem, Component)

    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;
    float marginX = 0;
    float marginY = 0;
    Handle<GameObject> iconEntity;
    Handle<GameObject> selectedLightGO;
    std::string effectPrefab;

    void SetData(const DressDataItem& newItem);
    // Also: the glow when selected, and `call` as the only answer to a tap.
    void SetData(const DressDataItem& newItem, bool isSelected, std::function<void()> call);
    void BtnClick();
    void UpdateBtnSize();
    void start() override;
    void remapAfterClone(const CloneMap& map) override;

private:
    std::function<void()> m_call;
};

class Class1Btn : public Component {
    FL_COMPONENT(Class1Btn, Component)

    Handle<ui::Image> iconImg;
    DressClass1 data;

    void BtnClick();
    void start() override;
    void remapAfterClone(const CloneMap& map) override { iconImg = map.remap(iconImg); }
};

class Class2Btn : public Component {
    FL_COMPONENT(Class2Btn, Component)

    Handle<ui::Image> iconImg;
    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;

    void SetData(const DressDataItem& item);
    void BtnClick();
    void start() override;
    void remapAfterClone(const CloneMap& map) override { iconImg = map.remap(iconImg); }
};

}  // namespace fl
