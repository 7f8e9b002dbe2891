#pragma once
// Rub to reveal, rub to clean: the picture on this object is held in an
// editable pixel map, and every touch of a tool on its trigger area
// (TriggerActivation) paints a disc of the finished look into it.
//
//   Hide2Display true   reveal: the picture starts hidden, rubbing shows it
//   Hide2Display false  clean: the picture starts shown, rubbing takes it away
//
// The pixels that count are those of the finished look with an alpha above
// zeroValue. Some time after painting (0.1 s after a stroke of more than 50
// pixels, 3 s after a smaller one; tests closer than 0.2 s apart are skipped)
// the done share is tested: above completionStandard it counts as 1, and at
// or above it the whole picture snaps to its end state, "小成功" plays and
// finishMessage goes out once. ValueChangeEvent hears every test.
//
// The map is one picture for the life of the component: painting edits it
// in place and the texture takes only the painted rectangle; a new Init of
// the same size rewrites it. The done count is kept as pixels change, so a
// test costs nothing however big the picture is.
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/picture.h"
#include "interaction/image/Point.h"
#include "runtime/MyMessage.h"

#include <memory>
#include <vector>

namespace fl::ui {
class Image;
}

namespace fl {

class TriggerActivation;

class ImageChange : public Component {
    FL_COMPONENT(ImageChange, Component)

    int width = 1920;
    int height = 1080;
    // The finished look (the image's picture at start-up when not set).
    std::shared_ptr<const Picture> originTexture;
    // What is shown and edited.
    std::shared_ptr<Picture> map;
    float pixelScale = 1;
    bool Hide2Display = true;
    float zeroValue = 0.05f;
    int drawRange = 30;
    std::vector<Point> checkPoints;
    int checkPointsCount = 0;
    float completion = 0;
    float completionStandard = 0.95f;
    EventList<float> ValueChangeEvent;
    bool isFinish = false;
    MyMessage finishMessage;
    Handle<TriggerActivation> triggerActivation;
    bool AutoConnect = true;
    float lastCheckTime = 0;

    static constexpr float kEraseAlpha = 0.01f;
    static constexpr int kBigStroke = 50;
    static constexpr float kSoonCheck = 0.1f;
    static constexpr float kLateCheck = 3.0f;
    static constexpr float kCheckSpacing = 0.2f;

    void start() override;

    void Connect();
    void Disconnect();
    // The finished look becomes that image's picture; the shown map stays.
    // The new picture starts with nothing done: only what is painted from now
    // on counts, whatever the map showed before.
    void ChangeImage(ui::Image* image);

    virtual void Init();
    virtual void Finish();
    // Paints at a touch and tests later.
    void DisplayOriginColor(Vec3 pos, GameObject* go);
    virtual void DisplayOriginColor(Vec3 pos, GameObject* go, bool checkFinish);
    virtual void FinishCheck();
    // Shows the end state.
    virtual void DisplayOriginColor();

    // ---- Helpers
    int ToPixel(float length) const;
    // The map's pixel (fully transparent outside it, or before Init).
    Rgba8 GetPixel(int x, int y) const;
    bool IsEmpty(int x, int y) const;
    bool IsEmpty(int x, int y, int blockWidth, int blockHeight) const;
    bool IsEmpty(int x, int y, float worldWidth, float worldHeight) const;
    Point WorldToMapPoint(Vec3 worldPos) const;
    Vec3 MapToWorldPos(Point point) const;
    // Where a touch at a world position lands on the map (see Brush.h).
    Point BrushCentreAt(Vec3 worldPos) const;
    // The pixels the last paint counted (off the map too).
    int lastPaintCount() const { return m_lastCount; }
    // The pixels that count and are done now.
    int doneCount() const { return m_done; }

    void remapAfterClone(const CloneMap& clones) override;

protected:
    ui::Image* image();
    // Makes the map (or reuses the one of that size) and shows it.
    Picture& ensureMap(Rgba8 fill);
    // The map has changed in `r` (picture rows, top down): the texture takes it.
    void apply(const PixelRect& r);
    // A finished look of another size than width x height sets the size (with a warning).
    void fitToSource();
    void rebuildCheckPoints();
    bool visibleByte(std::uint8_t a) const;  // alpha > zeroValue
    bool clearByte(std::uint8_t a) const;    // alpha < zeroValue
    bool doneByte(std::uint8_t a) const { return Hide2Display ? visibleByte(a) : clearByte(a); }
    static std::uint8_t toByte(float alpha);
    int m_lastCount = 0;
    int m_done = 0;
    // After ChangeImage, the map pixels painted since (the map still shows
    // the picture before); empty while the map itself tells what is done.
    std::vector<bool> m_paintedSinceChange;
    ListenerId m_connection = 0;
    Handle<TriggerActivation> m_connectedTo;
};

}  // namespace fl
