#pragma once
// The waiting screen shown while a rewarded advert is being fetched: shown
// and hidden at once through the ViewItemDisplay on its object (added when
// missing).
//
//   WaitView::Instance()->Show();  ...  WaitView::Instance()->Hide();
#include "runtime/Singleton.h"

namespace fl {

class ViewItemDisplay;

class WaitView : public Singleton<WaitView> {
    FL_COMPONENT(WaitView, Singleton<WaitView>)

    void Show();
    void Hide();

private:
    ViewItemDisplay* viewDisplay();
};

}  // namespace fl
