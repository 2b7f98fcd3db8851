#pragma once
// The character of the level map. On entering the map it stands on the point of the level it stood
// on last time; when a level has been unlocked since, it turns along the path, walks to the next
// point, turns to the viewer and that point's level opens. When nothing new is unlocked (a lost
// level, or a level past the authored points) the current level opens directly.
//
// Preference key: "LastLevel" (the level whose point the crawler stood on; 0 when absent), written
// before the walk starts, so an interrupted walk counts as done.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace hf {
class Animator;
class SplineFollower;
class Transform;
}  // namespace hf
class LevelPoint;

class MapCrawler : public hf::Component {
public:
    hf::Ref<hf::SplineFollower> follower;
    float speed = 2.5f;
    float animationStepTime = 1;  ///< seconds of one turning step
    /// Turns toward the viewer by `headWeight` (0 looks ahead, 1 at the viewer).
    hf::Ref<hf::GameObject> head;
    float headWeight = 1;
    hf::Ref<hf::Animator> animator;
    int lastLevel = 0;
    std::vector<hf::Ref<LevelPoint>> levelPoints;
    hf::Sequence seq, nextLevelSeq;

    static constexpr const char* kLastLevelKey = "LastLevel";
    static constexpr float kStartDelay = 0.6f;

    /// Starts walking along the path.
    void NextLevel();
    void OpenLevel(int index);
    void OpenCurrentLevel();

    bool walking() const { return walking_; }
    /// The level this visit opens, once decided (0 before).
    int openingLevel() const { return opening_; }

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnDestroy() override;

private:
    void SetWalking(bool on);
    void ApplyHead();
    LevelPoint* PointOf(int level) const;

    bool walking_ = false;
    int opening_ = 0;
};
