/*
 * Keeps the registered ad manager as a bare pointer, null until one is set.
 */
#include "shell/loader/SceneLoadAds.h"

namespace fl {
namespace {
SceneLoadAds* g_current = nullptr;
}

SceneLoadAds* SceneLoadAds::current() { return g_current; }
void SceneLoadAds::setCurrent(SceneLoadAds* ads) { g_current = ads; }

}  // namespace fl
