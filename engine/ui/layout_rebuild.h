#pragma once
// When layouts are redone. Layout groups and size fitters are laid out again
// only after something they depend on changed: a text, a child added, removed,
// shown or hidden, a rectangle's size, a layout setting, the screen size. The
// frame's drawing (and the pointer events before it) call updateLayout(),
// which costs next to nothing when nothing changed.
namespace fl::ui {

// Something that moves layouts changed; they are redone at the next update.
void markLayoutDirty();
// Redoes the layouts now if anything changed since the last time. Returns
// true when it laid anything out.
bool updateLayout();
// How many times layouts were redone since the start (tests, benchmarks).
int layoutPassCount();

}  // namespace fl::ui
