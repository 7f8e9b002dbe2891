/*
 * Paints discs of the finished look into a pixel map and keeps a running count of the pixels that
 * are done. Init sizes the map, lists the pixels that count and sets the starting look from
 * originTexture, which start() must take from the image before the map replaces it there. A touch
 * heard from the trigger paints, updates m_done and queues FinishCheck, which divides m_done by
 * checkPointsCount and may end the job. The check points, m_done and m_paintedSinceChange must be
 * kept in step, since a test does not recount the map.
 */
#include "interaction/image/ImageChange.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "interaction/image/Brush.h"
#include "interaction/triggers/TriggerActivation.h"
#include "sound/MyPlaySound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fl {

FL_REGISTER_COMPONENT(ImageChange) {
    t.op("Init", &ImageChange::Init);
    t.op("Finish", &ImageChange::Finish);
    t.op("FinishCheck", &ImageChange::FinishCheck);
    // The name has three overloads; the cast picks the one without arguments, which shows the end
    // state.
    t.op("DisplayOriginColor", static_cast<void (ImageChange::*)()>(&ImageChange::DisplayOriginColor));
    t.op("Connect", &ImageChange::Connect);
    t.op("Disconnect", &ImageChange::Disconnect);
}

void ImageChange::start() {
    if (!originTexture)
        if (ui::Image* shown = image(); shown && shown->sprite.picture) originTexture = shown->sprite.picture;
    if (AutoConnect) Connect();
    Init();
}

ui::Image* ImageChange::image() { return gameObject().getOrAddComponent<ui::Image>(); }

// Looks for the trigger in the field, then on this object, then below the parent, so a sibling
// will do. The old listener is removed before the new one is added; otherwise a second Connect
// would leave two and a touch would paint twice.
void ImageChange::Connect() {
    TriggerActivation* source = triggerActivation.get();
    if (!source) source = gameObject().getComponent<TriggerActivation>();
    if (!source)
        if (GameObject* parent = gameObject().parent()) source = parent->getComponentInChildren<TriggerActivation>(true);
    if (!source) return;
    Disconnect();
    m_connectedTo = source;
    m_connection = source->OnTrigger.addListener([self = Handle<ImageChange>(this)](Vec3 pos, GameObject* go) {
        if (ImageChange* picture = self.get()) picture->DisplayOriginColor(pos, go);
    });
}

void ImageChange::Disconnect() {
    if (TriggerActivation* source = m_connectedTo.get()) source->OnTrigger.removeListener(m_connection);
    m_connectedTo = {};
    m_connection = 0;
}

std::uint8_t ImageChange::toByte(float alpha) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(alpha * 255.0f), 0L, 255L));
}

// With zeroValue 0.05 the limit is 12.75: byte 13 is visible and byte 12 is clear. Both tests are
// strict, so a byte exactly on the limit is neither.
bool ImageChange::visibleByte(std::uint8_t a) const { return static_cast<float>(a) > zeroValue * 255.0f; }
bool ImageChange::clearByte(std::uint8_t a) const { return static_cast<float>(a) < zeroValue * 255.0f; }

Picture& ImageChange::ensureMap(Rgba8 fill) {
    if (!map || map->width() != width || map->height() != height) {
        map = std::make_shared<Picture>(width, height, fill);
    } else {
        map->fill(fill);
    }
    ui::Image* shown = image();
    if (shown->sprite.picture != map) {
        const float ppu = shown->sprite.picture ? shown->sprite.pixelsPerUnit : 100.0f;
        Sprite s = Sprite::whole(map, ppu);
        shown->setSprite(s);
    }
    return *map;
}

void ImageChange::apply(const PixelRect& r) {
    if (map && !r.empty()) map->markDirty(r);
}

void ImageChange::rebuildCheckPoints() {
    checkPoints.clear();
    if (originTexture) {
        const auto bytes = originTexture->bytes();
        const int w = originTexture->width(), h = originTexture->height();
        for (int row = 0; row < h; ++row) {
            const std::uint8_t* line = bytes.data() + static_cast<std::size_t>(row) * w * 4;
            // Picture rows run top down but points count from the bottom: in a picture 1080 high,
            // row 0 gives y 1079.
            for (int x = 0; x < w; ++x)
                if (visibleByte(line[x * 4 + 3])) checkPoints.emplace_back(x, h - 1 - row);
        }
    }
    checkPointsCount = static_cast<int>(checkPoints.size());
}

void ImageChange::fitToSource() {
    if (originTexture && (originTexture->width() != width || originTexture->height() != height)) {
        log::warn("{}: the map is {}x{} but its picture is {}x{}; the picture's size is used", name(), width, height,
                  originTexture->width(), originTexture->height());
        width = originTexture->width();
        height = originTexture->height();
    }
}

