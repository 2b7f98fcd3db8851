#pragma once
// The typed facade over the preference store: named accessors for the well-known keys, generic
// accessors for keys other systems build, and change events for the two currencies. Every getter
// reads the store; every setter writes at once. A stored value outside its range (a damaged store)
// is logged with its key and reads as the nearest valid value; money that is not a finite number is
// never written. Callers check balances.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/SingletonComponent.h"
#include "game/store/StoreItemType.h"

namespace hf {
class PreferenceStore;
}

class SaveData final : public ZarnokGame::Singleton::SingletonComponent<SaveData> {
public:
    using StoreItemType = ZarnokGame::StoreSystem::StoreItemType;

    /// The highest level number a store may hold; beyond it a level reads and is written as this.
    static constexpr int kMaxLevel = 1000000;

    // ---- named accessors (key, default when absent, valid range)
    static int CurrentLevel();  // "CurrentLevel", 1, 1..kMaxLevel
    static void SetCurrentLevel(int level);
    static float Money();  // "money", 500, finite and >= 0; the setter raises "OnMoneyChanged" with the new balance
    static void SetMoney(float money);
    static int Resource();  // "resource", 34, >= 0; the setter raises "OnResourceChanged" with the new amount
    static void SetResource(int resource);
    static bool IsTutorialFinished();  // "Tutorial" non-zero
    static void SetIsTutorialFinished(bool finished);
    static bool IsFirstLaunch();  // "FirstLaunch", true
    static void SetIsFirstLaunch(bool first);
    static int MaxEggLevel();  // "MaxEggLevel", 1
    static void SetMaxEggLevel(int level);
    static int CurrentQuestIndex();  // "CurrentQuestIndex", 0
    static void SetCurrentQuestIndex(int index);
    static int AdFrequency();  // "AdFrequency", 0
    static void SetAdFrequency(int value);
    static int QuestMultiplierFrequency();  // "QuestMultiplierFrequency", 0
    static void SetQuestMultiplierFrequency(int value);
    static int ProgressPercentage();  // "ProgressPercentage", 0, >= 0
    static void SetProgressPercentage(int percent);
    /// Shares the key "Tutorial" with IsTutorialFinished: finishing the tutorial writes 1 and every
    /// completed structure adds 1, so the flag reads true whenever the count is non-zero.
    static int CompletedStructureCount();
    static void SetCompletedStructureCount(int count);

    /// Not stored: 1 at start; money from damaging enemies is multiplied by it.
    static inline float IncomeMultiplier = 1.0f;

    // ---- generic accessors
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key);  // 0 when absent
    /// The stored int when it lies in [min, max]; nullopt when absent, and (reported by key) when of
    /// another type or outside the range: for values where a damaged one must mean "none", not a bound.
    static std::optional<int> GetIntWithin(std::string_view key, int min, int max);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key);  // 0 when absent
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key);  // false when absent
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static int GetUpgradeLevel(std::string_view key);  // 1 when absent
    static void SetUpgradeLevel(std::string_view key, int level);
    static int GetSettingState(std::string_view key);  // 1 when absent, 0..1
    static void SetSettingState(std::string_view key, int state);

    // ---- the key space, for writing a key from text (--set-pref)
    enum class KeyType { Text, Int, Money };
    struct Key {
        std::string_view name;
        KeyType type;
        int min = 0, max = 0;  ///< the valid range of an Int key
    };
    /// One of the game's own keys; nothing for a key other systems build (an upgrade's level, a
    /// setting, "WatchedAdsFor_" + key), which has no fixed type.
    static std::optional<Key> FindKey(std::string_view key);

    // ---- other operations
    /// Money += amount (raises "OnMoneyChanged").
    static void AddMoney(int money);
    /// One "0" per store item type joined by ",": "0,0".
    static std::string GetDefaultEquippedItems();
    /// Element `type` of "EquippedItems"; a missing or unreadable element (a damaged store) reads as 0.
    static int GetEquippedItem(StoreItemType type);
    static void EquipItem(StoreItemType type, int index);
    /// 0 for an empty or absent key, else the int under "WatchedAdsFor_" + key (>= 0).
    static int WatchedAdsFor(std::string_view key);
    /// Nothing for an empty key.
    static void IncrementWatchedAdsFor(std::string_view key, int value);

    /// The store behind the facade: the running engine's.
    static hf::PreferenceStore& Store();
};
