#pragma once
// A view that shows the publisher's privacy policy as plain text in a scroll
// view. It opens with its wait picture showing; once the policy is fetched
// the picture goes, the text fills the box and the view scrolls to the top.
// A failed fetch leaves the box empty and the wait picture showing (and the
// trace "获取数据失败"). The text is never read as markup: what the service
// sends is made plain first (PolicyText.h).
//
// The two kinds, domestic and overseas, differ in where they fetch from and
// how they make the text plain; see YinSiZhengCe_GuoNeiView and
// YinSiZhengCeView. A view that closes or goes away while its fetch runs
// drops the fetch: its answer is never applied.
#include "engine/core/component.h"
#include "engine/net/web.h"

#include <string>

namespace fl {

namespace ui {
class Button;
class Scrollbar;
class Text;
}  // namespace ui

class PolicyTextView : public Component {
    FL_COMPONENT(PolicyTextView, Component)

public:
    Handle<GameObject> content;        // the scroll content rectangle
    Handle<ui::Text> txt;              // the text box
    Handle<ui::Scrollbar> scrollbar;
    Handle<GameObject> waitImage;      // shown while loading
    Handle<ui::Button> showBtn;        // optional: opens the view
    Handle<ui::Button> closeBtn;
    Handle<GameObject> root;           // the canvas rectangle
    Handle<GameObject> scrollView;     // the scroll view rectangle
    bool isHorizontal = false;         // landscape layout

    // At most this much text is shown (cut on a character boundary): a text
    // box of megabytes would be a picture no screen can hold.
    static constexpr std::size_t kMaxShownBytes = 48 * 1024;

    // Opens the view and fetches the policy; closes it.
    virtual void Show() = 0;
    virtual void Close() = 0;

    void onDestroy() override;

protected:
    // The show button opens the view and the close button closes it.
    void HookButtons();
    // The plain text arrived: hide the wait picture, fill the box, and a
    // tenth of a real second later fit the content to the text and scroll to
    // the top.
    void ShowText(const std::string& plain);
    // The fetch failed or said no.
    void FetchFailed();
    // Starts over: the wait picture showing, the box empty, any running
    // fetch dropped.
    void Reset();
    void Keep(web::RequestPtr request) { fetch_ = std::move(request); }
    void FitContent();

private:
    web::RequestPtr fetch_;
};

}  // namespace fl
