#pragma once
// The process-wide event bus: components raise named events with an optional payload; whoever
// listens to that name on that payload kind is called, synchronously, in subscription order.
// Each payload kind is its own channel: "OnX" with an int and "OnX" without payload never meet.
//
// A listener is identified by its receiving object and method, so a freshly built listener
// removes the one added earlier:
//   EventManager::StartListening("OnMoneyChanged", this, &MoneyDisplay::OnMoneyChanged);
//   EventManager::StopListening("OnMoneyChanged", this, &MoneyDisplay::OnMoneyChanged);
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace ZarnokGame::UpgradeSystem {
class Upgrade;
}
class Quest;
class OfferSO;

namespace ZarnokGame::EventSystem {

/// Name of a data-asset payload for the event log; defined beside the asset types.
std::string PayloadName(const ZarnokGame::UpgradeSystem::Upgrade* upgrade);
std::string PayloadName(const Quest* quest);
std::string PayloadName(const OfferSO* offer);

/// The payload kinds, in the order of the bus's tables.
enum class PayloadKind { None, Int, Float, String, SceneObject, Upgrade, Quest, Offer };

/// A callback with its identity: receiving object and method (or, for a plain function, a key).
template <class... Args>
class Listener {
public:
    using Fn = std::function<void(Args...)>;

    /// Listener on a member function of a scene object (component) or any other object.
    template <class C, class M>
    static Listener Of(C* receiver, M method) {
        Listener l;
        l.receiver_ = receiver;
        if constexpr (std::is_base_of_v<hf::Object, C>) l.handle_ = static_cast<hf::Object*>(receiver)->handle();
        static_assert(sizeof(M) <= sizeof(l.method_), "method pointer too large");
        std::memcpy(l.method_.data(), &method, sizeof(M));
        l.methodType_ = &typeid(M);
        l.fn_ = [receiver, method](Args... a) { (receiver->*method)(a...); };
        return l;
    }
    /// Listener on a plain callable; `key` is its identity (two listeners with one key are equal).
    static Listener Fn_(const void* key, Fn fn) {
        Listener l;
        l.receiver_ = key;
        l.fn_ = std::move(fn);
        return l;
    }

    bool SameAs(const Listener& o) const {
        return receiver_ == o.receiver_ && methodType_ == o.methodType_ && method_ == o.method_;
    }
    /// False once the receiving scene object has been destroyed.
    bool ReceiverAlive() const { return !handle_ || hf::ObjectRegistry::Resolve(handle_) != nullptr; }
    void operator()(Args... a) const { fn_(a...); }

private:
    const void* receiver_ = nullptr;
    hf::ObjectHandle handle_{};
    std::array<unsigned char, 16> method_{};
    const std::type_info* methodType_ = nullptr;
    Fn fn_;
};

class EventManager final : public hf::Component {
public:
    using Upgrade = ZarnokGame::UpgradeSystem::Upgrade;

    // ---- subscribing: one overload per payload kind
    static void StartListening(std::string_view eventName, Listener<> l) { Add(eventName, std::move(l)); }
    static void StartListening(std::string_view eventName, Listener<int> l) { Add(eventName, std::move(l)); }
    static void StartListening(std::string_view eventName, Listener<float> l) { Add(eventName, std::move(l)); }
    static void StartListening(std::string_view eventName, Listener<const std::string&> l) { Add(eventName, std::move(l)); }
    static void StartListening(std::string_view eventName, Listener<hf::GameObject*> l) { Add(eventName, std::move(l)); }
    static void StartListening(std::string_view eventName, Listener<Upgrade*> l) { Add(eventName, std::move(l)); }
    static void StartListening(std::string_view eventName, Listener<Quest*> l) { Add(eventName, std::move(l)); }
    static void StartListening(std::string_view eventName, Listener<OfferSO*> l) { Add(eventName, std::move(l)); }

    static void StopListening(std::string_view eventName, const Listener<>& l) { Remove(eventName, l); }
    static void StopListening(std::string_view eventName, const Listener<int>& l) { Remove(eventName, l); }
    static void StopListening(std::string_view eventName, const Listener<float>& l) { Remove(eventName, l); }
    static void StopListening(std::string_view eventName, const Listener<const std::string&>& l) { Remove(eventName, l); }
    static void StopListening(std::string_view eventName, const Listener<hf::GameObject*>& l) { Remove(eventName, l); }
    static void StopListening(std::string_view eventName, const Listener<Upgrade*>& l) { Remove(eventName, l); }
    static void StopListening(std::string_view eventName, const Listener<Quest*>& l) { Remove(eventName, l); }
    static void StopListening(std::string_view eventName, const Listener<OfferSO*>& l) { Remove(eventName, l); }

