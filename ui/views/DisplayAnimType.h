#pragma once
// The animation kind of a ViewItemDisplay: which shared presets it shows and
// hides with, and which sound it plays on showing.
//
//   Move       MoveInAnim2 / MoveOutAnim2                   "daojuchuxian"
//   Move2      MoveInAnim / MoveOutAnim                     "daojuchuxian"
//   MoveUp     MoveUpInAnim / MoveUpOutAnim                 "daojuchuxian"
//   MoveDown   MoveDownInAnim / MoveDownOutAnim             "daojuchuxian"
//   MoveRight  ListMoveInRightAnim / ListMoveOutRightAnim   "daojuchuxian"
//   Fade       FadeInAnim / FadeOutAnim                     no sound
//   FadeFast   FadeFastInAnim / FadeFastOutAnim             no sound
//   Scale      ScaleInAnim / ScaleOutAnim                   "按钮弹出"
//   DIY        the display's own ViewItem, set up in the scene; no sound
namespace fl {

enum class DisplayAnimType {
    Move = 0,
    Move2 = 1,
    MoveUp = 2,
    MoveDown = 3,
    MoveRight = 4,
    Fade = 5,
    FadeFast = 6,
    Scale = 7,
    DIY = 99,
};

}  // namespace fl
