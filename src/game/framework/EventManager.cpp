/*
 * Finds or creates the one live bus, and turns payloads into text for the observer. Dispatch, in
 * the header, calls an Observe overload before it looks up listeners, so events nobody listens to
 * are observed too.
 */
#include "game/framework/EventManager.h"

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ZarnokGame::EventSystem {

hf::Ref<EventManager>& EventManager::bus() {
    static hf::Ref<EventManager> ref;
    return ref;
}

EventManager::Observer& EventManager::observer() {
    // Kept apart from the bus object, so an observer can be set before a bus exists and stays when
    // a bus is replaced.
    static Observer o;
    return o;
}

void EventManager::SetObserver(Observer o) { observer() = std::move(o); }

EventManager& EventManager::instance() {
    // The reference is empty before first use and after the bus was destroyed; both cases go on to
    // search the scene, then create.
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

namespace {
std::string FloatText(float v) {
    char buf[32];
    // Gives the shortest text that reads back as the same float, such as 0.1 for 0.1f. No
    // terminator is written, so the string is built from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

// The Observe overloads call the observer without testing it, and an empty std::function throws
// when called, so the caller has to check first as Dispatch does.
void EventManager::Observe(std::string_view n) { observer()(n, PayloadKind::None, {}); }
void EventManager::Observe(std::string_view n, int v) { observer()(n, PayloadKind::Int, std::to_string(v)); }
void EventManager::Observe(std::string_view n, float v) { observer()(n, PayloadKind::Float, FloatText(v)); }
void EventManager::Observe(std::string_view n, const std::string& v) { observer()(n, PayloadKind::String, v); }
void EventManager::Observe(std::string_view n, hf::GameObject* v) {
    observer()(n, PayloadKind::SceneObject, v ? v->name() : std::string());
}
void EventManager::Observe(std::string_view n, Upgrade* v) { observer()(n, PayloadKind::Upgrade, PayloadName(v)); }
void EventManager::Observe(std::string_view n, Quest* v) { observer()(n, PayloadKind::Quest, PayloadName(v)); }
void EventManager::Observe(std::string_view n, OfferSO* v) { observer()(n, PayloadKind::Offer, PayloadName(v)); }

}  // namespace ZarnokGame::EventSystem
