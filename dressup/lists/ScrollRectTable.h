#pragma once
// A table of pages side by side that the child pages through by swiping:
// each page is a scroll view of its own (ScrollRectTableItem); a swipe of
// more than a twenty-fifth of the screen turns the page, at most once a
// second. Dots below show the page; an overlay (zhuoZiView) shows on the
// pages listed in showZhuoZiIndexs.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <vector>

namespace fl {

class ScrollRectTableItem;
class ViewItemDisplay;
namespace ui {
class Image;
}

class ScrollRectTable : public Component {
    FL_COMPONENT(ScrollRectTable, Component)

    Handle<GameObject> content;
    std::vector<Handle<ScrollRectTableItem>> items;
    int currentIndex = 0;
    Vec2 origionPos{};
    Handle<GameObject> indexMarkParent;
    std::vector<Handle<ui::Image>> indexImgs;
    Handle<GameObject> indexPrefab;  // a page dot, copied when the dots are rebuilt
    std::string lightImg;            // sprite paths of the current and the other dots
    std::string darkImg;
    bool canDragMove = true;
    bool lockFirstPage = false;
    Handle<ViewItemDisplay> zhuoZiView;
    std::vector<int> showZhuoZiIndexs;
    MyMessage changeIndexMsg;

    // Lays the pages out, page i at i × the reference width, and the dots.
    void Init();
    // Glides to the current page.
    void MoveTo();
    // The next page, if any.
    void MoveLeft();
    // The previous page, never below page 1 with lockFirstPage.
    void MoveRight();
    void IndexUpdate();

    void start() override;

private:
    float pageWidth() const;
};

class ScrollRectTableItem : public Component {
    FL_COMPONENT(ScrollRectTableItem, Component)

    Handle<ScrollRectTable> scrollRectTable;
    bool isMoving = false;
    Vec2 lastValue{};

    // Called with every scroll of the page: turns the page on a long enough swipe.
    void DragCheck(Vec2 contentPosition);
    void MoveLeft();
    void MoveRight();
    void MoveStart();
    void MoveEnd();
    void SaveValue(Vec2 value) { lastValue = value; }

    void start() override;
};

}  // namespace fl
