#pragma once
// A test component that writes the pointer events it hears (all but drags) into the journal
// as "<object>.<event>", and keeps the last event record.
#include "engine/core/game_object.h"
#include "engine/ui/pointer_events.h"
#include "ui_fixture.h"

#include <stdexcept>

namespace fltest {

class Listener : public fl::Component,
                 public fl::ui::PointerDownHandler,
                 public fl::ui::PointerUpHandler,
                 public fl::ui::PointerClickHandler,
                 public fl::ui::PointerEnterHandler,
                 public fl::ui::PointerExitHandler {
    FL_COMPONENT(Listener, fl::Component)

    fl::ui::PointerEventData last;
    bool failOnClick = false;
    bool destroyOnClick = false;

    void onPointerDown(fl::ui::PointerEventData& e) override { note("down", e); }
    void onPointerUp(fl::ui::PointerEventData& e) override { note("up", e); }
    void onPointerClick(fl::ui::PointerEventData& e) override {
        note("click", e);
        if (failOnClick) throw std::runtime_error("broken on purpose");
        if (destroyOnClick) fl::destroy(&gameObject());
    }
    void onPointerEnter(fl::ui::PointerEventData& e) override { note("enter", e); }
    void onPointerExit(fl::ui::PointerEventData& e) override { note("exit", e); }

private:
    void note(const char* what, const fl::ui::PointerEventData& e) {
        journal().push_back(gameObject().name() + "." + what);
        last = e;
    }
};

// Listens only for clicks (a drag over it goes to whatever drags above it).
class ClickOnly : public fl::Component, public fl::ui::PointerClickHandler {
    FL_COMPONENT(ClickOnly, fl::Component)
    void onPointerClick(fl::ui::PointerEventData&) override { journal().push_back(gameObject().name() + ".click"); }
};

// Takes drags only.
class DragOnly : public fl::Component,
                 public fl::ui::BeginDragHandler,
                 public fl::ui::DragHandler,
                 public fl::ui::EndDragHandler {
    FL_COMPONENT(DragOnly, fl::Component)
    fl::Vec2 dragged;
    void onBeginDrag(fl::ui::PointerEventData&) override { journal().push_back(gameObject().name() + ".begin"); }
    void onDrag(fl::ui::PointerEventData& e) override {
        dragged += e.delta;
        journal().push_back(gameObject().name() + ".drag");
    }
    void onEndDrag(fl::ui::PointerEventData&) override { journal().push_back(gameObject().name() + ".end"); }
};

// Journal lines that mention `object`.
inline std::vector<std::string> linesOf(const std::string& object) {
    std::vector<std::string> out;
    for (const std::string& l : journal())
        if (l.rfind(object + ".", 0) == 0) out.push_back(l);
    return out;
}

}  // namespace fltest
