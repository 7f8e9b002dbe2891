#pragma once
// How the game's memory goes back to the system.

namespace fl {

// Large blocks (the pixels of pictures: a scene's background is megabytes)
// are mapped from the system on their own and handed back the moment they
// are freed. Left alone, the C library raises that limit each time it frees
// such a block, after which blocks of that size come from its heap, whose
// freed middle it keeps: a game that goes through many scenes would keep
// about the memory of its largest scene change for good. Call once at start;
// a C library without the setting keeps its own ways.
void returnLargeBlocksToTheSystem();

// Hands the freed pages inside the C library's heap back to the system (a
// scene left leaves many small freed blocks between the living ones). Takes
// a moment: called when a scene has just been freed, under the loading cover.
void returnFreedMemoryToTheSystem();

}  // namespace fl
