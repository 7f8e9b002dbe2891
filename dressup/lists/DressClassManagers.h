#pragma once
// The category list and the item list of the typed catalogue.
//
// The category list fills its grid from the catalogue a moment after the
// scene starts and can sweep through every category. The item list listens
// for "ChangeType": it shows itself and fills its grid with the items
// offered for that type, in the catalogue's order, then sweeps from the last
// item up to the first so the child sees them all.
#include "dressup/data/DressData.h"
#include "dressup/typed/DressUpEvent.h"
#include "engine/core/object.h"

#include <optional>
#include <string>

namespace fl {

class GameObject;
class List1GridAdapter;
class List2GridAdapter;

class DressClass1Manager : public Component {
    FL_COMPONENT(DressClass1Manager, Component)

    std::optional<DressClass1Data> dressClass1Data;
    Handle<GameObject> btnPrefab;  // a button with a Class1Btn, copied by AddBtn
    Handle<List1GridAdapter> gridAdapter;

    void DisplayInit();
    void ShowAllItem();
    void ToBottomShow();
    void ToTopShow();
    void AddBtn(const DressClass1& item);
    void SelectDefaultType();

    void start() override;
};

class DressClass2Manager : public DressUpManagerBase {
    FL_COMPONENT(DressClass2Manager, DressUpManagerBase)

    static inline Handle<DressClass2Manager> instance;
    static DressClass2Manager* Instance() { return instance.get(); }

    std::optional<DressClass2Data> dressClass2Data;
    std::optional<DressData> dressData;
    Handle<GameObject> btnPrefab;
    Handle<GameObject> Content;
    DressType dressType = DressType::Error;  // the type shown
    bool Horizontal = false;
    bool Vertical = true;
    Handle<List2GridAdapter> gridAdapter;
    bool isShow = false;

    void Display(DressType type);
    void Fun1() { Display(DressType::Other1); }
    void Fun2() { Display(DressType::Other2); }
    void ShowAllItem();
    void ToBottom();
    void ToTopShow();
    void TestShowAllItem();
    void TestToTopShow();
    void Show();
    void Hide();

    void OnDressUpEvent(const DressUpEvent& event) override;
    void awake() override;

private:
    void sweep(float seconds);
    float m_sweepSeconds = 0.8f;
};

}  // namespace fl
