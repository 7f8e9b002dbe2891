#pragma once
// Shared set-up for the 2D collider tests: an engine, frame stepping, and
// quick ways to place colliders.
#include "engine/core/engine.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fltest {

struct PhysicsTest : ::testing::Test {
    fl::Engine engine;

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
    }

    static fl::GameObject* at(const std::string& name, fl::Vec2 pos, fl::GameObject* parent = nullptr) {
        fl::GameObject* o = fl::GameObject::create(name, parent);
        o->transform().setLocalPosition({pos.x, pos.y, 0});
        return o;
    }
    static fl::BoxCollider2D* box(const std::string& name, fl::Vec2 pos, fl::Vec2 size, fl::GameObject* parent = nullptr) {
        auto* b = at(name, pos, parent)->addComponent<fl::BoxCollider2D>();
        b->size = size;
        return b;
    }
    static fl::CircleCollider2D* circle(const std::string& name, fl::Vec2 pos, float radius,
                                        fl::GameObject* parent = nullptr) {
        auto* c = at(name, pos, parent)->addComponent<fl::CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    static fl::PolygonCollider2D* polygon(const std::string& name, fl::Vec2 pos, std::vector<fl::Vec2> points,
                                          fl::GameObject* parent = nullptr) {
        auto* p = at(name, pos, parent)->addComponent<fl::PolygonCollider2D>();
        p->points = std::move(points);
        return p;
    }

    // The names of the objects whose colliders cover the point, in answer order.
    static std::vector<std::string> namesAt(fl::Vec2 p, fl::physics2d::LayerMask mask = fl::physics2d::kAllLayers) {
        return names(fl::physics2d::pointQuery(p, mask));
    }
    static std::vector<std::string> names(const std::vector<fl::Collider2D*>& hits) {
        std::vector<std::string> out;
        for (fl::Collider2D* c : hits) out.push_back(c->name());
        return out;
    }

    // A U opening upwards: 3 wide, 3 tall, with a 1-wide notch from y = 1 to the top.
    static std::vector<fl::Vec2> uShape() {
        return {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    }
};

using Names = std::vector<std::string>;

}  // namespace fltest
