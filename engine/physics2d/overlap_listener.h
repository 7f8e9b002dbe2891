#pragma once
// Implemented by a component that wants to hear when one of its object's 2D
// colliders starts or stops overlapping another collider:
//
//   class Basket : public fl::Component, public fl::OverlapListener {
//       void onOverlapBegin(fl::Collider2D& other) override;
//   };
//
// Notices are checked once a frame. Only enabled listeners on active objects
// hear them; a listener that is enabled later hears a begin for every overlap
// already under way. When the other collider is disabled or destroyed, the
// end notice comes at once, while `other` is still readable.
namespace fl {

class Collider2D;

class OverlapListener {
public:
    virtual ~OverlapListener() = default;
    virtual void onOverlapBegin(Collider2D& other) {}
    virtual void onOverlapEnd(Collider2D& other) {}
};

}  // namespace fl
