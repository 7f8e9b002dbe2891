#pragma once
// Keeps exactly one copy of an object that must live for the whole run (the
// audio manager, the run manager, ...). The first object that wakes with a
// given key is kept across scene changes; every later one with the same key
// (for example the copy in a scene that is entered again) destroys itself as
// it wakes, so none of its other components ever starts.
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace fl {

class DontDestoryGO : public Component {
    FL_COMPONENT(DontDestoryGO, Component)

    // The identity of the kept object; the object's name when left empty.
    std::string keyName;

    // Every key taken so far in this run. A key stays taken after its object
    // is destroyed: the list never shrinks.
    static inline std::vector<std::string> keyNameList;

    void awake() override;
};

}  // namespace fl
