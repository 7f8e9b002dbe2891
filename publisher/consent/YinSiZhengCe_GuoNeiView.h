#pragma once
// The domestic policy view: a panel (`displayView`) that starts hidden; its
// show button opens it and its close button hides it. Show() opens the panel
// and fetches the policy from the domestic service ("/port/api/protocal?
// p_type=1"); the text is split into lines at the line breaks and paragraph
// ends, its blanks kept from breaking (PolicyText.h). One view lives in a
// scene (Instance()).
#include "publisher/consent/PolicyTextView.h"

#include "engine/core/event_list.h"
#include "engine/core/math.h"

namespace fl {

class YinSiZhengCe_GuoNeiView : public PolicyTextView {
    FL_COMPONENT(YinSiZhengCe_GuoNeiView, PolicyTextView)

public:
    Handle<GameObject> displayView;  // the panel
    Vec2 outPos;                     // not read
    Vec2 centerPos;                  // not read
    Event finEvent;                  // Finish() invokes it

    static YinSiZhengCe_GuoNeiView* Instance();

    void Show() override;
    void Close() override;
    void Finish() { finEvent.invoke(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static inline Handle<YinSiZhengCe_GuoNeiView> s_instance;
};

}  // namespace fl
