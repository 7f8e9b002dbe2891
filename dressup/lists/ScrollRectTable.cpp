/*
 * Turns pages on a swipe and keeps the dots and the overlay in step with the current page. A
 * page's scroll area reports its content position to DragCheck, which goes through the page's own
 * MoveLeft or MoveRight to the table's method of the same name. The table then changes
 * currentIndex, and MoveTo glides the content, sets the overlay and repaints the dots. A page
 * knows its table only once Init has set the link, so swipes before that do nothing.
 */
#include "dressup/lists/ScrollRectTable.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/sprites.h"
#include "engine/tween/all.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>
#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(ScrollRectTable) {
    t.op("Init", &ScrollRectTable::Init);
    t.op("MoveTo", &ScrollRectTable::MoveTo);
    t.op("MoveLeft", &ScrollRectTable::MoveLeft);
    t.op("MoveRight", &ScrollRectTable::MoveRight);
    t.op("IndexUpdate", &ScrollRectTable::IndexUpdate);
}
FL_REGISTER_COMPONENT(ScrollRectTableItem) {
    t.op("MoveLeft", &ScrollRectTableItem::MoveLeft);
    t.op("MoveRight", &ScrollRectTableItem::MoveRight);
    t.op("MoveStart", &ScrollRectTableItem::MoveStart);
    t.op("MoveEnd", &ScrollRectTableItem::MoveEnd);
}

float ScrollRectTable::pageWidth() const {
    const auto* scaler = gameObject().getComponentInParent<ui::CanvasScaler>(true);
    return scaler ? scaler->referenceResolution.x : 1920.0f;
}

// Can be called again: the pages are laid out anew each time, but the dots are rebuilt only when
// their number differs from the number of pages. With a page width of 1920, page 2 lands at x
// 3840.
void ScrollRectTable::Init() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ScrollRectTableItem* page = items[i].get()) {
            page->transform().setAnchoredPosition({static_cast<float>(i) * pageWidth(), 0});
            page->scrollRectTable = Handle<ScrollRectTable>(this);
        }
    GameObject* dots = indexMarkParent.get();
    GameObject* prefab = indexPrefab.get();
    if (!dots || !prefab || indexImgs.size() == items.size() || items.empty()) return;
    // The old dots go before the new ones are made, so that indexImgs ends with one entry per page
    // and the index of a dot is the index of its page.
    for (auto& h : indexImgs)
        if (ui::Image* img = h.get()) Engine::instance().destroyImmediate(&img->gameObject());
    indexImgs.clear();
    const float width = dots->transform().width() / static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject* dot = Engine::instance().instantiate(prefab, dots);
        dot->setActive(true);
        dot->transform().setSizeDelta({width, dot->transform().sizeDelta().y});
        // The centre of slot i, measured from the middle of the parent. For a parent 400 wide and
        // 4 pages, a slot is 100 wide, and the dots stand at -150, -50, 50 and 150.
        dot->transform().setAnchoredPosition({(static_cast<float>(i) + 0.5f) * width - dots->transform().width() / 2, 0});
        indexImgs.emplace_back(dot->getOrAddComponent<ui::Image>());
    }
}

// MoveTo runs for page 0 too, because it also gives the overlay and the dots their first state. No
// changeIndexMsg is sent for this.
void ScrollRectTable::start() {
    Init();
    if (GameObject* c = content.get()) origionPos = c->transform().anchoredPosition();
    currentIndex = 0;
    MoveTo();
}

void ScrollRectTable::MoveTo() {
    // An empty page list leaves the overlay as it is, neither shown nor hidden.
    if (ViewItemDisplay* overlay = zhuoZiView.get(); overlay && !showZhuoZiIndexs.empty()) {
        if (std::ranges::find(showZhuoZiIndexs, currentIndex) != showZhuoZiIndexs.end())
            overlay->Show(true);
        else
            overlay->Hide(true);
    }
    GameObject* c = content.get();
    // The content moves against the page: a page at local x 3840 needs the content at -3840. The
    // index is checked because it is a public field and the table may have no pages.
    if (c && currentIndex >= 0 && currentIndex < static_cast<int>(items.size()))
        if (ScrollRectTableItem* page = items[currentIndex].get())
            tween::anchorMoveTo(c, {-page->transform().localPosition().x, c->transform().anchoredPosition().y}, 0.5f);
    IndexUpdate();
}

void ScrollRectTable::IndexUpdate() {
    for (std::size_t i = 0; i < indexImgs.size(); ++i)
        if (ui::Image* img = indexImgs[i].get())
            img->sprite = loadSprite(static_cast<int>(i) == currentIndex ? lightImg : darkImg);
}

// Left is the way the content travels, so this goes to the next page. On the last page it returns
// early and no message is sent.
void ScrollRectTable::MoveLeft() {
    if (currentIndex + 1 >= static_cast<int>(items.size())) return;
    ++currentIndex;
    MoveTo();
    changeIndexMsg.SendMessage();
}

void ScrollRectTable::MoveRight() {
    // With lockFirstPage, page 0 can be left but not returned to: from page 1 the target 0 is
    // below 1, so the call ends there.
    const int lowest = lockFirstPage ? 1 : 0;
    if (currentIndex - 1 < lowest) return;
    --currentIndex;
    MoveTo();
    changeIndexMsg.SendMessage();
}

void ScrollRectTableItem::start() {
    auto* scroll = gameObject().getComponent<ui::ScrollRect>();
    if (!scroll) return;
    // The resting position that DragCheck measures from. DragCheck does not update it, so the
    // offset is the whole distance from rest, not the step since the last report.
    if (GameObject* c = scroll->content.get()) lastValue = c->transform().anchoredPosition();
    scroll->onContentMoved.addListener([self = Handle<ScrollRectTableItem>(this)](Vec2 p) {
        if (ScrollRectTableItem* item = self.get()) item->DragCheck(p);
    });
}

// On a screen 1920 wide the threshold is 76 (76.8 rounded down). An x offset of 80 turns to the
// previous page, -80 to the next, and exactly 76 does nothing. Vertical movement is only logged.
void ScrollRectTableItem::DragCheck(Vec2 contentPosition) {
    ScrollRectTable* table = scrollRectTable.get();
    if (!table || !table->canDragMove || isMoving) return;
    const Vec2 offset = contentPosition - lastValue;
    const float threshold = std::floor(static_cast<float>(screen().width()) / 25.0f);
    if (std::abs(offset.y) > threshold) log::info("{}", offset.y > 0 ? "Up" : "Down");
    if (offset.x > threshold)
        MoveRight();
    else if (offset.x < -threshold)
        MoveLeft();
}

// One drag reports many positions beyond the threshold. The flag makes DragCheck ignore the later
// ones for a second, longer than the half-second glide, so one swipe doesn't turn several pages.
void ScrollRectTableItem::MoveStart() {
    isMoving = true;
    invoke("MoveEnd", 1.0f);
}

void ScrollRectTableItem::MoveEnd() { isMoving = false; }

void ScrollRectTableItem::MoveLeft() {
    if (ScrollRectTable* table = scrollRectTable.get()) {
        log::info("Left");
        // The wait starts before the table decides, so a swipe at the last page also holds this
        // page for a second.
        MoveStart();
        table->MoveLeft();
    }
}

void ScrollRectTableItem::MoveRight() {
    if (ScrollRectTable* table = scrollRectTable.get()) {
        log::info("Right");
        MoveStart();
        table->MoveRight();
    }
}

}  // namespace fl
