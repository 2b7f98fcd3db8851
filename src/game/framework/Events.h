#pragma once
// The game's bus events, declared once with their payload kinds. An `EventName<P>` carries its
// payload type, so raising or listening with another kind does not compile; the text is the
// name the logs, analytics and the --events file show.
#include <string>
#include <string_view>

namespace hf {
class GameObject;
}
namespace ZarnokGame::UpgradeSystem {
class Upgrade;
}
class Quest;
class OfferSO;

namespace ZarnokGame::EventSystem {

/// The payload kinds, in the order of the bus's tables.
enum class PayloadKind { None, Int, Float, String, SceneObject, Upgrade, Quest, Offer };

/// What the bus carries for each payload type: its kind and the call a listener answers. Types
/// without a specialisation are not payloads.
template <class P>
struct Payload;
template <>
struct Payload<void> {
    static constexpr PayloadKind kind = PayloadKind::None;
    using Call = void();
};
template <>
struct Payload<int> {
    static constexpr PayloadKind kind = PayloadKind::Int;
    using Call = void(int);
};
template <>
struct Payload<float> {
    static constexpr PayloadKind kind = PayloadKind::Float;
    using Call = void(float);
};
template <>
struct Payload<std::string> {
    static constexpr PayloadKind kind = PayloadKind::String;
    using Call = void(const std::string&);
};
template <>
struct Payload<hf::GameObject*> {
    static constexpr PayloadKind kind = PayloadKind::SceneObject;
    using Call = void(hf::GameObject*);
};
template <>
struct Payload<ZarnokGame::UpgradeSystem::Upgrade*> {
    static constexpr PayloadKind kind = PayloadKind::Upgrade;
    using Call = void(ZarnokGame::UpgradeSystem::Upgrade*);
};
template <>
struct Payload<Quest*> {
    static constexpr PayloadKind kind = PayloadKind::Quest;
    using Call = void(Quest*);
};
template <>
struct Payload<OfferSO*> {
    static constexpr PayloadKind kind = PayloadKind::Offer;
    using Call = void(OfferSO*);
};

template <class P>
concept BusPayload = requires {
    Payload<P>::kind;
};

/// An event name with its payload type (void: none). The text is not copied: it must outlive
/// every use, as the catalogue's literals and a scene object's own strings do.
template <BusPayload P = void>
class EventName {
public:
    using payload_type = P;
    constexpr explicit EventName(std::string_view name) : name_(name) {}
    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

/// Every event the game raises or listens to in code. Screens, cameras and offer listeners may
/// also be wired in scene data to any payload-less name.
namespace Events {
using Upgrade = ZarnokGame::UpgradeSystem::Upgrade;

// Battle flow
inline constexpr EventName<> OnGameStarted{"OnGameStarted"};
inline constexpr EventName<> OnGameFinished{"OnGameFinished"};
inline constexpr EventName<> OnGameFailed{"OnGameFailed"};
inline constexpr EventName<> OnRevive{"OnRevive"};
inline constexpr EventName<> OnEnemyBaseDestroyed{"OnEnemyBaseDestroyed"};
/// Killed fraction of the current wave.
inline constexpr EventName<float> OnDeadCount{"OnDeadCount"};
/// The wave beginning, counted from 1.
inline constexpr EventName<int> OnWaveStarted{"OnWaveStarted"};
/// Raised by nothing in the game: enemy templates that count for a wave raise it themselves.
inline constexpr EventName<> OnEnemyDied{"OnEnemyDied"};
/// The new speed factor.
inline constexpr EventName<float> OnSpeedChanged{"OnSpeedChanged"};
/// The creature's name.
inline constexpr EventName<std::string> OnCreatureSpawned{"OnCreatureSpawned"};
/// The egg dropped on the player's base.
inline constexpr EventName<hf::GameObject*> OnEggDropped{"OnEggDropped"};

// Board
/// The template of the merged level.
inline constexpr EventName<hf::GameObject*> OnMerge{"OnMerge"};
inline constexpr EventName<> OnNewEggLevel{"OnNewEggLevel"};
/// A purchase refused for want of money.
inline constexpr EventName<> OnNotEnoughMoney{"OnNotEnoughMoney"};

// Economy
/// The new balance.
inline constexpr EventName<float> OnMoneyChanged{"OnMoneyChanged"};
/// The new amount.
inline constexpr EventName<int> OnResourceChanged{"OnResourceChanged"};
/// Raised by nothing yet; its display is inert.
inline constexpr EventName<float> OnMoneyPerSecondChanged{"OnMoneyPerSecondChanged"};
inline constexpr EventName<Upgrade*> OnUpgrade{"OnUpgrade"};
inline constexpr EventName<Upgrade*> OnAfterUpgrade{"OnAfterUpgrade"};
/// Raised by nothing yet; the upgrade row listens.
inline constexpr EventName<> OnMove{"OnMove"};
inline constexpr EventName<> OnStop{"OnStop"};

// Village
inline constexpr EventName<> OnConstructionOpen{"OnConstructionOpen"};
inline constexpr EventName<> OnConstructionExit{"OnConstructionExit"};
/// The village being built.
inline constexpr EventName<int> OnVillageFocus{"OnVillageFocus"};
inline constexpr EventName<> OnVillageCompleted{"OnVillageCompleted"};
inline constexpr EventName<> OnAllVillagesCompleted{"OnAllVillagesCompleted"};
/// The money due.
inline constexpr EventName<int> ShowOfflineEarnings{"ShowOfflineEarnings"};

// Meta
inline constexpr EventName<> OnTutorialFinished{"OnTutorialFinished"};
inline constexpr EventName<OfferSO*> OnOfferShow{"OnOfferShow"};
inline constexpr EventName<> MissionProgress{"MissionProgress"};
inline constexpr EventName<Quest*> QuestStarted{"QuestStarted"};
inline constexpr EventName<Quest*> QuestProgress{"QuestProgress"};
inline constexpr EventName<Quest*> QuestCompleted{"QuestCompleted"};
inline constexpr EventName<Quest*> QuestNotMultiplied{"QuestNotMultiplied"};
/// Opens the claim panel of a completed quest.
inline constexpr EventName<> QuestMultiplier{"QuestMultiplier"};
}  // namespace Events

}  // namespace ZarnokGame::EventSystem

// Game classes live in the global namespace; so does the short name of the catalogue.
namespace Events = ZarnokGame::EventSystem::Events;
