/*
 * Slides an object off the screen, or in from outside it, as one step of a sequence.
 * SetEnable(true) takes the current place, asks OffScreenPoint for the other end and lets the
 * tween's completion call NextStep; SetEnable(false) goes to the base class alone.
 */
#include "interaction/motion/MoveOutScreen.h"

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/tween/move.h"
#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(MoveOutScreen) {}

Vec3 MoveOutScreen::OffScreenPoint(Vec3 from, Direction direction, int screenWidth) {
    // A screen 1920 pixels wide gives 1.5 x 1920 x 0.01 = 28.8 world units; Up and Down use the
    // width too.
    const float d = kScreenWidths * static_cast<float>(screenWidth) * 0.01f;
    switch (direction) {
    case Direction::Left: return from - Vec3(d, 0, 0);
    case Direction::Right: return from + Vec3(d, 0, 0);
    case Direction::Up: return from - Vec3(0, d, 0);
    case Direction::Down: return from + Vec3(0, d, 0);
    case Direction::Null: break;
    }
    return from;
}

void MoveOutScreen::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    GameObject* moved = This();
    // Read before the jump below, as this is where an incoming object must end.
    const Vec3 here = moved->transform().position();
    const Vec3 away = OffScreenPoint(here, direction, screen().width());
    log::debug("MoveOutScreen");
    Vec3 to = away;
    if (isOut) {
        MyPlaySound::Play("chuxian");
    } else {
        moved->transform().setPosition(away);
        MyPlaySound::Play("daojuchuxian");
        to = here;
    }
    // Completes the step it belongs to: a move outliving its step (the
    // sequence restarted meanwhile) does not push the sequence on.
    tween::moveTo(moved, to, kSeconds).onComplete([self = Handle<MoveOutScreen>(this)] {
        if (MoveOutScreen* step = self.get(); step && step->enabled()) step->NextStep();
    });
}

}  // namespace fl
