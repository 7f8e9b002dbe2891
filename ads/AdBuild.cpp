#include "ads/AdBuild.h"

#include "ads/manager/MyADManager.h"
#include "ui/helpers/UiBuild.h"

namespace fl {

AdBuild& AdBuild::current() {
    static AdBuild b;
    return b;
}

void AdBuild::BuildManager() {
    const AdBuild& b = current();
    if (!b.enabled) return;
    // A root canvas of its own: the banner's height is read in its UI units.
    GameObject* root = build::rootCanvas("MyADManager", -100);
    auto* m = root->addComponent<MyADManager>();
    m->aDType = b.backend;
    m->companyType = b.brand;
}

}  // namespace fl
