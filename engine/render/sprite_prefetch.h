#pragma once
// Reading sprites ahead of time, on worker threads: while a loading screen
// shows, the next scene's pictures are read (from the picture cache, or
// rasterised) so that the scene's build finds them ready. Workers only read
// files and make pictures; the sprites join the sprite cache on the main
// thread, which also uploads their textures, and nothing a worker does
// touches the object tree.
//
//   prefetchSprites(list);              // when the load begins
//   for (auto& p : collectPrefetchedSprites()) renderer.prepare(p);  // each frame
//
// A sprite asked for with loadSprite while it is still being read waits for
// that read instead of reading it a second time.
#include "engine/render/picture.h"

#include <memory>
#include <string>
#include <vector>

namespace fl {

struct SpriteRequest {
    std::string path;
    float scale = 1.0f;
    bool operator==(const SpriteRequest&) const = default;
};

// Starts reading the sprites (those already loaded or on their way are skipped).
void prefetchSprites(const std::vector<SpriteRequest>& sprites);
// Main thread: puts every sprite read so far into the sprite cache and gives
// their pictures (to upload their textures ahead of the first draw).
std::vector<std::shared_ptr<const Picture>> collectPrefetchedSprites();
// Sprites asked for and not yet collected.
std::size_t prefetchesPending();
// Blocks until every read asked for has finished (they stay to be collected).
void waitForPrefetches();
// Drops the reads not started and every read not collected, after waiting
// for the running ones (the game's end: nothing reads files after it).
void cancelPrefetches();

// Recording which sprites are asked for (loadSprite), in the order first
// asked, without repeats: what a scene's build needs, to read it ahead the
// next time. Recordings do not nest; a new begin starts afresh.
void beginSpriteRecording();
std::vector<SpriteRequest> endSpriteRecording();

}  // namespace fl
