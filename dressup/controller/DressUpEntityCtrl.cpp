#include "dressup/controller/DressUpEntityCtrl.h"

#include "dressup/controller/DressUpSystemCreate2.h"
#include "dressup/controller/ImageChangeReveal.h"
#include "dressup/data/DressUpDataItem.h"
#include "engine/core/game_object.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(DressUpEntityCtrl) {
    t.op("Init", &DressUpEntityCtrl::Init);
    t.op("ShowImmediate", &DressUpEntityCtrl::ShowImmediate);
    t.op("Clear", &DressUpEntityCtrl::Clear);
    t.op("ShowParticle", &DressUpEntityCtrl::ShowParticle);
    t.op("Show", &DressUpEntityCtrl::Show);
}

// A piece painted with the finger answers through its PictureReveal (made on
// first use when the piece carries a bare ImageChange).
PictureReveal* DressUpEntityCtrl::picture() const { return ImageChangeReveal::Of(gameObject()); }

void DressUpEntityCtrl::start() { Init(); }

void DressUpEntityCtrl::Init() {
    if (PictureReveal* p = picture())
        p->setFinishMessage(MyMessage(&gameObject(), "ShowParticle", "DressUpEntityCtrl"));
}

void DressUpEntityCtrl::burst() {
    if (DressUpSystemCreate2* c = modelManager.get()) c->ShowParticle(&gameObject());
}

void DressUpEntityCtrl::ShowParticle() {
    PictureReveal* p = picture();
    if (p && p->revealMode()) burst();
}

void DressUpEntityCtrl::Show(bool value) {
    PictureReveal* p = picture();
    if (value) {
        if (!p) {
            burst();
            MyPlaySound::PlayDef(SoundName::ChangeItem);
        } else if (!p->revealMode()) {
            const bool barelyPainted = p->completion() < 0.01f;
            p->setRevealMode(true);
            if (barelyPainted)
                p->showFullPicture();
            else
                p->restartPainting();
        } else if (p->completion() > 0) {
            p->showFullPicture();
        }
        gameObject().setActive(true);
        return;
    }
    if (!gameObject().activeSelf()) return;
    if (!p) {
        gameObject().setActive(false);
        return;
    }
    const float done = p->completion();
    if (p->revealMode()) {
        if (done > 0) {
            p->setRevealMode(false);
            p->restartPainting();
            if (done < 1) burst();
        } else {
            gameObject().setActive(false);
        }
    } else if (done > 0) {
        gameObject().setActive(false);
    }
}

void DressUpEntityCtrl::ShowImmediate() {
    gameObject().setActive(true);
    if (PictureReveal* p = picture()) {
        p->setRevealMode(true);
        p->showFullPicture();
    }
}

void DressUpEntityCtrl::Clear() {
    const DressUpDataItem* item = gameObject().getComponent<DressUpDataItem>();
    if (item && item->isClearItem())
        ShowImmediate();
    else
        gameObject().setActive(false);
}

bool DressUpEntityCtrl::IsShowing() const {
    if (!gameObject().activeSelf()) return false;
    PictureReveal* p = picture();
    return !p || (p->revealMode() && p->completion() >= 1);
}

}  // namespace fl
