/*
 * Registers the test components under their names, which is what lets messages, delayed calls and
 * creation by name find them, and holds the two Recorder callbacks that can destroy their own
 * object.
 */
#include <gtest/gtest.h>

#include "recorder.h"

namespace fltest {

FL_REGISTER_COMPONENT(Recorder) {
    t.op("Play", &Recorder::Play);
    t.op("Show", &Recorder::Show);
    t.op("Say", &Recorder::Say);
    t.op("Fail", &Recorder::Fail);
}

FL_REGISTER_COMPONENT(OtherRecorder) { t.op("Play", &OtherRecorder::Play); }

FL_REGISTER_COMPONENT(Quiet) {}

void Recorder::awake() {
    // Written before the destruction, so "awake" comes ahead of the "destroy" line that follows
    // from it.
    journal().push_back(tag + ".awake");
    if (destroySelfInAwake) fl::destroy(&gameObject());
}

void Recorder::update() {
    ++updates;
    journal().push_back(tag + ".update");
    if (destroyObjectInUpdate) {
        fl::destroy(&gameObject());
        fl::destroy(&gameObject());  // twice: must be harmless
    }
}

}  // namespace fltest
