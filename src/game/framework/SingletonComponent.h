#pragma once
// Base of every once-per-game manager: global access through Instance(), found in the loaded
// scenes or created on first use; duplicates remove themselves; optionally survives scene loads.
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace ZarnokGame::Singleton {

/// "Namespace.Class" of T, as the type prints (e.g. "ZarnokGame.LevelSystem.LevelManager").
template <class T>
std::string TypeDisplayName() {
    std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = ZarnokGame::LevelSystem::LevelManager; ...]"
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return "Singleton";
    start += 4;
    auto end = f.find_first_of(";]", start);
    std::string name(f.substr(start, end - start));
    for (size_t p; (p = name.find("::")) != std::string::npos;) name.replace(p, 2, ".");
    return name;
}

template <class T>
class SingletonComponent : public hf::Component {
public:
    /// Set in scene data: the instance detaches to a root object and survives scene loads.
    bool persistAcrossScenes = false;

    /// The live instance; never empty (finds an active one in the loaded scenes, else creates one).
    static T& Instance() {
        if (T* live = instance().get()) return *live;
        instance() = hf::Engine::Current().FindObjectOfType<T>();
        if (!instance()) {
            hf::GameObject* go = hf::GameObject::Create(TypeDisplayName<T>());
            T* created = go->AddComponent<T>();
            if (!instance()) instance() = created;  // Awake may already have stored it
        }
        return *instance().get();
    }

    /// The live instance without finding or creating one (for teardown paths).
    static T* Existing() { return instance().get(); }

    void Awake() final {
        if (&Instance() != static_cast<T*>(this)) {
            // Only the component goes: its object may carry other components.
            hf::Engine::Current().Destroy(this);
            return;
        }
        if (persistAcrossScenes) {
            transform().SetParent(nullptr);
            hf::Engine::Current().DontDestroyOnLoad(&gameObject());
        }
        ChildInit();
    }

protected:
    /// Start-up of the surviving instance only.
    virtual void ChildInit() {}

private:
    static hf::Ref<T>& instance() {
        static hf::Ref<T> ref;
        return ref;
    }
};

}  // namespace ZarnokGame::Singleton
