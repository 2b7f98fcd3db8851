#pragma once
// The process-wide event bus: components raise named events with an optional payload; whoever
// listens to that name on that payload kind is called, synchronously, in subscription order.
// Each payload kind is its own channel: "OnX" with an int and "OnX" without payload never meet.
// Names come from the typed catalogue (Events.h), so a name and its payload kind always agree.
//
// A listener is identified by its receiving object and method, so a freshly built listener
// removes the one added earlier:
//   EventManager::StartListening(Events::OnMoneyChanged, this, &MoneyDisplay::OnMoneyChanged);
//   EventManager::StopListening(Events::OnMoneyChanged, this, &MoneyDisplay::OnMoneyChanged);
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/Events.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace ZarnokGame::EventSystem {

namespace detail {
template <class C, class Call>
struct MemberCall;
template <class C, class... A>
struct MemberCall<C, void(A...)> {
    using Method = void (C::*)(A...);
    static auto Bind(C* receiver, Method method) {
        return [receiver, method](A... a) { (receiver->*method)(a...); };
    }
};

// Payload text for the event log: the number, the string, or the name of the object or asset.
inline std::string PayloadText() {
    return {};
}
inline std::string PayloadText(int v) {
    return std::to_string(v);
}
std::string PayloadText(float v);
inline std::string PayloadText(const std::string& v) {
    return v;
}
std::string PayloadText(const hf::GameObject* v);
// Data assets, named where they are raised (where their type is complete); this keeps the bus
// free of the asset types.
template <class A>
std::string PayloadText(const A* asset) {
    if (!asset) return {};
    return asset->name.empty() ? asset->key : asset->name;
}
}  // namespace detail

/// Who a listener is: its receiving object and method (or, for a plain function, its key).
struct ListenerKey {
    const void* receiver = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, 16> method{};
    bool operator==(const ListenerKey&) const = default;
};

struct ListenerKeyHash {
    size_t operator()(const ListenerKey& k) const {
        uint64_t words[2];
        std::memcpy(words, k.method.data(), sizeof words);
        size_t h = std::hash<const void*>{}(k.receiver);
        for (size_t part : {std::hash<const void*>{}(k.methodType), size_t(words[0]), size_t(words[1])})
            h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};

/// A callback with its identity: receiving object and method (or, for a plain function, a key).
template <BusPayload P = void>
class Listener {
public:
    using Call = typename Payload<P>::Call;
    using Fn = std::function<Call>;
    /// A method of `C` that answers this payload kind.
    template <class C>
    using Method = typename detail::MemberCall<C, Call>::Method;

    /// Listener on a member function of a scene object (component) or any other object.
    template <class C>
    static Listener Of(C* receiver, Method<C> method) {
        Listener l;
        l.key_.receiver = receiver;
        if constexpr (std::is_base_of_v<hf::Object, C>) l.handle_ = static_cast<hf::Object*>(receiver)->handle();
        static_assert(sizeof(method) <= sizeof(l.key_.method), "method pointer too large");
        std::memcpy(l.key_.method.data(), &method, sizeof(method));
        l.key_.methodType = &typeid(Method<C>);
        l.fn_ = detail::MemberCall<C, Call>::Bind(receiver, method);
        return l;
    }
    /// Listener on a plain callable; `key` is its identity (two listeners with one key are equal).
    static Listener Fn_(const void* key, Fn fn) {
        Listener l;
        l.key_.receiver = key;
        l.fn_ = std::move(fn);
        return l;
    }

    const ListenerKey& key() const { return key_; }
    /// False once the receiving scene object has been destroyed.
    bool ReceiverAlive() const { return !handle_ || hf::ObjectRegistry::Resolve(handle_) != nullptr; }
    template <class... A>
    void operator()(A&&... a) const {
        fn_(std::forward<A>(a)...);
    }

private:
    ListenerKey key_;
    hf::ObjectHandle handle_{};
    Fn fn_;
};

/// A value that may be raised with a payload of type `P`: numbers exactly (an int is never taken
/// for a float, nor the reverse), anything else by conversion.
template <class V, class P>
concept PayloadValue =
    !std::is_void_v<P> &&
    (std::is_arithmetic_v<P> ? std::same_as<std::remove_cvref_t<V>, P> : std::convertible_to<V, P>);

class EventManager final : public hf::Component {
public:
    // ---- subscribing; the payload kind follows from the name
    template <BusPayload P>
    static void StartListening(EventName<P> event, std::type_identity_t<Listener<P>> l) {
        Add(event.name(), std::move(l));
    }
    template <BusPayload P>
    static void StopListening(EventName<P> event, const std::type_identity_t<Listener<P>>& l) {
        Remove(event.name(), l);
    }
    template <BusPayload P, class C>
    static void StartListening(EventName<P> event, C* receiver,
                               typename Listener<P>::template Method<C> method) {
        Add(event.name(), Listener<P>::Of(receiver, method));
    }
    template <BusPayload P, class C>
    static void StopListening(EventName<P> event, C* receiver,
                              typename Listener<P>::template Method<C> method) {
        Remove(event.name(), Listener<P>::Of(receiver, method));
    }

    // ---- raising
    static void TriggerEvent(EventName<> event) { Dispatch<void>(event.name()); }
    template <BusPayload P, class V>
    requires PayloadValue<V, P>
    static void TriggerEvent(EventName<P> event, V&& value) {
        if constexpr (std::same_as<std::remove_cvref_t<V>, P>)
            Dispatch<P>(event.name(), value);
        else
            Dispatch<P>(event.name(), P(std::forward<V>(value)));
    }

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
    // Listeners of one name, in subscription order. A stopped one leaves a hole, found through
    // `where` and swept once holes are the majority, so stopping costs no search and the order of
    // the rest never changes. A dispatch holds the list it began with; a change made meanwhile
    // copies the list first (copy on write), so the running dispatch calls exactly the listeners
    // it began with. With no dispatch running, changes are made in place.
    template <class P>
    struct Channel {
        std::shared_ptr<std::vector<std::optional<Listener<P>>>> list =
            std::make_shared<std::vector<std::optional<Listener<P>>>>();
        std::unordered_multimap<ListenerKey, uint32_t, ListenerKeyHash> where;  // into list
        size_t holes = 0;

        void Own() {
            if (list.use_count() > 1) list = std::make_shared<std::vector<std::optional<Listener<P>>>>(*list);
        }
        void Sweep();
    };
    template <class P>
    using Table = std::unordered_map<std::string, Channel<P>, NameHash, std::equal_to<>>;

    template <class P>
    Table<P>& table() {
        return std::get<Table<P>>(tables_);
    }

    template <class P>
    static void Add(std::string_view eventName, Listener<P> l);
    template <class P>
    static void Remove(std::string_view eventName, const Listener<P>& l);
    template <class P, class... V>
    static void Dispatch(std::string_view eventName, const V&... value);

    static hf::Ref<EventManager>& bus();
    static Observer& observer();

    std::tuple<Table<void>, Table<int>, Table<float>, Table<std::string>, Table<hf::GameObject*>,
               Table<Events::Upgrade*>, Table<Quest*>, Table<OfferSO*>>
        tables_;
};

template <class P>
void EventManager::Channel<P>::Sweep() {
    auto& all = *list;
    where.clear();
    uint32_t kept = 0;
    for (auto& l : all)
        if (l) {
            where.emplace(l->key(), kept);
            if (&all[kept] != &l) all[kept] = std::move(l);
            ++kept;
        }
    all.resize(kept);
    holes = 0;
}

template <class P>
void EventManager::Add(std::string_view eventName, Listener<P> l) {
    auto& t = instance().table<P>();
    auto it = t.find(eventName);
    if (it == t.end()) it = t.emplace(std::string(eventName), Channel<P>{}).first;
    Channel<P>& ch = it->second;
    ch.Own();
    ch.where.emplace(l.key(), uint32_t(ch.list->size()));
    ch.list->push_back(std::move(l));
}

template <class P>
void EventManager::Remove(std::string_view eventName, const Listener<P>& l) {
    EventManager* bus = EventManager::bus().get();
    if (!bus) return;  // never create a bus just to unsubscribe (teardown, quitting)
    auto& t = bus->table<P>();
    auto it = t.find(eventName);
    if (it == t.end()) return;
    Channel<P>& ch = it->second;
    auto [first, last] = ch.where.equal_range(l.key());
    if (first == last) return;
    ch.Own();  // also before a sweep, which works in place
    for (auto at = first; at != last; ++at, ++ch.holes) (*ch.list)[at->second].reset();
    ch.where.erase(first, last);
    if (ch.holes * 2 > ch.list->size()) ch.Sweep();  // an emptied channel stays in the table
}

template <class P, class... V>
void EventManager::Dispatch(std::string_view eventName, const V&... value) {
    auto& t = instance().table<P>();
    if (observer()) observer()(eventName, Payload<P>::kind, detail::PayloadText(value...));
    auto it = t.find(eventName);
    if (it == t.end()) return;
    const auto snapshot = it->second.list;
    for (const auto& l : *snapshot)
        if (l && l->ReceiverAlive()) (*l)(value...);
}

}  // namespace ZarnokGame::EventSystem
