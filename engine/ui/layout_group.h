#pragma once
// Layout groups place their children (the active UI children that do not
// ignore layout) inside their rectangle, less the padding.
//
// Vertical and horizontal groups put the children in a column or a row with
// spacing between them. With childControlWidth / childControlHeight the group
// also sizes them: between their min and preferred sizes as the room allows,
// any room left shared by their flexible sizes (childForceExpand counts every
// child as flexible). Otherwise the children keep their own size. Children
// sit in the group by childAlignment.
#include "engine/ui/alignment.h"
#include "engine/ui/layout_controller.h"

#include <vector>

namespace fl {
class GameObject;
}

namespace fl::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public LayoutController {
    FL_COMPONENT(LayoutGroup, LayoutController)

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // What the group asks of its own parent along an axis.
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual Totals totals(int axis) const = 0;

    void appendSignature(std::vector<std::uint64_t>& out) override;

protected:
    // The children taking part, in sibling order.
    std::vector<GameObject*> layoutChildren() const;
    // Where content of `required` size (padding excluded) starts along an
    // axis, by the alignment: from the left, or from the top.
    float startOffset(int axis, float required) const;
    // 0 .. 1 along an axis: left to right, top to bottom.
    float alignmentOnAxis(int axis) const;
    // Places a child along an axis, `pos` from the left or top edge; a size
    // below 0 keeps the child's own size.
    static void setChildAlongAxis(GameObject& child, int axis, float pos, float size = -1);
    virtual void appendSettings(std::vector<std::uint64_t>& out) const = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    FL_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)

    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    Totals totals(int axis) const override;
    void setLayoutHorizontal() override { setChildrenAlongAxis(0); }
    void setLayoutVertical() override { setChildrenAlongAxis(1); }

protected:
    virtual bool isVertical() const = 0;
    void appendSettings(std::vector<std::uint64_t>& out) const override;

private:
    void childSizes(const GameObject& child, int axis, float& min, float& preferred, float& flexible) const;
    void setChildrenAlongAxis(int axis);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    FL_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

protected:
    bool isVertical() const override { return true; }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    FL_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

protected:
    bool isVertical() const override { return false; }
};

}  // namespace fl::ui
