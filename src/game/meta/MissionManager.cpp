/*
 * Tracks progress, completion and claiming for the active missions and keeps them in one JSON
 * record. ChildInit restores that record by matching mission keys, and Progress and
 * ClaimMissionReward write it back as soon as they change something; pausing, quitting and
 * destruction write it too. Progress also passes its trigger on to the quests, and announces
 * mission changes through EventManager once they are saved.
 */
#include "game/meta/MissionManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/economy/MoneyPopper.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/QuestManager.h"
#include "platform/core/Log.h"
#include "platform/storage/StorageTransaction.h"

using ZarnokGame::EventSystem::EventManager;

void MissionManager::ChildInit() {
    Load();
}

void MissionManager::Load() {
    std::string text = SaveData::GetString(kSaveKey, R"({"missionSaves":[]})");
    std::string error;
    std::vector<std::string> skipped;
    auto record = MissionManagerSave::FromJson(text, &error, &skipped);
    if (!record) {
        // Treated like an absent record: every active mission starts afresh.
        hf::Log::Info("MissionManager: the saved missions do not parse (" + error +
                      "); starting them afresh.");
        record = MissionManagerSave{.missionSaves = std::vector<MissionSave>{}};
    }
    for (const std::string& s : skipped)
        hf::Log::Info("MissionManager: saved mission " + s + "; that mission starts afresh.");
    // A record without a mission list leaves the missions as they are: OnLoad is not called for
    // them.
    if (!record->missionSaves) return;
    for (MissionSO* mission : activeMissions) {
        if (!mission) continue;
        const MissionSave* match = nullptr;
        // Matching goes by key, so reordering activeMissions does not mix up saves. The first
        // entry with a key wins, and a mission without one is loaded from a default save.
        for (const MissionSave& s : *record->missionSaves)
            if (s.Key == mission->Key) {
                match = &s;
                break;
            }
        mission->OnLoad(match ? *match : MissionSave{});
    }
}

// The record is rebuilt from activeMissions alone, so the saved state of a mission no longer in
// that list is dropped.
void MissionManager::Save() const {
    MissionManagerSave record{.missionSaves = std::vector<MissionSave>{}};
    for (const MissionSO* mission : activeMissions)
        if (mission) record.missionSaves->push_back(mission->OnSave());
    SaveData::SetString(kSaveKey, record.ToJson());
}

void MissionManager::OnDestroy() {
    // Only the surviving instance owns the missions; a removed duplicate must not write.
    if (Existing() == this) Save();
}

void MissionManager::OnApplicationPause(bool paused) {
    if (paused && Existing() == this) Save();
}

void MissionManager::OnApplicationQuit() {
    if (Existing() == this) Save();
}

// The places go to open missions by list order, whatever their trigger: a completed but unclaimed
// mission still holds one, and a later mission with the right trigger gains nothing until a place
// frees up. Because the choice is made beforehand, a listener that claims the first mission does
// not bring the fourth into the same call.
void MissionManager::Progress(MissionTrigger trigger, int progressAmount) {
    // Quests count the same trigger words as missions.
    if (QuestManager* quests = QuestManager::Existing()) quests->Progress(trigger, float(progressAmount));
    // The first three open missions, taken before any listener runs.
    MissionSO* open[kProgressingMissions] = {};
    int n = 0;
    for (MissionSO* m : activeMissions) {
        if (n == kProgressingMissions) break;
        if (m && !m->Claimed) open[n++] = m;
    }
    for (int i = 0; i < n; ++i) {
        MissionSO* m = open[i];
        if (m->TriggerKey != trigger.word()) continue;
        // Counting goes on past the goal, but stops at the top of its range: a wrapped count would
        // read back as damaged and cost the mission its completion.
        const int64_t sum = int64_t(m->Progress) + progressAmount;
        // From 2147483640 an amount of 10 stops at 2147483647; a negative amount stops at 0 and
        // does not clear Completed.
        m->Progress = int(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
        if (m->Progress >= m->Goal) {
            m->Completed = true;
            hf::Log::Info("Mission completed! Claim your reward.");
        }
        // Saved before the event, so listeners run when the new progress is already written.
        Save();
        EventManager::TriggerEvent(Events::MissionProgress);
    }
}

void MissionManager::ClaimMissionReward(std::string_view missionKey) {
    ClaimMissionReward(missionKey, {}, false);
}

// Pays the first mission that has this key and is completed but unclaimed. An unknown key, an
// unfinished mission or a repeated claim changes nothing.
void MissionManager::ClaimMissionReward(std::string_view missionKey, hf::Vec3 source, bool uiSpace) {
    for (MissionSO* m : activeMissions) {
        if (!m || m->Key != missionKey || !m->Completed || m->Claimed) continue;
        // The claim and its reward commit together; the pieces then only show the payment.
        {
            hf::StorageTransaction claim;
            m->Claimed = true;
            SaveData::SetMoney(SaveData::Money() + float(m->Reward));
            Save();
        }
        MoneyPopper::Instance().Spawn(5, 0.0f, source, 250, {}, false, 0, uiSpace);
        hf::Log::Info("Reward claimed: " + std::to_string(m->Reward));
        return;
    }
}

void MissionManager::AddActiveMission(int missionIndex) {
    if (missionIndex < 0 || size_t(missionIndex) >= possibleMissions.size()) {
        hf::Log::Info("MissionManager: AddActiveMission(" + std::to_string(missionIndex) +
                      ") is outside the " + std::to_string(possibleMissions.size()) +
                      " possible missions; nothing added.");
        return;
    }
    // The mission joins with whatever state its object holds; nothing is loaded or saved here, so
    // it enters the record at the next Save.
    activeMissions.push_back(possibleMissions[size_t(missionIndex)]);
}

// The index counts open missions only, because the decrement is reached just for those. In the
// list claimed, A, null, B, index 0 gives A and index 1 gives B.
MissionSO* MissionManager::GetActiveMission(int index) const {
    if (index < 0) return nullptr;
    for (MissionSO* m : activeMissions)
        if (m && !m->Claimed && index-- == 0) return m;
    return nullptr;
}

// True only for a completed mission whose reward is waiting; one still in progress does not count.
bool MissionManager::HasUnclaimedMissions() const {
    for (const MissionSO* m : activeMissions)
        if (m && m->Completed && !m->Claimed) return true;
    return false;
}
