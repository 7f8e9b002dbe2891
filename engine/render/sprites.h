#pragma once
// Sprites by resource path: loadSprite("start/title") finds
// "sprites/start/title.svg" (or ".png") in the asset folders, rasterises it
// once and hands out the same picture to every caller after that. Loading
// needs no renderer; the texture is made by whichever renderer draws it.
//
// Main thread only, like the rest of the drawing layer.
#include "engine/render/sprite.h"
#include "engine/render/sprite_prefetch.h"

#include <string>
#include <vector>

namespace fl {

// The sprite at its native size, pivot in the middle, 100 pixels per unit.
// A path with no file behind it logs a warning (once per path) and gives an
// empty sprite, which draws nothing.
Sprite loadSprite(const std::string& path);
// An SVG sprite rasterised at `scale` times its declared size, for sprites
// shown much larger than drawn; its pixels per unit grow by the same factor,
// so its native size is unchanged. PNG sprites are always at their own size.
Sprite loadSprite(const std::string& path, float scale);

// Every path asked for that has no readable file behind it, since the start
// or the last clearSpriteCache(), in name order (a play-through fails on any).
std::vector<std::string> missingSprites();

// Forgets the loaded sprites whose pictures nothing outside the cache holds
// any more (the scenes that showed them are gone): their pictures are freed,
// and with them their textures; a later load reads them again (from the
// picture cache folder when it has them). Those named in `keep` stay (the
// pictures read ahead for a scene about to be built). Returns how many went.
std::size_t releaseUnusedSprites(const std::vector<SpriteRequest>& keep = {});

// Forgets every loaded sprite and every reported miss (tests, asset reloads).
// Sprites handed out keep their pictures.
void clearSpriteCache();

}  // namespace fl
