#pragma once
// Completion checks beside a dress-up controller: they count the child's
// changes of the listed types and, at `changeCount`, reveal the controller's
// finish button. DressUpFinishCheck counts each type once (with
// `oneTypeOneTime`); DressUpFinishCheck2 counts every change.
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace fl {

class DressUpSystemCreate2;

class DressUpFinishCheck : public Component {
    FL_COMPONENT(DressUpFinishCheck, Component)

    int changeCount = 3;
    std::vector<std::string> targetTypeNames;
    bool oneTypeOneTime = true;
    int count = 0;

    void OnChange(const std::string& typeName, const std::string& itemName);
    void start() override;
};

class DressUpFinishCheck2 : public Component {
    FL_COMPONENT(DressUpFinishCheck2, Component)

    int changeCount = 3;
    std::vector<std::string> targetTypeNames;
    int count = 0;

    void OnChange(const std::string& typeName, const std::string& itemName);
    void start() override;
};

// A finish button inside the controller's tree: pressing it finishes; it
// shows its own view at the third change, once.
class DressUpFinishBtn : public Component {
    FL_COMPONENT(DressUpFinishBtn, Component)

    int count = 0;
    bool isShow = false;

    void OnChange(const std::string& typeName, const std::string& itemName);
    void start() override;
};

}  // namespace fl
