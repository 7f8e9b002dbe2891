#pragma once
// A level's delayed call that dies with the level: `fn` runs with the
// component `seconds` later, and never once the component is gone.
//
//   kit::after(this, 0.8f, [](Lv4GameManager& l) { l.showStrip(true); });
#include "engine/core/object.h"
#include "runtime/MySuperInvoke.h"

namespace fl::kit {

template <typename C, typename Fn>
void after(C* owner, float seconds, Fn fn) {
    MySuperInvoke::RunOwned(owner, seconds, [self = Handle<C>(owner), fn] {
        if (C* c = self.get()) fn(*c);
    });
}

}  // namespace fl::kit