void ImageChange::Init() {
    fitToSource();
    rebuildCheckPoints();
    Picture& m = ensureMap(Rgba8::transparent());
    if (originTexture) {
        // Half of zeroValue falls under the visible limit: 0.05 gives byte 6 against 12.75. Only
        // alpha is lowered, so the colours stay in the map.
        const std::uint8_t hidden = toByte(zeroValue * 0.5f);
        std::memcpy(m.mutableBytes().data(), originTexture->bytes().data(), originTexture->bytes().size());
        if (Hide2Display) {
            auto bytes = m.mutableBytes();
            for (std::size_t i = 3; i < bytes.size(); i += 4)
                if (visibleByte(bytes[i])) bytes[i] = hidden;
        }
    }
    apply(m.bounds());
    m_done = 0;
    m_paintedSinceChange.clear();
    completion = 0;
    isFinish = false;
}

Point ImageChange::BrushCentreAt(Vec3 worldPos) const {
    const Transform& t = transform();
    Vec3 local = t.inverseTransformPoint(worldPos);
    const Rect r = t.rect();
    // From the rectangle's centre, in map pixels (one a unit when the sizes match).
    const float sx = r.w > 0 ? static_cast<float>(width) / r.w : 1.0f;
    const float sy = r.h > 0 ? static_cast<float>(height) / r.h : 1.0f;
    // Measuring from the rectangle's centre makes the pivot irrelevant. With a map 1920 wide on a
    // rectangle 960 wide, sx is 2, so a touch 100 units right of the centre lands on column 200 +
    // 960 = 1160.
    const Vec2 fromCentre{(local.x - (r.x + r.w * 0.5f)) * sx, (local.y - (r.y + r.h * 0.5f)) * sy};
    return brush::centre(fromCentre, width, height);
}

void ImageChange::DisplayOriginColor(Vec3 pos, GameObject* go) { DisplayOriginColor(pos, go, true); }

