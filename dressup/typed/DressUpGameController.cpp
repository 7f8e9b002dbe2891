/*
 * Runs the timed opening of the dress-up screen. With a category list, Play shows it, the sweep
 * follows after 1 second and the default category 2 seconds later, at about 3 seconds. Without
 * one, a single category button is pressed after 1 second. The steps ask noTypeYet first, so a
 * category the child has already opened is not replaced.
 */
#include "dressup/typed/DressUpGameController.h"

#include "dressup/lists/DressClassManagers.h"
#include "dressup/lists/GridAdapterItems.h"
#include "dressup/typed/ModelScaleController.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl {

FL_REGISTER_COMPONENT(DressUpGameController) {
    t.op("Play", &DressUpGameController::Play);
    t.op("ShowAllClass1", &DressUpGameController::ShowAllClass1);
    t.op("ShowDefaultClass2", &DressUpGameController::ShowDefaultClass2);
    t.op("ShowDefaultClass2_2", &DressUpGameController::ShowDefaultClass2_2);
}

namespace {

template <typename T>
void findBelow(const GameObject& root, Handle<T>& h) {
    // A handle set in the scene is kept; the search fills only empty ones.
    if (!h) h = Handle<T>(root.getComponentInChildren<T>(true));
}

}  // namespace

void DressUpGameController::start() {
    findBelow(gameObject(), dressClass1Manager);
    findBelow(gameObject(), class1Btn);
    findBelow(gameObject(), dressClass2Manager);
    findBelow(gameObject(), modelScaleController);
    if (ui::Button* b = BGSpaceBtn.get())
        b->onClick.addListener([self = Handle<DressUpGameController>(this)] {
            if (self && self->dressClass2Manager) self->dressClass2Manager->Hide();
        });
}

// A missing item list also counts as no type chosen, so the default steps still run.
bool DressUpGameController::noTypeYet() const {
    const DressClass2Manager* items = dressClass2Manager.get();
    return !items || items->dressType == DressType::Error;
}

void DressUpGameController::Play() {
    if (DressClass1Manager* categories = dressClass1Manager.get()) {
        if (auto* panel = categories->gameObject().getComponent<ViewItemDisplay>()) panel->Show(true);
        invoke("ShowAllClass1", 1.0f);
    } else {
        invoke("ShowDefaultClass2_2", 1.0f);
    }
}

void DressUpGameController::ShowAllClass1() {
    if (!noTypeYet()) return;
    if (DressClass1Manager* categories = dressClass1Manager.get()) categories->ShowAllItem();
    invoke("ShowDefaultClass2", 2.0f);
}

void DressUpGameController::ShowDefaultClass2() {
    // Asked again because the child may have picked a category during the 2 seconds of the sweep.
    // The next-step button is shown either way.
    if (noTypeYet())
        if (DressClass1Manager* categories = dressClass1Manager.get()) categories->SelectDefaultType();
    if (ViewItemDisplay* next = nextStepBtn.get()) next->Show(true);
}

void DressUpGameController::ShowDefaultClass2_2() {
    if (noTypeYet())
        if (Class1Btn* b = class1Btn.get()) b->BtnClick();
    if (ViewItemDisplay* next = nextStepBtn.get()) next->Show(true);
}

}  // namespace fl
