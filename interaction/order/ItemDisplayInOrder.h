#pragma once
// Pictures shown one after another (the stages of a balloon blowing up, of
// a stalk being chopped, the numbers of a count-down): a record that the
// component owning the pictures keeps as a field and drives.
//
//   Init()        every picture hidden at once; nothing shown yet
//   Play()        every picture hidden, then the first one shown
//   ShowNext()    the current picture hidden and the next one shown; with
//                 displayLastItem the last picture stays once it is shown.
//                 True while more pictures follow (the last one does not
//                 count with displayLastItem); otherwise finishEvent is
//                 raised and the answer is false
//   ShowFinal()   one step back: the current picture hidden, the one before
//                 it shown; true while there is still one before that
//
// How a picture shows and hides (its canvas group): Fade over 0.5 s,
// FadeFast over 0.1 s, Scale grows in over 0.5 s (OutBack) and fades out
// over 0.1 s. Any other kind shows and hides nothing but still counts.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "ui/views/DisplayAnimType.h"

#include <memory>
#include <vector>

namespace fl {

class ItemDisplayInOrder {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFastSeconds = 0.1f;
    static constexpr float kScaleSeconds = 0.5f;

    // Whose children are the pictures when displayArray is left empty.
    Handle<GameObject> displayTranParent;
    std::vector<Handle<GameObject>> displayArray;
    DisplayAnimType displayAnimType = DisplayAnimType::Fade;
    // The picture shown last; -1 before the first.
    int currentIndex = -1;
    bool displayLastItem = true;
    EventList<> finishEvent;

    virtual ~ItemDisplayInOrder() = default;

    virtual void Init();
    virtual bool Play();
    virtual bool ShowNext();
    bool ShowFinal();
    // Shows or hides one picture as the display kind says.
    void SetDisplay(int index, bool value);
    // Every picture hidden at once.
    void HideAllImmediate();
    int count() const { return static_cast<int>(displayArray.size()); }

    // A copied owner's display shows the copied pictures.
    void remap(const CloneMap& map);

protected:
    GameObject* item(int index) const;
    // Stops everything the picture is doing (its moves and its fades).
    static void stopTweens(GameObject* picture);
};

// The same pictures stepping on by themselves: `duration` seconds for the
// whole round, evenly shared among the pictures. With AutoShowFirstItem the
// first picture is shown from the start and Play moves on from it.
class ItemDisplayInOrderAuto : public ItemDisplayInOrder {
public:
    bool AutoShowFirstItem = true;
    float duration = 0.0f;

    void Init() override;
    bool Play() override;
    bool ShowNext() override;
    // Stops stepping on (a new Play starts again).
    void Stop();

private:
    void scheduleNext();

    // A round in progress belongs to this display and to this Play: a
    // copied display starts with no round, and a new Play or Stop ends the
    // round before it, so a step due for a display that is gone never runs.
    class RoundToken {
    public:
        RoundToken() : m_round(std::make_shared<unsigned>(0)) {}
        RoundToken(const RoundToken&) : RoundToken() {}
        RoundToken& operator=(const RoundToken&) { return *this; }
        unsigned next() { return ++*m_round; }
        unsigned current() const { return *m_round; }
        std::weak_ptr<unsigned> watch() const { return m_round; }

    private:
        std::shared_ptr<unsigned> m_round;
    };
    RoundToken m_round;
};

}  // namespace fl
