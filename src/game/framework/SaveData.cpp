/*
 * Turns raw preference-store entries into values the game can use, and writes values back under
 * the same keys. Int reads go through StoredInt, which settles whether a whole number is stored;
 * IntOr then adds the fallback and the range, while GetIntWithin gives nothing for a value out of
 * range. Money and generic floats have their own check for finite numbers. A number that fails one
 * of these checks is reported through ReportOnce, and reading it leaves the stored entry as it is.
 * Equipped items are one comma-separated text, split and joined again for each change.
 */
#include "game/framework/SaveData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "game/framework/EventManager.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"

using ZarnokGame::EventSystem::EventManager;

hf::PreferenceStore& SaveData::Store() {
    auto& services = hf::Engine::Current().services();
    HF_ASSERT(services.prefs != nullptr, "no preference store installed");
    // Reached only when the assertion lets the program go on. The new store is kept in the
    // engine's services, so later calls share it and can read back what earlier ones wrote.
    if (!services.prefs) services.prefs = std::make_unique<hf::MemoryPreferenceStore>();
    return *services.prefs;
}

namespace {

// A damaged value is reported once per key and value: getters run every frame.
void ReportOnce(std::string_view key, const std::string& value, const std::string& verdict) {
    // Holds the last reported value of each key, so a key is logged again when its bad value
    // changes: readings of -3, -3, -5, -3 log three times. std::less<> lets find take the
    // string_view without building a string on each read.
    static std::map<std::string, std::string, std::less<>> reported;
    auto it = reported.find(key);
    if (it != reported.end() && it->second == value) return;
    reported.insert_or_assign(std::string(key), value);
    hf::Log::Info("SaveData: \"" + std::string(key) + "\" holds " + value + ", " + verdict);
}

// The stored int; nullopt when absent, or when of another type, which is reported as reading as
// `readsAs()` (called only then: getters run every frame).
template <class ReadsAs>
std::optional<int> StoredInt(std::string_view key, ReadsAs&& readsAs) {
    auto& s = SaveData::Store();
    if (!s.HasKey(key)) return std::nullopt;
    int32_t low = s.GetInt(key, std::numeric_limits<int32_t>::min());
    // One read can't tell a stored INT_MIN from the fallback, so a second read with fallback 0
    // decides. A value of another type gives INT_MIN and then 0, so there is no int; a stored
    // INT_MIN comes back both times and is returned as a real value.
    if (low == std::numeric_limits<int32_t>::min() && s.GetInt(key, 0) == 0) {
        ReportOnce(key, "a value that is not a whole number", "which reads as " + readsAs());
        return std::nullopt;
    }
    return low;
}

std::string Range(int min, int max) { return std::to_string(min) + ".." + std::to_string(max); }

// The stored int, or `fallback` when absent; a value of another type reads as `fallback` and one
// outside [min, max] as the nearest bound, both reported.
int IntOr(std::string_view key, int fallback, int min = std::numeric_limits<int>::min(),
          int max = std::numeric_limits<int>::max()) {
    const std::optional<int> value = StoredInt(key, [&] { return std::to_string(fallback); });
    // The fallback skips the range check below, so a caller must pass one that lies in its own
    // range.
    if (!value) return fallback;
    // With the bounds 1..1000000 of CurrentLevel, a stored 0 reads as 1 and 2000000 as 1000000.
    // Under the default bounds no int fails this test, so those callers get whatever number is
    // stored.
    if (*value < min || *value > max) {
        const int near = *value < min ? min : max;
        ReportOnce(key, std::to_string(*value),
                   "outside " + Range(min, max) + "; it reads as " + std::to_string(near));
        return near;
    }
    return *value;
}

// Empty elements are kept so that positions still match the item types: "3,,1" gives "3", "" and
// "1", and an empty text gives one empty element.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // For the last element comma is npos, and npos - start still exceeds what is left, so
        // substr takes the rest of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += ',';
        out += parts[i];
    }
    return out;
}
}  // namespace

int SaveData::CurrentLevel() { return IntOr("CurrentLevel", 1, 1, kMaxLevel); }
void SaveData::SetCurrentLevel(int level) { Store().SetInt("CurrentLevel", std::clamp(level, 1, kMaxLevel)); }

