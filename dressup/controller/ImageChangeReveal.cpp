#include "dressup/controller/ImageChangeReveal.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "interaction/image/ImageChange.h"

namespace fl {

FL_REGISTER_COMPONENT(ImageChangeReveal) {}

PictureReveal* ImageChangeReveal::Of(GameObject& object) {
    if (auto* p = object.getComponent<PictureReveal>()) return p;
    if (!object.getComponent<ImageChange>()) return nullptr;
    return object.addComponent<ImageChangeReveal>();
}

// The picture to bring out is the one the object shows, taken when the
// painting starts. Asked to restart or finish earlier (a piece chosen while
// it was still switched off), the painting would take its own blank map for
// it; the picture is taken here first.
ImageChange* ImageChangeReveal::painting() const {
    ImageChange* p = gameObject().getComponent<ImageChange>();
    if (p && !p->originTexture)
        if (const auto* image = gameObject().getComponent<ui::Image>();
            image && image->sprite.picture && image->sprite.picture != p->map)
            p->originTexture = image->sprite.picture;
    return p;
}

void ImageChangeReveal::awake() {
    if (!painting())
        log::warn("{}: a painted piece without a picture to paint; it counts as whole", gameObject().name());
}

// Without its ImageChange the piece behaves as a whole picture: shown, done.
bool ImageChangeReveal::revealMode() const {
    const ImageChange* p = painting();
    return !p || p->Hide2Display;
}

void ImageChangeReveal::setRevealMode(bool reveal) {
    if (ImageChange* p = painting(); p && p->Hide2Display != reveal) {
        p->Hide2Display = reveal;
        m_wholeAgain = false;
    }
}

float ImageChangeReveal::completion() const {
    const ImageChange* p = painting();
    return p ? p->completion : 1.0f;
}

void ImageChangeReveal::restartPainting() {
    m_wholeAgain = false;
    if (ImageChange* p = painting()) p->Init();
}

void ImageChangeReveal::showFullPicture() {
    ImageChange* p = painting();
    if (!p) return;
    p->DisplayOriginColor();
    m_wholeAgain = true;
}

void ImageChangeReveal::update() {
    if (!m_wholeAgain) return;
    m_wholeAgain = false;
    if (ImageChange* p = painting(); p && p->completion < 1) p->DisplayOriginColor();
}

void ImageChangeReveal::setFinishMessage(const MyMessage& message) {
    if (ImageChange* p = painting()) p->finishMessage = message;
}

}  // namespace fl
