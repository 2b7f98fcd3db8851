#pragma once
// The merge board of a battle scene (and of the tutorial scenes), built as one call.
//
// Layout, in the parent's space (y up; the lane and the player's base lie towards +z): `columns`
// slot columns centred on x = 0, `config.spacing` apart; rows from z = 0 towards -z, nearest the
// base first: the plain merge rows, then the socket block's row, then the spawner row. Slot tops
// are at y = 0.2; eggs rest on them and drag on the plane y = 0.5 (world). The board reaches
// `BoardRefs::depth` towards -z.
//
// What it creates under `parent`:
//   - one upgradeable spawner slot per entry of `spawnerPrices` (a price of 0 or less: bought in
//     the scene data), each with its three views: the merge slot (tap: buy an egg), the locked
//     view (tap: buy the slot) and the upgrade panel (tap: upgrade); and its save record;
//   - `mergeRows` rows of plain merge slots, and one socket block over a further row of slots
//     (tap: buy it) with its save record, unless `socketBlockPrice` is 0 or less;
//   - the SlotManager (which lists the spawner slots first, so rewards land in them), its
//     container of merge results and the board record (SaveSlots);
//   - the Speeder; the TapInput that delivers taps to every TapTarget of the scene (turret
//     platforms included);
//   - unless `buildUi` is off, a screen-space canvas with the speed button, the boost indicator
//     and the upgrade toggle (opens or closes every spawner slot's upgrade panel).
// It also names the content's physics layers (DefineLayers; idempotent).
//
// Object names (for scripts and tests): SpawnerSlot<i> with its views SpawnerMergeSlot<i>,
// LockedSlot<i> and UpgradePanel<i>; MergeSlot<row>_<column>; ExpansionSlot<column> under the
// SocketBlock; SpeedButton, SpeedBoost and UpgradeButton on the BoardCanvas.
//
// Save identities start with `saveIdPrefix`, not with the scene's name, so every battle level
// shows the same board: "<prefix>/UpgradeableSlot/<i>", "<prefix>/Slots", "<prefix>/SocketBlock/0".
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/physics/LayerMask.h"

namespace hf {
class Button;
}
class SlotManager;
class Slot;
class SocketBlock;
class Speeder;
class TapInput;
class UpgradeableSlot;

namespace content {

struct BoardConfig {
    std::string saveIdPrefix = "Board";
    /// Purchase price of each spawner slot, left to right; 0 or less: bought from the start.
    std::vector<float> spawnerPrices{0, 250, 1500, 6000};
    int columns = 4;
    int mergeRows = 2;
    /// Money for the socket block covering one extra row; 0 or less: no socket block.
    int socketBlockPrice = 12000;
    /// World units between slot centres.
    float spacing = 1.15f;
    /// The rewarded egg-slot offer's template (see EggSlotOffer); nullptr: merges offer none.
    const hf::Prefab* rewardedEggSlotTemplate = nullptr;
    bool buildUi = true;
};

struct BoardRefs {
    hf::Ref<hf::GameObject> root;
    hf::Ref<SlotManager> slotManager;
    hf::Ref<Speeder> speeder;
    hf::Ref<TapInput> taps;
    /// Left to right.
    std::vector<hf::Ref<UpgradeableSlot>> spawnerSlots;
    /// The plain merge slots row by row (nearest the base first), then the socket block's slots.
    std::vector<hf::Ref<Slot>> mergeSlots;
    std::vector<hf::Ref<SocketBlock>> socketBlocks;
    hf::Ref<hf::Button> speedButton;
    hf::Ref<hf::Button> upgradeButton;
    /// Layers of the eggs and of the board's drop targets.
    int placeableLayer = 0;
    int slotLayer = 0;
    /// What an egg's drop query sees (every layer but "Placeable" and "Stickman"): a base that
    /// takes eggs needs its collider on one of these layers and a DropHandler.
    hf::LayerMask eggDropMask;
    /// World units the board reaches from z = 0 towards -z.
    float depth = 0;
};

/// Builds the board under `parent` (nullptr: at the scene's root). Call from a scene builder.
BoardRefs BuildBoard(hf::Transform* parent, const BoardConfig& config = {});

}  // namespace content
