#pragma once
// The rubbing tests' fixture: small pictures to rub on a canvas, one map
// pixel per UI unit, and a brush to rub them with.
#include "engine/core/game_object.h"
#include "engine/render/picture.h"
#include "interaction/image/ImageChange.h"
#include "tests/support/game_test.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace fltest {

// A test picture of w x h opaque pixels on a canvas, placed so that map
// pixel (x, y) is at world (x - w/2, y - h/2) * 0.01 from its centre.
struct ImageTest : GameTest {
    fl::GameObject* root = nullptr;
    fl::GameObject* pictureObject = nullptr;
    fl::ImageChange* change = nullptr;
    std::vector<float> heard;

    template <typename T = fl::ImageChange>
    T* make(int w, int h, bool reveal, int radius, fl::Rgba8 fill = {200, 100, 50, 255},
            const std::function<void(std::type_identity_t<T>&)>& setUp = {}) {
        T* made = nullptr;
        build([&] {
            root = canvas();
            pictureObject = addPicture<T>("Picture", root, {0, 0}, w, h, reveal, radius, fill);
            made = pictureObject->getComponent<T>();
            if (setUp) setUp(*made);
        });
        frame();
        change = made;
        change->ValueChangeEvent.addListener([this](float v) { heard.push_back(v); });
        return made;
    }
    // A picture to rub under `parent`, `pos` UI units from its centre (call inside build()).
    template <typename T = fl::ImageChange>
    static fl::GameObject* addPicture(const std::string& name, fl::GameObject* parent, fl::Vec2 pos, int w, int h,
                                      bool reveal, int radius, fl::Rgba8 fill = {200, 100, 50, 255}) {
        fl::GameObject* o = element(name, parent, pos, {static_cast<float>(w), static_cast<float>(h)});
        T* made = o->addComponent<T>();
        made->width = w;
        made->height = h;
        made->originTexture = std::make_shared<fl::Picture>(w, h, fill);
        made->Hide2Display = reveal;
        made->drawRange = radius;
        made->AutoConnect = false;
        return o;
    }
    // Where map pixel (x, y) of a picture is in the world.
    static fl::Vec3 worldOn(const fl::ImageChange& c, int x, int y) {
        return c.transform().position() +
               fl::Vec3{(static_cast<float>(x) - c.width / 2) * 0.01f, (static_cast<float>(y) - c.height / 2) * 0.01f, 0};
    }
    fl::Vec3 worldOf(int x, int y) const { return worldOn(*change, x, y); }
    void paint(int x, int y, bool check = true) { change->DisplayOriginColor(worldOf(x, y), nullptr, check); }
    // Rubs a picture all over with its own brush, row after row, without tests;
    // stops early when `until` says so.
    static void rubAll(fl::ImageChange& c, const std::function<bool()>& until = {}) {
        const int step = std::max(1, c.drawRange / 2);
        for (int y = 0; y < c.height + step; y += step)
            for (int x = 0; x < c.width + step; x += step) {
                if (until && until()) return;
                c.DisplayOriginColor(worldOn(c, std::min(x, c.width - 1), std::min(y, c.height - 1)), nullptr, false);
            }
    }
};

}  // namespace fltest
