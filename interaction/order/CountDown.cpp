/*
 * Plans the whole count in Play() as delayed calls by name, which ShowNext() and Finish() then
 * carry out on the display, the sound and the listeners.
 */
#include "interaction/order/CountDown.h"

#include "sound/MyPlaySound.h"

namespace fl {

FL_REGISTER_COMPONENT(CountDown) {
    t.op("Play", &CountDown::Play);
    t.op("ShowNext", &CountDown::ShowNext);
    t.op("Finish", &CountDown::Finish);
}

void CountDown::init() {
    // Play() may come before start(); without this guard start() would then hide the number
    // already showing.
    if (m_inited) return;
    m_inited = true;
    itemDisplayInOrder.Init();
}

// A level may start the count-down before its first frame.
void CountDown::start() { init(); }

void CountDown::Play() {
    init();
    cancelInvoke();  // playing again starts the count afresh
    itemDisplayInOrder.Play();
    MyPlaySound::Play(kTickSound);
    const int n = itemDisplayInOrder.count();
    // With 3 numbers ShowNext runs at 1, 2 and 3 s and Finish at 4 s; with none, Finish runs at 1
    // s.
    for (int k = 1; k <= n; ++k) invoke("ShowNext", static_cast<float>(k));
    invoke("Finish", static_cast<float>(n + 1));
}

void CountDown::ShowNext() {
    if (itemDisplayInOrder.ShowNext()) MyPlaySound::Play(kTickSound);
}

void CountDown::Finish() {
    cancelInvoke();
    finishMessage.SendMessage();
    finishEvent.invoke();
}

void CountDown::remapAfterClone(const CloneMap& map) {
    itemDisplayInOrder.remap(map);
    finishMessage.TargetGO = map.remap(finishMessage.TargetGO);
}

}  // namespace fl
