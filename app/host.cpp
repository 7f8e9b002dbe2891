#include "app/host.h"

#include "app/ad_setup.h"
#include "app/consent_setup.h"
#include "app/demo_scenes.h"
#include "app/game_scenes.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer_backend.h"
#include "engine/audio/recorder.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/folders.h"
#include "engine/platform/prefs.h"
#include "engine/platform/quit.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_prefetch.h"
#include "engine/render/sprites.h"
#include "engine/tween/control.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scene_pictures.h"
#include "engine/ui/ui.h"
#include "localization/AppLanguage.h"
#include "publisher/web/PublisherWeb.h"
#include "shell/loader/MySceneLoader.h"
#include "ui/helpers/ArrayTools.h"

#include <SDL.h>

#include <filesystem>

namespace fl::app {
namespace {

// --fresh: the game's store goes, everything else in the folder stays.
void startWithoutProgress(const std::string& folder) {
    std::vector<std::string> deleted = Prefs::deleteFiles(folder);
    if (deleted.empty()) {
        log::info("--fresh: no stored progress in {}; nothing removed", folder);
        return;
    }
    std::string names;
    for (const auto& d : deleted) names += (names.empty() ? "" : ", ") + d;
    log::info("--fresh: removed the stored progress: {}", names);
}

}  // namespace

Host::Host(const Options& options) : m_options(options) {
    MyAppLanguage::SetSystemLanguage(m_options.lang);
    if (const std::string url = extraOption(m_options, "publisher"); !url.empty())
        publisher::setServiceHosts({url, url});
    if (!m_options.assets.empty()) {
        auto folders = assets::searchFolders();
        folders.insert(folders.begin(), m_options.assets);
        assets::setSearchFolders(folders);
    }
    if (!m_options.dataDir.empty())
        setDataFolders(m_options.dataDir, (std::filesystem::path(m_options.dataDir) / "cache").string());
    if (m_options.fresh) startWithoutProgress(persistentDataPath());
    prefs().reopen(persistentDataPath());
    setPictureCacheFolder(m_options.pictureCache.empty()
                              ? (std::filesystem::path(temporaryCachePath()) / "pictures").string()
                              : m_options.pictureCache);
    screen().setSize(m_options.width, m_options.height);
    if (m_options.headless) {
        m_renderer = createHeadlessRenderer(m_options.width, m_options.height);
        audio::install(nullptr);  // headless: sounds are recorded, not played
    } else {
        WindowOptions w;
        w.title = "Fairyland Builders";
        w.width = m_options.width;
        w.height = m_options.height;
        m_renderer = createWindowRenderer(w);
        if (!m_renderer) {
            log::error("no window could be opened; running headless");
            m_options.headless = true;
            m_renderer = createHeadlessRenderer(m_options.width, m_options.height);
        }
        audio::install(audio::openMixerBackend());
    }
    startEngine();
}

// The engine and the game on it, from the first scene (or --scene).
void Host::startEngine() {
    m_engine = std::make_unique<Engine>();
    m_engine->addSystem(Phase::Input, "input", [] { input().beginFrame(); });
    ui::install(*m_engine);
    ui::installScenePictures(*m_engine);
    ui::setRenderer(m_renderer.get());
    tween::install(*m_engine);
    // Headless runs repeat exactly: the same picks every time.
    if (m_options.headless) GameRandom::Seed(1);
    m_engine->addSystem(Phase::Late, "audio", [] { audio::engine().update(Time::deltaTime()); });
    setUpAds(m_options, *m_engine);
    setUpConsent(m_options);
    registerGameScenes(*m_engine);
    registerDemoScenes(*m_engine);
    if (!m_options.scene.empty()) {
        if (!m_engine->loadScene(m_options.scene)) m_startFailed = true;
    } else if (m_engine->sceneCount() > 0) {
        m_engine->loadScene(0);
    }
    if (!m_startFailed) startGame(*m_engine);
}

bool Host::restart() {
    // Quitting: every object and sound of the run goes, and the stored
    // preferences are closed and read from their file again.
    input().releaseAll();
    ui::setRenderer(nullptr);
    m_engine.reset();
    audio::shutdown();
    audio::install(m_options.headless ? nullptr : audio::openMixerBackend());
    prefs().reopen(persistentDataPath());
    m_frameDrawn = false;
    m_startFailed = false;
    startEngine();
    if (m_startFailed) return false;
    frame();
    return true;
}

Host::~Host() {
    cancelPrefetches();  // no worker writes into the folders after the game
    ui::setRenderer(nullptr);
    m_engine.reset();
    m_renderer.reset();
    audio::shutdown();
}

bool Host::pumpWindowEvents() {
    SDL_Event ev;
    bool keepGoing = true;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) keepGoing = false;
        input().handleSdlEvent(ev);
    }
    if (m_renderer && (m_renderer->width() != screen().width() || m_renderer->height() != screen().height())) {
        m_renderer->resize(screen().width(), screen().height());
        log::info("window: drawing at {}x{}", screen().width(), screen().height());
    }
    return keepGoing;
}

