#pragma once
// Opens the typed dress-up in a fixed order: the category list enters and
// sweeps through every category, then the first category opens by itself
// (unless the child has opened one already) and the next-step button
// appears. A tap on the background closes the item list.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fl {

class Class1Btn;
class DressClass1Manager;
class DressClass2Manager;
class ModelScaleController;
class ViewItemDisplay;
namespace ui {
class Button;
}

class DressUpGameController : public Component {
    FL_COMPONENT(DressUpGameController, Component)

    Handle<DressClass1Manager> dressClass1Manager;
    Handle<Class1Btn> class1Btn;
    Handle<DressClass2Manager> dressClass2Manager;
    Handle<ModelScaleController> modelScaleController;
    Handle<ui::Button> BGSpaceBtn;
    Handle<ViewItemDisplay> nextStepBtn;

    void Play();
    void ShowAllClass1();
    void ShowDefaultClass2();
    void ShowDefaultClass2_2();

    void start() override;

private:
    bool noTypeYet() const;
};

}  // namespace fl
