/*
 * Moves one shared highlight from item to item: a click on an ItemSelectEffectBtn asks Instance()
 * for it and calls Show() with the button's parent. Instance() builds it from the registered
 * template on first use, and again when the earlier one is gone. Show() places it and plays the
 * sound at once, while the particles follow through a delayed ShowParticle().
 */
#include "interaction/touch/ItemSelectEffectBG.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "effects/ParticleManager.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(ItemSelectEffectBG) {
    // Show has two overloads, so the cast is needed to pick the one that takes just the object.
    t.op("Show", static_cast<void (ItemSelectEffectBG::*)(GameObject*)>(&ItemSelectEffectBG::Show));
    t.op("ShowParticle", &ItemSelectEffectBG::ShowParticle);
}

FL_REGISTER_COMPONENT(ItemSelectEffectBtn) {}

namespace {
// A golden ring round the picked item with a sunny wash over it, plain to
// see on a white card: it takes the size of the item it is shown on, and
// reaches kMargin past each of its edges.
constexpr const char* kGlowSprite = "ui/select_ring";
constexpr float kMargin = 14;
}  // namespace

void ItemSelectEffectBG::RegisterTemplate(Engine& engine) {
    engine.registerTemplate(kTemplatePath, [](GameObject* parent) {
        GameObject* glow = GameObject::createUI("ItemSelectEffectBG", parent);
        glow->transform().setAnchors({0, 0}, {1, 1});
        // With the anchors on the parent's corners this is added to the parent's size: a 100 by 60
        // item gets a 128 by 88 ring, 14 past each edge.
        glow->transform().setSizeDelta({2 * kMargin, 2 * kMargin});
        auto* image = glow->addComponent<ui::Image>();
        image->sprite = loadSprite(kGlowSprite);
        glow->addComponent<ItemSelectEffectBG>();
        return glow;
    });
}

ItemSelectEffectBG* ItemSelectEffectBG::Instance() {
    if (ItemSelectEffectBG* live = instance.get()) return live;
    if (!Engine::exists()) {
        log::error("ItemSelectEffectBG: there is no engine to hold the highlight");
        return nullptr;
    }
    Engine& engine = Engine::instance();
    // A template already registered under this path is kept. It may come without the component,
    // which is why getOrAddComponent is used below and `instance` is set there as well as in
    // awake().
    if (!engine.hasTemplate(kTemplatePath)) RegisterTemplate(engine);
    GameObject* made = engine.instantiate(kTemplatePath);
    if (!made) return nullptr;
    made->transform().setLocalScale({1, 1, 1});
    // A graphic that takes touches would catch taps meant for whatever lies under the highlight.
    for (ui::Graphic* g : made->getComponentsInChildren<ui::Graphic>(true)) g->raycastTarget = false;
    ItemSelectEffectBG* highlight = made->getOrAddComponent<ItemSelectEffectBG>();
    instance = highlight;
    return highlight;
}

void ItemSelectEffectBG::awake() { instance = this; }

void ItemSelectEffectBG::Show(GameObject* parent) {
    if (!parent) {
        log::warn("ItemSelectEffectBG: nothing to show the highlight behind");
        return;
    }
    Transform& t = transform();
    t.setParent(parent, false);
    // The first sibling is drawn before the others, so the ring lies behind the parent's other
    // children.
    t.setAsFirstSibling();
    t.setLocalPosition({0, 0, 0});
    t.setLocalScale({1, 1, 1});
    invoke("ShowParticle", kParticleDelay);
    MyPlaySound::PlayDef(SoundName::Btn);
}

void ItemSelectEffectBG::Show(GameObject* parent, Vec3 position) {
    Show(parent);
    // This has to follow Show(), which puts the local position back to zero. ShowParticle() reads
    // the position when it runs, so the particles appear at this spot too.
    if (parent) transform().setPosition(position);
}

void ItemSelectEffectBG::ShowParticle() {
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Show(transform().position(), ParticleName::SmallSuccess);
}

void ItemSelectEffectBtn::start() {
    auto* button = gameObject().getOrAddComponent<ui::Button>();
    button->onClick.addListener([self = Handle<ItemSelectEffectBtn>(this)] {
        ItemSelectEffectBtn* b = self.get();
        if (!b) return;
        // Showing it on the parent makes the highlight a sibling of the button, so it lies behind
        // the button and takes the parent's size.
        if (ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance()) highlight->Show(b->gameObject().parent());
    });
}

}  // namespace fl
