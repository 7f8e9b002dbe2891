#pragma once
// The one way a kit asks for another scene. Every change of scene goes
// through the scene loader (fades, loading screen, ad rules), which sits
// above the kits, so it registers itself here when it is linked in; a
// victory view, a button or a level only names the scene it wants.
#include <functional>
#include <string>

namespace fl::scene_change {

using Loader = std::function<void(const std::string& sceneName)>;

// Replaces the registered loader (an empty function unregisters it).
void setLoader(Loader loader);
// Loads `sceneName` through the registered loader. With none registered the
// request is logged and refused: no scene changes behind the loader's back.
void load(const std::string& sceneName);

}  // namespace fl::scene_change
