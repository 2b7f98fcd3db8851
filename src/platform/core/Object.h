#pragma once
// Base of everything that lives in a scene (game objects and components), and the weak handle
// `Ref<T>` through which objects refer to each other. A handle is an index into one registry plus a
// generation; it reads as empty once its target is destroyed, so no reference can dangle.
#include <cstdint>
#include <string>
#include <type_traits>

namespace hf {

struct ObjectHandle {
    uint32_t index = 0;  // 0 is the null handle
    uint32_t generation = 0;
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
    explicit operator bool() const { return index != 0; }
};

class Object;

/// Process-wide table of live objects. Main thread only.
class ObjectRegistry {
public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    /// The live object behind a handle, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);
    static size_t LiveCount();
};

class Object {
public:
    Object() : handle_(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Unregister(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }

private:
    ObjectHandle handle_;
};

/// Weak handle to an object of type T (a GameObject or a Component). Empty once the target is
/// destroyed; compare with nullptr or test in a bool context before use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : handle_(object ? static_cast<const Object*>(object)->handle() : ObjectHandle{}), object_(object) {}
    /// For holders that keep an object's handle beside its pointer: the object itself is not read.
    Ref(T* object, ObjectHandle handle) : handle_(handle), object_(object) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The pointer is kept beside the handle so that a Ref to a type only declared (not defined)
    // can still be held and read; the handle says whether it may be used.
    T* get() const { return ObjectRegistry::Resolve(handle_) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectHandle handle() const { return handle_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectHandle handle_;
    T* object_ = nullptr;
};

/// A callback that calls `method` on `target` while the target lives and does nothing once it
/// is destroyed: for answers, tweens and signals that may outlive the object that asked.
template <class T, class C, class... A>
requires std::is_base_of_v<C, T>
auto IfAlive(T* target, void (C::*method)(A...)) {
    return [ref = Ref<T>(target), method](A... args) {
        if (T* t = ref.get()) (t->*method)(args...);
    };
}

}  // namespace hf