float SaveData::Money() {
    auto& s = Store();
    if (!s.HasKey("money")) return 500.0f;
    // With NaN as the fallback, a value of another type fails the finite check below instead of
    // passing as a real balance.
    float money = s.GetFloat("money", std::numeric_limits<float>::quiet_NaN());
    if (!std::isfinite(money)) {
        ReportOnce("money", std::isnan(money) ? "a value that is not a number" : std::to_string(money),
                   "not a balance; it reads as 500");
        return 500.0f;
    }
    // A negative balance has a nearest valid value, 0. NaN and infinity have none, which is why
    // they read as the starting 500 above.
    if (money < 0) {
        ReportOnce("money", std::to_string(money), "below zero; it reads as 0");
        return 0.0f;
    }
    return money;
}

void SaveData::SetMoney(float money) {
    if (!std::isfinite(money)) {
        // An overflowing sum would otherwise stay in the store for good.
        hf::Log::Info("SaveData: refusing to store money " + std::to_string(money) + "; the balance stays " +
                      std::to_string(Money()));
        return;
    }
    // Stored before the event is raised, so a listener that calls Money() sees the new balance. A
    // refused amount returns earlier and raises no event.
    Store().SetFloat("money", money);
    EventManager::TriggerEvent(Events::OnMoneyChanged, money);
}

int SaveData::Resource() { return IntOr("resource", 34, 0); }

void SaveData::SetResource(int resource) {
    Store().SetInt("resource", resource);
    EventManager::TriggerEvent(Events::OnResourceChanged, resource);
}

// Tests for non-zero rather than 1, because completed structures raise the same number further.
bool SaveData::IsTutorialFinished() { return IntOr("Tutorial", 0) != 0; }
// Overwrites the shared structure count: with 4 stored, true sets it to 1 and false to 0.
void SaveData::SetIsTutorialFinished(bool finished) { Store().SetInt("Tutorial", finished ? 1 : 0); }
bool SaveData::IsFirstLaunch() { return IntOr("FirstLaunch", 1) != 0; }
void SaveData::SetIsFirstLaunch(bool first) { Store().SetInt("FirstLaunch", first ? 1 : 0); }
int SaveData::MaxEggLevel() { return IntOr("MaxEggLevel", 1, 1); }
void SaveData::SetMaxEggLevel(int level) { Store().SetInt("MaxEggLevel", level); }
int SaveData::CurrentQuestIndex() { return IntOr("CurrentQuestIndex", 0, 0); }
void SaveData::SetCurrentQuestIndex(int index) { Store().SetInt("CurrentQuestIndex", index); }
int SaveData::AdFrequency() { return IntOr("AdFrequency", 0, 0); }
void SaveData::SetAdFrequency(int value) { Store().SetInt("AdFrequency", value); }
int SaveData::QuestMultiplierFrequency() { return IntOr("QuestMultiplierFrequency", 0, 0); }
void SaveData::SetQuestMultiplierFrequency(int value) { Store().SetInt("QuestMultiplierFrequency", value); }
int SaveData::ProgressPercentage() { return IntOr("ProgressPercentage", 0, 0); }
void SaveData::SetProgressPercentage(int percent) { Store().SetInt("ProgressPercentage", percent); }
int SaveData::CompletedStructureCount() { return IntOr("Tutorial", 0, 0); }
void SaveData::SetCompletedStructureCount(int count) { Store().SetInt("Tutorial", count); }

bool SaveData::HasKey(std::string_view key) { return Store().HasKey(key); }
int SaveData::GetInt(std::string_view key) { return IntOr(key, 0); }

std::optional<int> SaveData::GetIntWithin(std::string_view key, int min, int max) {
    const std::optional<int> value = StoredInt(key, [] { return std::string("none"); });
    // An absent or wrongly typed value is already nullopt and passes straight through. For the
    // range 0..3 a stored 2 is returned, while a stored 7 becomes nullopt where IntOr would give
    // 3.
    if (!value || (*value >= min && *value <= max)) return value;
    ReportOnce(key, std::to_string(*value), "outside " + Range(min, max) + "; it reads as none");
    return std::nullopt;
}
void SaveData::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

float SaveData::GetFloat(std::string_view key) {
    auto& s = Store();
    if (!s.HasKey(key)) return 0.0f;
    float value = s.GetFloat(key, 0.0f);
    if (std::isfinite(value)) return value;
    ReportOnce(key, std::isnan(value) ? "a value that is not a number" : std::to_string(value), "which reads as 0");
    return 0.0f;
}

