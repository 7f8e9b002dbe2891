#include "ads/manager/MyADEvent.h"

#include "engine/core/engine.h"
#include "shell/screen/BangScreenView.h"

namespace fl {

void MyADEvent::Trigger(const std::string& eventName) {
    if (!Engine::exists()) return;
    Engine::instance().events().publish(MyADEvent{eventName});
    // The notch bars lay themselves out again under a banner of a new height.
    if (eventName == "UpdateHeight") BangScreenView::BannerHeightChanged();
}

}  // namespace fl