void ImageChange::DisplayOriginColor(Vec3 pos, GameObject*, bool checkFinish) {
    if (!gameObject().activeInHierarchy()) return;
    if (!map) Init();
    const Point c = BrushCentreAt(pos);
    const int R = drawRange;
    const int w = map->width(), h = map->height();
    const bool hasSource = originTexture && originTexture->width() == w && originTexture->height() == h;
    // This is byte 3, under the default limit of 12.75, so an erased pixel tests as clear.
    const std::uint8_t eraseByte = toByte(kEraseAlpha);
    std::uint8_t* dst = map->mutableBytes().data();
    const std::uint8_t* src = hasSource ? originTexture->bytes().data() : nullptr;
    int count = 0;
    PixelRect dirty;
    int top = h, bottom = -1, left = w, right = -1;
    for (int k = -R + 1; k < R; ++k) {
        const int half = brush::rowHalf(R, k);
        if (half < 0) continue;
        // Counted before clipping to the map, so the total depends on drawRange alone: radius 4
        // gives 45 and a test after 3 s, radius 5 gives 77 and a test after 0.1 s.
        count += 2 * half + 1;
        const int y = c.y + k;
        if (y < 0 || y >= h) continue;
        const int x0 = std::max(0, c.x - half), x1 = std::min(w - 1, c.x + half);
        if (x0 > x1) continue;
        const int row = h - 1 - y;
        std::uint8_t* d = dst + (static_cast<std::size_t>(row) * w + x0) * 4;
        const std::uint8_t* s = src ? src + (static_cast<std::size_t>(row) * w + x0) * 4 : nullptr;
        const int n = x1 - x0 + 1;
        // Flags of the map's size mean ChangeImage has run since the last Init or full display.
        // The map's alpha then still belongs to the earlier picture and can't tell what is done.
        const bool sinceChange = m_paintedSinceChange.size() == static_cast<std::size_t>(w) * h;
        for (int i = 0; i < n; ++i) {
            const std::uint8_t sa = s ? s[i * 4 + 3] : 0;
            const std::uint8_t na = Hide2Display ? sa : eraseByte;
            if (!visibleByte(sa)) continue;
            if (!sinceChange) {
                // The old alpha is read here, before the copy below overwrites it, so only a
                // change moves the count: revealing a hidden pixel adds 1, rubbing it again adds
                // 0.
                m_done += static_cast<int>(doneByte(na)) - static_cast<int>(doneByte(d[i * 4 + 3]));
                continue;
            }
            // A pixel of the new picture is done once it has been painted.
            const std::size_t at = static_cast<std::size_t>(row) * w + x0 + i;
            if (!m_paintedSinceChange[at] && doneByte(na)) {
                m_paintedSinceChange[at] = true;
                ++m_done;
            }
        }
        if (s) {
            std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
        } else {
            std::memset(d, 0, static_cast<std::size_t>(n) * 4);
        }
        // The copy has just brought back the source's alpha, so the erase byte must be written
        // after it.
        if (!Hide2Display)
            for (int i = 0; i < n; ++i) d[i * 4 + 3] = eraseByte;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    m_lastCount = count;
    if (checkFinish) {
        if (count > kBigStroke)
            invoke("FinishCheck", kSoonCheck);
        else if (count > 0)
            invoke("FinishCheck", kLateCheck);
    }
    // A stroke wholly off the map leaves bottom at -1, so the rectangle stays empty and apply()
    // ignores it.
    if (bottom >= top) dirty = PixelRect{left, top, right - left + 1, bottom - top + 1};
    apply(dirty);
}

void ImageChange::FinishCheck() {
    // Strokes queue a test each; the first to run drops those still waiting, so a burst of touches
    // doesn't set off a row of tests.
    cancelInvoke("FinishCheck");
    const float now = Time::time();
    if (now - lastCheckTime <= kCheckSpacing) return;
    lastCheckTime = now;
    completion = checkPointsCount > 0 ? static_cast<float>(m_done) / static_cast<float>(checkPointsCount) : 0.0f;
    // With a standard of 0.95, a share of 0.96 is reported as 1, while exactly 0.95 is reported
    // unchanged and still finishes below. Listeners hear the value before the map snaps to its end
    // state.
    if (completion > completionStandard) completion = 1;
    ValueChangeEvent.invoke(completion);
    if (checkPointsCount > 0 && completion >= completionStandard) {
        DisplayOriginColor();
        Finish();
    }
}

void ImageChange::DisplayOriginColor() {
    Picture& m = (map && map->width() == width && map->height() == height) ? *map : ensureMap(Rgba8::transparent());
    if (originTexture && originTexture->width() == m.width() && originTexture->height() == m.height()) {
        std::memcpy(m.mutableBytes().data(), originTexture->bytes().data(), originTexture->bytes().size());
        if (!Hide2Display) {
            const std::uint8_t eraseByte = toByte(kEraseAlpha);
            auto bytes = m.mutableBytes();
            for (std::size_t i = 3; i < bytes.size(); i += 4) bytes[i] = eraseByte;
        }
    }
    apply(m.bounds());
    // The count must agree with the end state, so that later strokes over finished pixels add
    // nothing.
    m_done = checkPointsCount;
    m_paintedSinceChange.clear();  // the map shows this picture whole
    completion = 1;
}

void ImageChange::Finish() {
    if (isFinish) return;
    isFinish = true;
    log::info("{}: done", name());
    MyPlaySound::PlayDef(SoundName::SmallSuccess);
    finishMessage.SendMessage();
}

// The shown map is left alone, so its alpha can't serve for counting; a cleared flag for each map
// pixel takes over. Before there is a map no flags are needed, because the first paint calls Init,
// which starts from the new picture.
void ImageChange::ChangeImage(ui::Image* newImage) {
    if (!newImage) return;
    originTexture = newImage->sprite.picture;
    completion = 0;
    isFinish = false;
    rebuildCheckPoints();
    m_done = 0;
    if (map) m_paintedSinceChange.assign(static_cast<std::size_t>(map->width()) * map->height(), false);
}

int ImageChange::ToPixel(float length) const { return static_cast<int>(std::lround(pixelScale * length)); }

Rgba8 ImageChange::GetPixel(int x, int y) const {
    if (!map || x < 0 || y < 0 || x >= map->width() || y >= map->height()) return Rgba8::transparent();
    return map->pixel(x, map->height() - 1 - y);
}

bool ImageChange::IsEmpty(int x, int y) const { return static_cast<float>(GetPixel(x, y).a) <= zeroValue * 255.0f; }

// The block runs from half its size before the point to one short of half after it: width 4 at x
// 10 tests columns 8 to 11. Pixels off the map read as transparent.
bool ImageChange::IsEmpty(int x, int y, int blockWidth, int blockHeight) const {
    for (int i = -blockWidth / 2; i <= blockWidth / 2 - 1; ++i)
        for (int k = -blockHeight / 2; k <= blockHeight / 2 - 1; ++k)
            if (!IsEmpty(x + i, y + k)) return false;
    return true;
}

bool ImageChange::IsEmpty(int x, int y, float worldWidth, float worldHeight) const {
    return IsEmpty(x, y, ToPixel(worldWidth), ToPixel(worldHeight));
}

// Measures from this object's position, so the object itself is (0, 0), whereas BrushCentreAt
// counts from the map's bottom-left corner. The two results can't be mixed.
Point ImageChange::WorldToMapPoint(Vec3 worldPos) const {
    const Vec3 own = transform().position();
    return Point((worldPos.x - own.x) * pixelScale, (worldPos.y - own.y) * pixelScale);
}

// Undoes WorldToMapPoint up to whole pixels, with z taken from this object; pixelScale must not be
// zero.
Vec3 ImageChange::MapToWorldPos(Point point) const {
    return Vec3{static_cast<float>(point.x) / pixelScale, static_cast<float>(point.y) / pixelScale, 0} +
           transform().position();
}

void ImageChange::remapAfterClone(const CloneMap& clones) {
    triggerActivation = clones.remap(triggerActivation);
    // The connection belongs to the original; a clone keeping it could remove the original's
    // listener in Disconnect. The clone makes its own through Connect.
    m_connectedTo = {};
    m_connection = 0;
}

}  // namespace fl