void SaveData::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
bool SaveData::GetBool(std::string_view key) { return IntOr(key, 0) != 0; }
void SaveData::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::string SaveData::GetString(std::string_view key, std::string_view fallback) {
    auto& s = Store();
    return s.HasKey(key) ? s.GetString(key, fallback) : std::string(fallback);
}

void SaveData::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
// No range is applied, so a stored 0 reads as 0; the 1 stands in only for an absent or wrongly
// typed value.
int SaveData::GetUpgradeLevel(std::string_view key) { return IntOr(key, 1); }
void SaveData::SetUpgradeLevel(std::string_view key, int level) { Store().SetInt(key, level); }
// 1 on, 0 off: the toggles show "on" only for 1 while the sound and haptics take any non-zero
// value as on, so a damaged value must read as one of the two for both to agree.
int SaveData::GetSettingState(std::string_view key) { return IntOr(key, 1, 0, 1); }
void SaveData::SetSettingState(std::string_view key, int state) { Store().SetInt(key, state); }

std::optional<SaveData::Key> SaveData::FindKey(std::string_view key) {
    constexpr int kAny = std::numeric_limits<int>::max();
    // Keep these ranges within what the getters accept, or a value written from text could read
    // back as a different one. Text and Money entries leave min and max at 0, which says nothing
    // about their values.
    static constexpr Key kKeys[] = {
        {"money", KeyType::Money},
        {"CurrentLevel", KeyType::Int, 1, kMaxLevel},
        {"resource", KeyType::Int, 0, kAny},
        {"MaxEggLevel", KeyType::Int, 1, kAny},
        {"CurrentQuestIndex", KeyType::Int, 0, kAny},
        {"Tutorial", KeyType::Int, 0, kAny},
        {"FirstLaunch", KeyType::Int, 0, 1},
        {"AdFrequency", KeyType::Int, 0, kAny},
        {"QuestMultiplierFrequency", KeyType::Int, 0, kAny},
        {"ProgressPercentage", KeyType::Int, 0, kAny},
        {"EquippedItems", KeyType::Text},
        {"LastSpinTime", KeyType::Text},
        {"PlayerName", KeyType::Text},
        {"Missions", KeyType::Text},
    };
    for (const Key& k : kKeys)
        if (k.name == key) return k;
    return std::nullopt;
}

// Adds to the balance as read, not as stored: with no key yet, 50 gives 550, and over a stored -20
// it gives 50. A negative amount subtracts and is not stopped at zero.
void SaveData::AddMoney(int money) { SetMoney(Money() + float(money)); }

std::string SaveData::GetDefaultEquippedItems() {
    std::vector<std::string> zeros(ZarnokGame::StoreSystem::kStoreItemTypeCount, "0");
    return Join(zeros);
}

int SaveData::GetEquippedItem(StoreItemType type) {
    auto parts = Split(GetString("EquippedItems", GetDefaultEquippedItems()));
    size_t i = size_t(type);
    if (i >= parts.size()) return 0;
    int value = 0;
    const std::string& p = parts[i];
    // The number must fill the whole element: "12x" stops at the x, an empty element has no digits
    // and 99999999999 overflows int, so all three read as 0.
    auto r = std::from_chars(p.data(), p.data() + p.size(), value);
    return (r.ec == std::errc() && r.ptr == p.data() + p.size()) ? value : 0;
}

void SaveData::EquipItem(StoreItemType type, int index) {
    auto parts = Split(GetString("EquippedItems", GetDefaultEquippedItems()));
    size_t i = size_t(type);
    // A damaged list too short for the type is padded with 0 rather than written out of bounds.
    if (parts.size() <= i) parts.resize(i + 1, "0");
    // Only this element changes; the others go back as the text they were. For a type of value 1
    // and index 4, a stored "3" is padded to "3,0" and saved as "3,4".
    parts[i] = std::to_string(index);
    SetString("EquippedItems", Join(parts));
}

int SaveData::WatchedAdsFor(std::string_view key) {
    if (key.empty()) return 0;
    return IntOr("WatchedAdsFor_" + std::string(key), 0, 0);
}

void SaveData::IncrementWatchedAdsFor(std::string_view key, int value) {
    if (key.empty()) return;
    // Counts on from the checked value: a stored 2 plus 1 gives 3, while a damaged -7 reads as 0
    // and gives 1.
    SetInt("WatchedAdsFor_" + std::string(key), WatchedAdsFor(key) + value);
}