void Host::frame() {
    ++m_frames;
    float dt = m_step;
    if (!m_options.headless) {
        std::uint64_t now = SDL_GetTicks64();
        dt = m_lastTicks ? std::min(0.1f, (now - m_lastTicks) / 1000.0f) : m_step;
        m_lastTicks = now;
        if (!pumpWindowEvents()) requestQuit();
    }
    // Headless, nobody looks at the frames: a frame is drawn only when a
    // picture of it is wanted (a capture, a shot), which keeps long play
    // scripts quick. In a window every frame is drawn.
    const bool draw = m_renderer && (!m_options.headless || screenshots().capturePending());
    ui::setRenderer(draw ? m_renderer.get() : nullptr);
    if (draw) m_renderer->beginFrame(kClearColour);
    m_engine->step(dt);
    if (draw) {
        m_renderer->endFrame();
        screenshots().onFrameFinished(*m_renderer);
        m_frameDrawn = true;
    } else {
        m_frameDrawn = false;
        // Textures of the pictures freed in a frame nobody drew go now, not
        // at the next picture taken (which may be scenes later).
        if (m_renderer) m_renderer->releaseUnused();
    }
}

void Host::drawIfNeeded() {
    if (!m_renderer || m_frameDrawn) return;
    // Draws the scene as it stands now, without moving time on.
    m_renderer->beginFrame(kClearColour);
    m_renderer->draw(ui::buildDrawList());
    m_renderer->endFrame();
    m_frameDrawn = true;
}

bool Host::writeShot(const std::string& file) {
    if (!m_renderer) return false;
    drawIfNeeded();
    return m_renderer->saveFrame(file);
}

ScriptHost Host::scriptHost() {
    ScriptHost h;
    h.frame = [this] { frame(); };
    h.frameStep = m_step;
    h.shot = [this](const std::string& f) { return writeShot(f); };
    h.picture = [this]() -> std::optional<Picture> {
        if (!m_renderer) return std::nullopt;
        drawIfNeeded();
        return m_renderer->readPixels();
    };
    h.clearColour = kClearColour;
    h.screenBox = [](GameObject* o) -> std::optional<ScreenBox> {
        ui::ScreenBox b;
        if (!o || !ui::screenBoxOf(*o, b)) return std::nullopt;
        return ScreenBox{b.left, b.top, b.width, b.height};
    };
    // Visible means active and not faded out by its canvas groups.
    h.effectiveAlpha = [](GameObject* o) { return o && o->activeInHierarchy() ? ui::groupAlpha(*o) : 0.0f; };
    // A scene change is under way while the loader runs its sequence.
    h.loading = [] {
        MySceneLoader* l = MySceneLoader::SceneLoaderInstance.get();
        return l && l->Loading;
    };
    // Its cover takes the touches while it lies over the screen.
    h.covered = [] {
        MySceneLoader* l = MySceneLoader::SceneLoaderInstance.get();
        ui::Image* cover = l ? l->FadeImage.get() : nullptr;
        return cover && cover->raycastTarget && cover->gameObject().activeInHierarchy();
    };
    h.input = &input();
    h.restart = [this] { return restart(); };
    return h;
}

int Host::run() {
    if (m_startFailed) return 2;
    int status = 0;
    if (!m_options.script.empty()) {
        frame();  // the first frame, so that the script always has a picture to take
        PlayScript script(scriptHost(), m_options.shotDir);
        ScriptResult r = script.runFile(m_options.script);
        if (!r.ok) {
            log::error("play script failed at line {}: {}", r.failedLine, r.message);
            status = 1;
        } else if (const std::vector<std::string> missing = missingSprites(); !missing.empty()) {
            // A picture the game asks for and cannot draw is a hole in a
            // screen: the play-through that met it fails.
            std::string names;
            for (const std::string& m : missing) names += (names.empty() ? "" : ", ") + m;
            log::error("play script failed: sprites not found or unreadable: {}", names);
            status = 1;
        } else {
            log::info("play script passed");
        }
    } else {
        int frames = 0;
        double elapsed = 0;
        while (!quitRequested()) {
            if (m_options.frames >= 0 && frames >= m_options.frames) break;
            if (m_options.seconds >= 0 && elapsed >= m_options.seconds) break;
            frame();
            ++frames;
            elapsed += m_options.headless ? m_step : Time::unscaledDeltaTime();
        }
    }
    // Headless runs step fixed frames: what game time they covered (the
    // play-script benchmark reads it).
    if (m_options.headless) log::info("ran {} frames, {:.3f} s of game time", m_frames, m_frames * double(m_step));
    if (!m_options.shot.empty() && !writeShot(m_options.shot)) status = status ? status : 1;
    if (!m_options.dump.empty()) {
        std::string error;
        if (!writeDump(scriptHost(), m_options.dump, error)) {
            log::error("--dump: {}", error);
            status = status ? status : 1;
        }
    }
    return status;
}

}  // namespace fl::app
