#pragma once
// Canvases: the roots of UI trees and the layers they draw in.
//
// A root canvas (no canvas above it) fills the camera's view: its UI
// rectangle is the screen size divided by its scale factor and it sits at the
// camera's centre. The camera follows one of them (cameraCanvas()), whose
// transform scale is 0.01; another that scales with the screen otherwise
// (an overlay with a reference of its own) is scaled so that it fills the
// screen all the same. A nested canvas draws with
// the canvas above it, in tree order, unless it overrides sorting: then it
// draws at its own sorting order like a root canvas.
//
// A canvas is hit-testable when it has an enabled GraphicRaycaster; a nested
// canvas without override sorting may also rely on the one of the canvas it
// draws with. A disabled canvas hides its whole subtree and takes no touches.
#include "engine/core/component.h"
#include "engine/core/math.h"

#include <vector>

namespace fl::ui {

class Canvas : public Component {
    FL_COMPONENT(Canvas, Component)

    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The outermost enabled canvas this one belongs to (itself for a root).
    Canvas* rootCanvas();
    // The order it draws at: its own for a root or an overriding canvas,
    // otherwise that of the canvas it draws with.
    int effectiveSortingOrder() const;
    // Screen pixels per UI unit of the root canvas.
    float scaleFactor() const;

    // For a root canvas: sets its size, scale and place from the screen and
    // its scaler. Changes the transform only when something differs.
    void refreshRootRectangle();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // The enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();
};

// Scales a root canvas with the screen: the reference resolution fits the
// screen in width (match 0), in height (match 1), or a blend of both in
// logarithmic space. A root canvas without one uses these defaults.
//
// A safe area (UI units, both sides above 0) is a part of the reference that
// must always show whole: where the matched scale would push it past the
// screen's edges (a tall screen under a height match), the scale shrinks
// until it fits, centred, and the canvas grows past the reference around it.
class CanvasScaler : public Component {
    FL_COMPONENT(CanvasScaler, Component)

    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 1.0f;
    Vec2 safeArea{0, 0};  // none

    // Screen pixels per UI unit at this screen size (1, logged once, for a
    // reference resolution that cannot scale).
    float scaleFactorFor(int screenWidth, int screenHeight) const;

    void onEnable() override;

private:
    mutable bool m_warned = false;
};

// The default scaling (1920×1080, match height).
float defaultScaleFactor(int screenWidth, int screenHeight);

// Makes its canvas hit-testable.
class GraphicRaycaster : public Component {
    FL_COMPONENT(GraphicRaycaster, Component)
};

// The root canvas the camera follows: the enabled one drawn lowest (the
// lowest sorting order, the first enabled among equals): the scene's own,
// not an overlay kept from scene to scene. Null when there is none.
Canvas* cameraCanvas();
// The size in UI units of that canvas at this screen size (the default
// scaling when there is none). The camera follows its height.
Vec2 rootCanvasSize(int screenWidth, int screenHeight);

}  // namespace fl::ui
