/*
 * Builds a landmark's object tree from its catalogue entry and attaches the display component that
 * works on it. Places are sorted into drawing order and created around the base picture, yet filed
 * in the tree by group and place index. The display step picks its packs by those same indices, so
 * the order of groups and places in the catalogue is a contract between the two.
 */
#include "shell/map/LandmarkBuild.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/map/MapLiZiDisplay.h"
#include "shell/map/MapMoGuDisplay.h"
#include "shell/map/MapNanGuaDisplay.h"
#include "shell/map/MapXiGuaDisplay.h"
#include "shell/map/MapZhuZiDisplay.h"
#include "ui/helpers/UiBuild.h"

#include <algorithm>

namespace fl {

LandmarkTree buildLandmarkTree(const std::string& name, GameObject* parent, const LandmarkDecorations& deco, Vec2 pos) {
    LandmarkTree tree;
    tree.root = build::node(name, parent, pos, deco.baseSize);
    tree.root->addComponent<ui::CanvasGroup>()->alpha = 0;  // until the display shows it

    struct Slot {
        std::size_t group, place;
        const DecorationPlace* where;
    };
    std::vector<Slot> slots;
    tree.groups.resize(deco.groups.size());
    for (std::size_t g = 0; g < deco.groups.size(); ++g)
        for (std::size_t p = 0; p < deco.groups[g].places.size(); ++p) slots.push_back({g, p, &deco.groups[g].places[p]});
    // Places behind the base come first, then lower layers; ties keep catalogue order. For NanGua
    // that gives the frame's back (-1), then its front (1), the window (2), the back wheel and the
    // front wheel (both 3).
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
        if (a.where->behindBase != b.where->behindBase) return a.where->behindBase;
        return a.where->layer < b.where->layer;
    });

    auto groupObject = [&](const Slot& s) {
        const DecorationGroup& group = deco.groups[s.group];
        GameObject* pack = build::node(group.name + "_" + s.where->name, tree.root, s.where->offset, s.where->size);
        // One child per item in item order, all filling the pack, with only item 0 active at
        // first.
        for (int item = 0; item < kItemsPerGroup; ++item) {
            GameObject* child = build::stretched(group.items[static_cast<std::size_t>(item)], pack);
            build::image(child, s.where->spriteOf(item))->raycastTarget = false;
            child->setActive(item == 0);
        }
        // Slots arrive in drawing order, so the group's list is sized in full before its place is
        // filled; repeating this for a later place changes nothing.
        tree.groups[s.group].resize(group.places.size());
        tree.groups[s.group][s.place] = pack;
    };
    for (const Slot& s : slots)
        if (s.where->behindBase) groupObject(s);
    build::image(build::stretched("Base", tree.root), deco.baseSprite);  // takes the taps of the whole house
    for (const Slot& s : slots)
        if (!s.where->behindBase) groupObject(s);
    return tree;
}

// The tree must come from the same landmark's entry, because the indices are not checked: g[2][1]
// is NanGua's front wheel, while LiZi has only g[0][0].
MapLandmarkDisplay* addLandmarkDisplay(Landmark landmark, const LandmarkTree& tree) {
    const auto& g = tree.groups;
    switch (landmark) {
        case Landmark::XiGua: {
            auto* d = tree.root->addComponent<MapXiGuaDisplay>();
            d->menChuangPack = g[0][0];
            d->yanTongPack = g[1][0];
            return d;
        }
        case Landmark::MoGu: {
            auto* d = tree.root->addComponent<MapMoGuDisplay>();
            d->huaWenPack = g[0][0];
            return d;
        }
        case Landmark::NanGua: {
            auto* d = tree.root->addComponent<MapNanGuaDisplay>();
            d->cheJiaPack = g[0][0];
            d->cheJiaPack2 = g[0][1];
            d->menChuangPack = g[1][0];
            d->cheLunPack = g[2][0];
            d->cheLunPack2 = g[2][1];
            return d;
        }
        case Landmark::LiZi: {
            auto* d = tree.root->addComponent<MapLiZiDisplay>();
            d->zuoDianPack = g[0][0];
            return d;
        }
        case Landmark::ZhuZi: {
            auto* d = tree.root->addComponent<MapZhuZiDisplay>();
            d->lanGanPack = g[0][0];
            d->lanGanPack2 = g[0][1];
            d->lanGanPack3 = g[0][2];
            // Follows catalogue order: walls, then roof; the eaves below go left, then right.
            for (GameObject* o : g[1]) d->yanSePackArray.emplace_back(o);
            for (GameObject* o : g[2]) d->zhuangShiPackArray.emplace_back(o);
            return d;
        }
    }
    return nullptr;
}

// A landmark missing from the catalogue throws in the lookup, before any object is made.
MapLandmarkDisplay* buildLandmark(Landmark landmark, const std::string& name, GameObject* parent, Vec2 pos) {
    return addLandmarkDisplay(landmark, buildLandmarkTree(name, parent, landmarkDecorations(landmark), pos));
}

}  // namespace fl
