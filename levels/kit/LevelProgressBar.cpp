/*
 * Builds the bar's pictures first, then connects them: ProgressBarDisplay receives the fill, and
 * ProgressBar2 receives that display together with the head and the two marker nodes that bound
 * its travel.
 */
#include "levels/kit/LevelProgressBar.h"

#include "engine/ui/image.h"
#include "ui/helpers/UiBuild.h"
#include "ui/results/ProgressBar.h"
#include "ui/results/ProgressBarDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace fl::kit {

ProgressBar2* buildProgressBar(GameObject* canvas, Vec2 pos, const char* name) {
    GameObject* bar = build::picture(name, canvas, "common/progress_bg", pos, {640, 70});
    GameObject* fillObject = build::picture("Fill", bar, "common/progress_fill", {}, {600, 40});
    auto* fill = fillObject->getComponent<ui::Image>();
    fill->imageType = ui::ImageType::Filled;
    fill->fillAmount = 0;
    GameObject* head = build::picture("Head", bar, "common/progress_head", {-300, 0}, {64, 64});
    // The markers match the ends of the centred 600-wide fill, 600 / 2 = 300 to each side.
    // Changing the fill's width means moving both markers and the head's first position too.
    GameObject* start = build::node("HeadStart", bar, {-300, 0}, {10, 10});
    GameObject* end = build::node("HeadEnd", bar, {300, 0}, {10, 10});
    auto* display = bar->addComponent<ProgressBarDisplay>();
    display->fill = fill;
    bar->addComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::MoveDown;
    auto* progress = bar->addComponent<ProgressBar2>();
    progress->display = display;
    progress->headImg = head;
    progress->headImgStartPos = start;
    progress->headImgEndPos = end;
    return progress;
}

}  // namespace fl::kit
