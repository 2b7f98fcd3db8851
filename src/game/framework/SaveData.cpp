#include "game/framework/SaveData.h"

#include <charconv>
#include <vector>

#include "game/framework/EventManager.h"
#include "platform/core/Assert.h"
#include "platform/storage/MemoryPreferenceStore.h"

using ZarnokGame::EventSystem::EventManager;

hf::PreferenceStore& SaveData::Store() {
    auto& services = hf::Engine::Current().services();
    HF_ASSERT(services.prefs != nullptr, "no preference store installed");
    if (!services.prefs) services.prefs = std::make_unique<hf::MemoryPreferenceStore>();
    return *services.prefs;
}

namespace {
int IntOr(std::string_view key, int fallback) {
    auto& s = SaveData::Store();
    return s.HasKey(key) ? s.GetInt(key, fallback) : fallback;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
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

int SaveData::CurrentLevel() { return IntOr("CurrentLevel", 1); }
void SaveData::SetCurrentLevel(int level) { Store().SetInt("CurrentLevel", level); }

float SaveData::Money() {
    auto& s = Store();
    return s.HasKey("money") ? s.GetFloat("money", 500.0f) : 500.0f;
}

void SaveData::SetMoney(float money) {
    Store().SetFloat("money", money);
    EventManager::TriggerEvent("OnMoneyChanged", money);
}

int SaveData::Resource() { return IntOr("resource", 34); }

void SaveData::SetResource(int resource) {
    Store().SetInt("resource", resource);
    EventManager::TriggerEvent("OnResourceChanged", resource);
}

bool SaveData::IsTutorialFinished() { return IntOr("Tutorial", 0) != 0; }
void SaveData::SetIsTutorialFinished(bool finished) { Store().SetInt("Tutorial", finished ? 1 : 0); }
bool SaveData::IsFirstLaunch() { return IntOr("FirstLaunch", 1) != 0; }
void SaveData::SetIsFirstLaunch(bool first) { Store().SetInt("FirstLaunch", first ? 1 : 0); }
int SaveData::MaxEggLevel() { return IntOr("MaxEggLevel", 1); }
void SaveData::SetMaxEggLevel(int level) { Store().SetInt("MaxEggLevel", level); }
int SaveData::CurrentQuestIndex() { return IntOr("CurrentQuestIndex", 0); }
void SaveData::SetCurrentQuestIndex(int index) { Store().SetInt("CurrentQuestIndex", index); }
int SaveData::AdFrequency() { return IntOr("AdFrequency", 0); }
void SaveData::SetAdFrequency(int value) { Store().SetInt("AdFrequency", value); }
int SaveData::QuestMultiplierFrequency() { return IntOr("QuestMultiplierFrequency", 0); }
void SaveData::SetQuestMultiplierFrequency(int value) { Store().SetInt("QuestMultiplierFrequency", value); }
int SaveData::CompletedStructureCount() { return IntOr("Tutorial", 0); }
void SaveData::SetCompletedStructureCount(int count) { Store().SetInt("Tutorial", count); }

bool SaveData::HasKey(std::string_view key) { return Store().HasKey(key); }
int SaveData::GetInt(std::string_view key) { return IntOr(key, 0); }
void SaveData::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

float SaveData::GetFloat(std::string_view key) {
    auto& s = Store();
    return s.HasKey(key) ? s.GetFloat(key, 0.0f) : 0.0f;
}

void SaveData::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
bool SaveData::GetBool(std::string_view key) { return IntOr(key, 0) != 0; }
void SaveData::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::string SaveData::GetString(std::string_view key, std::string_view fallback) {
    auto& s = Store();
    return s.HasKey(key) ? s.GetString(key, fallback) : std::string(fallback);
}

void SaveData::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
int SaveData::GetUpgradeLevel(std::string_view key) { return IntOr(key, 1); }
void SaveData::SetUpgradeLevel(std::string_view key, int level) { Store().SetInt(key, level); }
int SaveData::GetSettingState(std::string_view key) { return IntOr(key, 1); }
void SaveData::SetSettingState(std::string_view key, int state) { Store().SetInt(key, state); }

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
    auto r = std::from_chars(p.data(), p.data() + p.size(), value);
    return (r.ec == std::errc() && r.ptr == p.data() + p.size()) ? value : 0;
}

void SaveData::EquipItem(StoreItemType type, int index) {
    auto parts = Split(GetString("EquippedItems", GetDefaultEquippedItems()));
    size_t i = size_t(type);
    // A damaged list too short for the type is padded with 0 rather than written out of bounds.
    if (parts.size() <= i) parts.resize(i + 1, "0");
    parts[i] = std::to_string(index);
    SetString("EquippedItems", Join(parts));
}

int SaveData::WatchedAdsFor(std::string_view key) {
    if (key.empty()) return 0;
    return GetInt("WatchedAdsFor_" + std::string(key));
}

void SaveData::IncrementWatchedAdsFor(std::string_view key, int value) {
    if (key.empty()) return;
    SetInt("WatchedAdsFor_" + std::string(key), WatchedAdsFor(key) + value);
}
