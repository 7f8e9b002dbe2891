#pragma once
// What the pouring containers share: the fly-in item that carries one is told
// how long it pours, and the liquid (or powder) inside turns from its idle
// picture to its tilted one.
namespace fl {

class Component;
class GameObject;

namespace pour {

// The enclosing fly-in item (on the container or above it) plays for `seconds`.
void setPlayingTime(Component& container, float seconds);
// At rest: the idle picture shown, the tilted one hidden (each only if set).
void rest(GameObject* idle, GameObject* pouring);
// Tilted: the idle picture fades out and the tilted one in, over 0.5 s.
void tilt(GameObject* idle, GameObject* pouring);

}  // namespace pour
}  // namespace fl