    /// Member-function shorthands: the payload kind follows from the method's parameter.
    template <class C, class... A>
    static void StartListening(std::string_view eventName, C* receiver, void (C::*method)(A...)) {
        StartListening(eventName, Listener<A...>::Of(receiver, method));
    }
    template <class C, class... A>
    static void StopListening(std::string_view eventName, C* receiver, void (C::*method)(A...)) {
        StopListening(eventName, Listener<A...>::Of(receiver, method));
    }

    // ---- raising
    static void TriggerEvent(std::string_view eventName) { Dispatch<>(eventName); }
    static void TriggerEvent(std::string_view eventName, int value) { Dispatch<int>(eventName, value); }
    static void TriggerEvent(std::string_view eventName, float value) { Dispatch<float>(eventName, value); }
    static void TriggerEvent(std::string_view eventName, const std::string& value) {
        Dispatch<const std::string&>(eventName, value);
    }
    static void TriggerEvent(std::string_view eventName, const char* value) { TriggerEvent(eventName, std::string(value)); }
    static void TriggerEvent(std::string_view eventName, hf::GameObject* value) { Dispatch<hf::GameObject*>(eventName, value); }
    static void TriggerEvent(std::string_view eventName, Upgrade* value) { Dispatch<Upgrade*>(eventName, value); }
    static void TriggerEvent(std::string_view eventName, Quest* value) { Dispatch<Quest*>(eventName, value); }
    static void TriggerEvent(std::string_view eventName, OfferSO* value) { Dispatch<OfferSO*>(eventName, value); }

    /// Sees every dispatch (the app's --events log). Payload text: the number, the string, or the
    /// name of the object or data asset; empty for none.
    using Observer = std::function<void(std::string_view eventName, PayloadKind kind, const std::string& payload)>;
    static void SetObserver(Observer observer);

    /// The live bus, found or created (created ones survive scene loads).
    static EventManager& instance();

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // A dispatch holds the list it began with; a subscription made meanwhile copies the list
    // first (copy on write), so the running dispatch calls exactly the listeners it began with.
    // With no dispatch running, subscriptions change the list in place.
    template <class... A>
    using List = std::shared_ptr<std::vector<Listener<A...>>>;
    template <class... A>
    using Table = std::unordered_map<std::string, List<A...>, NameHash, std::equal_to<>>;

    template <class... A>
    Table<A...>& table() {
        return std::get<Table<A...>>(tables_);
    }

    template <class... A>
    static void Add(std::string_view eventName, Listener<A...> l);
    template <class... A>
    static void Remove(std::string_view eventName, const Listener<A...>& l);
    template <class... A, class... V>
    static void Dispatch(std::string_view eventName, V&&... value);

    static hf::Ref<EventManager>& bus();
    static Observer& observer();
    static void Observe(std::string_view eventName);
    static void Observe(std::string_view eventName, int v);
    static void Observe(std::string_view eventName, float v);
    static void Observe(std::string_view eventName, const std::string& v);
    static void Observe(std::string_view eventName, hf::GameObject* v);
    static void Observe(std::string_view eventName, Upgrade* v);
    static void Observe(std::string_view eventName, Quest* v);
    static void Observe(std::string_view eventName, OfferSO* v);

    std::tuple<Table<>, Table<int>, Table<float>, Table<const std::string&>, Table<hf::GameObject*>,
               Table<Upgrade*>, Table<Quest*>, Table<OfferSO*>>
        tables_;
};

template <class... A>
void EventManager::Add(std::string_view eventName, Listener<A...> l) {
    auto& t = instance().table<A...>();
    auto it = t.find(eventName);
    if (it == t.end()) it = t.emplace(std::string(eventName), std::make_shared<std::vector<Listener<A...>>>()).first;
    if (it->second.use_count() > 1) it->second = std::make_shared<std::vector<Listener<A...>>>(*it->second);
    it->second->push_back(std::move(l));
}

template <class... A>
void EventManager::Remove(std::string_view eventName, const Listener<A...>& l) {
    EventManager* bus = EventManager::bus().get();
    if (!bus) return;  // never create a bus just to unsubscribe (teardown, quitting)
    auto& t = bus->table<A...>();
    auto it = t.find(eventName);
    if (it == t.end()) return;
    auto& list = it->second;
    auto same = [&](const Listener<A...>& x) { return x.SameAs(l); };
    if (std::none_of(list->begin(), list->end(), same)) return;
    if (list.use_count() > 1) list = std::make_shared<std::vector<Listener<A...>>>(*list);
    std::erase_if(*list, same);  // an emptied list stays in the table
}

template <class... A, class... V>
void EventManager::Dispatch(std::string_view eventName, V&&... value) {
    auto& t = instance().table<A...>();
    if (observer()) Observe(eventName, value...);
    auto it = t.find(eventName);
    if (it == t.end()) return;
    const List<A...> snapshot = it->second;
    for (const auto& l : *snapshot)
        if (l.ReceiverAlive()) l(value...);
}

}  // namespace ZarnokGame::EventSystem
