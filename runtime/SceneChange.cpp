/*
 * Holds one replaceable callback and forwards scene requests to it.
 */
#include "runtime/SceneChange.h"

#include "engine/core/log.h"

#include <utility>

namespace fl::scene_change {
namespace {
// Built on first use, so a loader can register during static initialisation of another source
// file.
Loader& registered() {
    static Loader loader;
    return loader;
}
}  // namespace

void setLoader(Loader loader) { registered() = std::move(loader); }

void load(const std::string& sceneName) {
    if (const Loader& loader = registered()) {
        loader(sceneName);
        return;
    }
    log::error("scene change to \"{}\": no scene loader is registered", sceneName);
}

}  // namespace fl::scene_change
