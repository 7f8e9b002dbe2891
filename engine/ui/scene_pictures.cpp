#include "engine/ui/scene_pictures.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/memory.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/ui.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <sstream>
#include <utility>

namespace fl::ui {
namespace {

std::map<std::string, std::vector<SpriteRequest>>& known() {
    static std::map<std::string, std::vector<SpriteRequest>> k;
    return k;
}

// "<folder>/scenes/<hash of the name>.txt": a first line "scene NAME", then
// one sprite a line, "SCALE PATH".
std::string listFile(const std::string& scene) {
    const PictureCache cache = pictureCache();
    if (!cache.enabled()) return {};
    std::span<const std::uint8_t> name(reinterpret_cast<const std::uint8_t*>(scene.data()), scene.size());
    return (std::filesystem::path(cache.folder()) / "scenes" / fmt::format("{:016x}.txt", hashBytes(name))).string();
}

std::string written(const std::string& scene, const std::vector<SpriteRequest>& sprites) {
    std::string text = "scene " + scene + "\n";
    for (const SpriteRequest& s : sprites) text += fmt::format("{} {}\n", s.scale, s.path);
    return text;
}

std::vector<SpriteRequest> readList(const std::string& scene) {
    const std::string file = listFile(scene);
    if (file.empty() || !files::exists(file)) return {};
    auto text = files::readText(file);
    std::istringstream in(text ? *text : std::string());
    std::string line;
    if (!std::getline(in, line) || line != "scene " + scene) {
        log::warn("scene pictures: {} is not the list of \"{}\"; it is ignored", file, scene);
        return {};
    }
    std::vector<SpriteRequest> out;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        float scale = 0;
        auto r = std::from_chars(line.data(), line.data() + std::min(space, line.size()), scale);
        if (space == std::string::npos || r.ec != std::errc() || !(scale > 0.0f) || space + 1 >= line.size()) {
            log::warn("scene pictures: {} is damaged; it is ignored", file);
            return {};
        }
        out.push_back({line.substr(space + 1), scale});
    }
    return out;
}

void remember(const std::string& scene, std::vector<SpriteRequest> sprites) {
    auto& k = known();
    auto it = k.find(scene);
    if (it != k.end() && it->second == sprites) return;
    if (it == k.end() && readList(scene) == sprites) {
        k[scene] = std::move(sprites);
        return;
    }
    const std::string file = listFile(scene);
    if (!file.empty() && files::makeFolders(std::filesystem::path(file).parent_path().string()))
        files::writeText(file, written(scene, sprites));
    k[scene] = std::move(sprites);
}

// Set when a scene has been built: the next frame releases the pictures of
// the scene it replaced.
bool& releasePending() {
    static bool pending = false;
    return pending;
}

}  // namespace

std::vector<SpriteRequest> scenePictures(const std::string& scene) {
    auto& k = known();
    if (auto it = k.find(scene); it != k.end()) return it->second;
    return readList(scene);
}

void forgetScenePictures() { known().clear(); }

void installScenePictures(Engine& engine) {
    Engine::SceneWatch watch;
    watch.loadStarted = [](const std::string& scene) { prefetchSprites(scenePictures(scene)); };
    watch.buildStarted = [](const std::string& scene) {
        // The scene left is freed by now: the pictures only it showed go
        // before the new scene makes its own (those read ahead for it stay),
        // so that a change of scene never holds both scenes' pictures.
        const std::size_t released = releaseUnusedSprites(scenePictures(scene));
        if (Renderer* r = renderer()) r->releaseUnused();
        returnFreedMemoryToTheSystem();
        if (released) log::debug("scene pictures: {} pictures of the scene left were released", released);
        beginSpriteRecording();
    };
    watch.buildEnded = [](const std::string& scene) {
        remember(scene, endSpriteRecording());
        releasePending() = true;
    };
    engine.watchScenes(std::move(watch));
    engine.addSystem(Phase::EndOfFrame, "scene pictures", [] {
        // The frame after a scene was built the scene before it has been
        // freed: the pictures only it showed leave the sprite cache.
        if (std::exchange(releasePending(), false)) {
            const std::size_t released = releaseUnusedSprites();
            if (released) log::debug("scene pictures: {} pictures no scene shows were released", released);
        }
        if (prefetchesPending() == 0) return;
        Renderer* r = renderer();
        for (const auto& picture : collectPrefetchedSprites())
            if (r) r->prepare(picture);
    });
}

}  // namespace fl::ui
