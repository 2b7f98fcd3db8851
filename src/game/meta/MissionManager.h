#pragma once
// Missions advance through trigger words reported by play (MissionTrigger::Merge, ...), complete
// at their goal and pay their money reward when claimed. Only the first three open missions of the
// active list advance. State lives in the mission assets; the manager restores it from the
// preference-store text "Missions" when it is created and writes it back when it is destroyed
// (and, so that a killed app keeps the progress, when the application pauses or quits).
#include <string_view>
#include <vector>

#include "game/framework/SingletonComponent.h"
#include "game/meta/MissionSO.h"
#include "game/meta/MissionTrigger.h"
#include "platform/core/Math.h"

class MissionManager final : public ZarnokGame::Singleton::SingletonComponent<MissionManager> {
public:
    /// Missions that AddActiveMission can add; set by content.
    std::vector<MissionSO*> possibleMissions;
    /// The missions in play, in display order: only these advance, show, save and load.
    std::vector<MissionSO*> activeMissions;

    /// How many open missions, from the top of the active list, a report can advance.
    static constexpr int kProgressingMissions = 3;

    /// Adds `progressAmount` to each of the first three open missions whose TriggerKey is
    /// `trigger`'s word, completes those reaching their goal and raises "MissionProgress" once per
    /// advanced mission. The active quest hears the same report.
    void Progress(MissionTrigger trigger, int progressAmount);
    /// Pays the first completed, unclaimed active mission with this key in 5 flying pieces from the
    /// centre of the screen; nothing when there is none.
    void ClaimMissionReward(std::string_view missionKey);
    /// The same, the pieces leaving `source` (a screen point when `uiSpace`, else a world point).
    void ClaimMissionReward(std::string_view missionKey, hf::Vec3 source, bool uiSpace);
    /// Appends possibleMissions[missionIndex] to the active list; an index out of range is logged
    /// and ignored.
    void AddActiveMission(int missionIndex);
    /// The index-th open active mission (no limit of three), or nullptr.
    MissionSO* GetActiveMission(int index) const;
    /// Some active mission is completed and not claimed.
    bool HasUnclaimedMissions() const;

    /// The preference-store key of the saved record.
    static constexpr const char* kSaveKey = "Missions";

    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void ChildInit() override;

private:
    void Load();
    void Save() const;
};
