#pragma once
// A scene: a named tree of root objects, built by a registered C++ function.
#include <memory>
#include <string>
#include <vector>

namespace fl {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, bool persistent = false)
        : m_name(std::move(name)), m_buildIndex(buildIndex), m_persistent(persistent) {}
    const std::string& name() const { return m_name; }
    // Position in the build list; -1 for a scene that is not in it.
    int buildIndex() const { return m_buildIndex; }
    const std::vector<GameObject*>& roots() const { return m_roots; }
    // The scene of the objects kept across scene changes.
    bool isPersistent() const { return m_persistent; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string m_name;
    int m_buildIndex;
    bool m_persistent;
    std::vector<GameObject*> m_roots;
};

// A scene being loaded in the background. Progress climbs to 0.9 and stops
// there while activation is held; once allowed, the new scene replaces the
// old one at the end of a frame, progress reads 1 and isDone turns true.
struct SceneLoad {
    std::string sceneName;
    int buildIndex = -1;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

}  // namespace fl
