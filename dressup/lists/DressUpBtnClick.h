#pragma once
// The category and item buttons of the dress-up controller. Each button
// carries a DressUpDataItem; a click hands it to the controller: a category
// button opens its type, an item button chooses its item (the item named
// "clear", in any case, empties the type) and moves the selection glow
// behind itself.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class DressUpSystemCreate2;

class DressUpClass1BtnClick : public Component {
    FL_COMPONENT(DressUpClass1BtnClick, Component)

    Handle<DressUpSystemCreate2> modelManager;

    void Click();
    void start() override;
};

class DressUpClass2BtnClick : public Component {
    FL_COMPONENT(DressUpClass2BtnClick, Component)

    Handle<DressUpSystemCreate2> modelManager;

    void Click();
    void start() override;
};

}  // namespace fl
