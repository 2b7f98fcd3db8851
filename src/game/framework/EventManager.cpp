/*
 * Keeps the one reference to the live bus and finds or creates that bus on demand for the dispatch
 * templates in the header. Both statics sit inside functions, so they are constructed on first
 * use, whatever the order of static initialisation.
 */
#include "game/framework/EventManager.h"

#include <charconv>

#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace ZarnokGame::EventSystem {

hf::Ref<EventManager>& EventManager::bus() {
    static hf::Ref<EventManager> ref;
    return ref;
}

EventManager::Observer& EventManager::observer() {
    static Observer o;
    return o;
}

// An empty function switches observing off, since Dispatch tests it before calling.
void EventManager::SetObserver(Observer o) { observer() = std::move(o); }

EventManager& EventManager::instance() {
    if (EventManager* live = bus().get()) return *live;
    auto& engine = hf::Engine::Current();
    EventManager* found = engine.FindObjectOfType<EventManager>();
    if (!found) {
        auto* go = hf::GameObject::Create("EventManager");
        found = go->AddComponent<EventManager>();
        engine.DontDestroyOnLoad(go);
        hf::Log::Info("Created new EventManager.");
    }
    // The tables are members, so a found bus is initialised already and keeps its listeners.
    bus() = found;
    return *found;
}

namespace detail {

std::string PayloadText(float v) {
    char buf[32];
    // The output has no terminator, so the string is cut at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string PayloadText(const hf::GameObject* v) {
    return v ? v->name() : std::string();
}

}  // namespace detail

}  // namespace ZarnokGame::EventSystem
