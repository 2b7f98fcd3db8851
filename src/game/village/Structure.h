#pragma once
// One structure of a village: its blocks in placing order, shown one by one as the builder pays
// for them. Blocks start hidden (scale 0, 5 units above their place) and fall in when placed. A
// completed structure shows its objectsToActivate and, while the scene stays loaded, can be
// collected once per raising of "ShowOfflineEarnings" for a small money reward.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class ResourceDisplay3D;
class StructureCollector;

class Structure : public hf::Component {
public:
    /// Height a hidden block waits above its place, world units.
    static constexpr float kDropHeight = 5;
    /// Money paid by one collection, in this many flying coins, scattered this far.
    static constexpr float kCollectReward = 25;
    static constexpr int kCollectPieces = 5;
    static constexpr float kCollectScatter = 250;

    /// Found among the children when left empty.
    hf::Ref<ResourceDisplay3D> resourceDisplay;
    /// Found among the children (inactive ones included) when left empty.
    hf::Ref<StructureCollector> collector;
    std::vector<hf::Ref<hf::GameObject>> objectsToActivate;
    std::vector<hf::Ref<hf::GameObject>> blocks;

    bool IsCompleted() const { return isCompleted; }
    int CompletedBlocks() const { return completedBlocks; }
    int BlockCount() const { return int(blocks.size()); }
    bool ReadyToCollect() const { return readyToCollect; }

    /// Places the next block with its fall-in; true when the structure is now complete.
    bool PlaceBlock();
    /// Restores `count` placed blocks (clamped to the block count) without the fall.
    void Activate(int count);
    void ActivateObjects();
    void OpenResourceDisplay();
    /// Plays the fall-in of every block, one after another (a scene binding).
    void Build();

    void OnTimeRetrieved(int amount);
    void OnCollected();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshDisplay();
    void HideDisplay();

    bool isCompleted = false;
    int completedBlocks = 0;
    bool readyToCollect = false;
    std::vector<hf::Vec3> restPositions_;  // local places of the blocks, taken before hiding them
    int collectConnection_ = -1;
};
