#pragma once
// The build's ad set-up: which back-end and brand, whether adverts are on,
// and the object that carries the ad manager in the first scene.
#include "ads/manager/ADType.h"

namespace fl {

struct AdBuild {
    ADType backend = ADType::Google;
    CompanyType brand = CompanyType::Tovamo;
    bool enabled = true;

    static AdBuild& current();
    // Adds the ad manager's object to the scene being built (the first
    // scene); nothing when adverts are off. The manager keeps itself across
    // scene changes, and a second one (the first scene entered again)
    // removes itself.
    static void BuildManager();
};

}  // namespace fl
