#pragma once
// Liveness of engine objects and the weak handles that refer to them.
//
// Every game object and component registers in a slot table. A handle is a
// slot index plus the slot's generation; it reads as empty the moment its
// target is destroyed (even though the memory is freed only at the end of the
// frame), so a component never follows a dangling pointer.
#include <cstdint>
#include <functional>

namespace fl {

class EngineObject {
public:
    EngineObject();
    // A copy is a new object with its own slot.
    EngineObject(const EngineObject&);
    EngineObject& operator=(const EngineObject&) { return *this; }
    virtual ~EngineObject();

    // False once the object has been destroyed (before its memory is freed).
    bool alive() const { return m_index != 0; }
    std::uint32_t slotIndex() const { return m_index; }
    std::uint32_t slotGeneration() const { return m_generation; }

protected:
    // Makes every handle to this object read as empty. Idempotent.
    void markDead();

private:
    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

namespace detail {
EngineObject* lookupSlot(std::uint32_t index, std::uint32_t generation);
std::size_t liveObjectCount();
}  // namespace detail

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* p) {
        if (p && p->alive()) {
            m_index = p->slotIndex();
            m_generation = p->slotGeneration();
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}

    T* get() const {
        if (m_index == 0) return nullptr;
        EngineObject* o = detail::lookupSlot(m_index, m_generation);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return m_index == o.m_index && m_generation == o.m_generation; }
    bool operator==(const T* p) const { return get() == p; }
    // True when the handle was never set (as opposed to set and its target gone).
    bool unset() const { return m_index == 0; }
    void reset() { m_index = m_generation = 0; }
    std::size_t hash() const { return (std::size_t(m_index) << 32) ^ m_generation; }

private:
    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace fl

template <typename T>
struct std::hash<fl::Handle<T>> {
    std::size_t operator()(const fl::Handle<T>& h) const { return h.hash(); }
};
