/*
 * Tracks how many blocks are placed and keeps the block transforms and the remaining-count label
 * in step with that number. Awake has to run first: it records the rest positions that PlaceBlock,
 * Activate and Build look up by block index. Reaching the full count sets isCompleted, which opens
 * the collection cycle. In that cycle an offline-earnings event sets readyToCollect and shows the
 * collector, and a tap pays the reward, clears the flag and hides the collector again.
 */
#include "game/village/Structure.h"

#include <algorithm>

#include "game/economy/MoneyDisplay.h"
#include "game/economy/MoneyPopper.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/village/ResourceDisplay3D.h"
#include "game/village/StructureCollector.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Haptics.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

using ZarnokGame::EventSystem::EventManager;

namespace {

constexpr float kScaleInTime = 0.1f;
constexpr float kFallTime = 0.25f;
constexpr float kBuildStagger = 0.1f;
constexpr float kBuildFallTime = 0.5f;
constexpr float kBuildScaleTime = 0.25f;

}  // namespace

void Structure::Awake() {
    if (!resourceDisplay) resourceDisplay = gameObject().GetComponentInChildren<ResourceDisplay3D>(true);
    if (!collector) collector = gameObject().GetComponentInChildren<StructureCollector>(true);
    restPositions_.clear();
    for (auto& ref : blocks) {
        hf::GameObject* block = ref.get();
        if (!block) {
            // A placeholder for the missing block keeps restPositions_ and blocks on the same
            // indices.
            restPositions_.push_back({});
            continue;
        }
        hf::Transform& t = block->transform();
        // Recorded before the block is raised; taken afterwards, every placed block would come to
        // rest kDropHeight too high.
        restPositions_.push_back(t.localPosition());
        t.SetLocalScale({0, 0, 0});
        t.SetLocalPosition(t.localPosition() + hf::Vec3{0, kDropHeight, 0});
    }
    RefreshDisplay();
    HideDisplay();
    if (StructureCollector* c = collector.get()) {
        collectConnection_ = c->onCollected.Connect(hf::IfAlive(this, &Structure::OnCollected));
    }
}

void Structure::OnEnable() {
    EventManager::StartListening(Events::ShowOfflineEarnings, this, &Structure::OnTimeRetrieved);
}

void Structure::OnDisable() {
    EventManager::StopListening(Events::ShowOfflineEarnings, this, &Structure::OnTimeRetrieved);
}

bool Structure::PlaceBlock() {
    // Nothing is left to place, so the count stays put. A structure without blocks answers false
    // here until Activate has marked it completed.
    if (completedBlocks >= BlockCount()) return isCompleted;
    const size_t i = size_t(completedBlocks);
    if (hf::GameObject* block = blocks[i].get()) {
        hf::Transform& t = block->transform();
        // A tween still running on this transform would fight the new ones over the same scale and
        // position.
        engine().tweens().Kill(&t);
        hf::ScaleTo(t, {1, 1, 1}, kScaleInTime);
        hf::LocalMoveTo(t, restPositions_[i], kFallTime);
    }
    // A missing block counts as placed too; otherwise the structure could never be completed.
    ++completedBlocks;
    Platform::Haptic(hf::HapticKind::LightImpact);
    if (completedBlocks >= BlockCount()) {
        isCompleted = true;
        HideDisplay();
        ActivateObjects();
    }
    RefreshDisplay();
    return isCompleted;
}

void Structure::Activate(int count) {
    // A saved count may not fit the current block list: 12 with 10 blocks restores 10, and a
    // negative count restores none.
    count = std::clamp(count, 0, BlockCount());
    for (size_t i = 0; i < size_t(count); ++i) {
        hf::GameObject* block = blocks[i].get();
        if (!block) continue;
        hf::Transform& t = block->transform();
        engine().tweens().Kill(&t);
        // The position is set at once and only the scale is animated, so restored blocks grow in
        // place. Blocks from count onwards are left as they are.
        t.SetLocalPosition(restPositions_[i]);
        hf::ScaleTo(t, {1, 1, 1}, kScaleInTime);
    }
    completedBlocks = count;
    if (count >= BlockCount()) {
        isCompleted = true;
        ActivateObjects();
    }
    RefreshDisplay();
}

void Structure::ActivateObjects() {
    for (auto& ref : objectsToActivate)
        if (hf::GameObject* go = ref.get()) go->SetActive(true);
}

void Structure::OpenResourceDisplay() {
    if (ResourceDisplay3D* d = resourceDisplay.get()) d->gameObject().SetActive(true);
}

void Structure::HideDisplay() {
    if (ResourceDisplay3D* d = resourceDisplay.get()) d->gameObject().SetActive(false);
}

void Structure::RefreshDisplay() {
    // With 10 blocks and 4 placed the label shows 6. Callers update completedBlocks first.
    if (ResourceDisplay3D* d = resourceDisplay.get()) d->SetResourceText(BlockCount() - completedBlocks);
}

// Purely visual: completedBlocks and isCompleted do not change.
void Structure::Build() {
    hf::Sequence sequence = engine().tweens().NewSequence();
    for (size_t i = 0; i < blocks.size(); ++i) {
        hf::GameObject* block = blocks[i].get();
        if (!block) continue;
        hf::Transform& t = block->transform();
        // Block 3 starts at 0.3 s and lands at 0.8 s. The stagger is shorter than the fall, so
        // several blocks are in the air at once, and a missing block leaves its time slot empty.
        const float at = float(i) * kBuildStagger;
        sequence.Insert(at, hf::LocalMoveTo(t, restPositions_[i], kBuildFallTime));
        sequence.Insert(at, hf::ScaleTo(t, {1, 1, 1}, kBuildScaleTime));
    }
    sequence.SetLink(gameObject().handle());
}

void Structure::OnTimeRetrieved(int amount) {
    hf::Log::Info("OnTimeRetrieved");
    // The amount only decides whether there is something to collect; the reward itself is fixed.
    // The flag does not add up, so two events before a tap still give one collection.
    if (amount <= 0 || !isCompleted) return;
    readyToCollect = true;
    if (StructureCollector* c = collector.get()) c->gameObject().SetActive(true);
}

void Structure::OnCollected() {
    if (!isCompleted || !readyToCollect) return;
    hf::Log::Info("OnCollected");
    // Cleared before paying, so a further tap fails the check above until the next event sets it
    // again.
    readyToCollect = false;
    // Credited and committed with the tap; the coins only show it. Paid as they landed, leaving
    // the village (or a kill) while they flew lost the rest.
    {
        hf::StorageTransaction tx;
        SaveData::SetMoney(SaveData::Money() + kCollectReward);
    }
    MoneyPopper::Instance().ShowCredited(kCollectPieces, kCollectReward, transform().position(), kCollectScatter,
                                         false, true);
    if (StructureCollector* c = collector.get()) c->gameObject().SetActive(false);
}
