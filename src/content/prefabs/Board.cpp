/*
 * Builds the merge board: rows of slots, an optional row sold as one block, the spawner slots that
 * sell eggs, and the managers, saves and buttons around them. BuildBoard works in a fixed order,
 * slots first, then SlotManager and Speeder, then the buttons, and collects what it makes in
 * BoardRefs. BuildBoardUi reads the speeder and the spawner slots from there, so it has to come
 * last. Taps reach the game through TapTarget on the world objects and through onClick on the two
 * canvas buttons.
 */
#include "content/prefabs/Board.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "content/EngineSetup.h"
#include "content/data/LoadUpgrades.h"
#include "content/prefabs/Eggs.h"
#include "content/prefabs/UiBuild.h"
#include "game/board/BoardSupport.h"
#include "game/board/SaveBlock.h"
#include "game/board/SaveSlots.h"
#include "game/board/SaveUpgradeableSlot.h"
#include "game/board/Slot.h"
#include "game/board/SlotGraphics.h"
#include "game/board/SlotManager.h"
#include "game/board/SlotSpawner.h"
#include "game/board/SocketBlock.h"
#include "game/board/SpeedAnimation.h"
#include "game/board/Speeder.h"
#include "game/board/TapInput.h"
#include "game/board/TapTarget.h"
#include "game/board/UpgradeableSlot.h"
#include "game/economy/ButtonUpgrade.h"
#include "game/economy/UpgradePrice.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "game/framework/ButtonSound.h"
#include "game/ui/TextTranslator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

// The height of a slot's box. Anchors and labels are placed from it, so changing it moves them
// along with the surface.
constexpr float kSlotTop = 0.2f;
constexpr float kSlotSize = 0.95f;
/// World units per canvas unit of the labels lying on the board.
constexpr float kLabelScale = 0.004f;
constexpr int kBoardUiOrder = order::kBoard;
/// Canvas units from the screen's bottom to the centres of the board's two buttons: at the screen's
/// edges beside the lane, clear of the board below.
constexpr float kButtonHeight = 1150;

constexpr hf::Color kMergeSlot = hf::Color::Rgb(0xD9C29A);
constexpr hf::Color kSpawnerSlot = hf::Color::Rgb(0xF2D37A);
constexpr hf::Color kLocked = hf::Color::Rgb(0x8C8A86);
constexpr hf::Color kUpgradePanel = hf::Color::Rgb(0x26344F);  // dark, so the green "affordable" texts read
constexpr hf::Color kExpansionSlot = hf::Color::Rgb(0xBFA77F);
constexpr hf::Color kSocketBlock = hf::Color::Rgb(0x6F5B45);
constexpr hf::Color kInk = hf::Color::Rgb(0x4A2F1A);
constexpr hf::Color kPriceGold = hf::Color::Rgb(0xFFD54A);
constexpr hf::Color kSpeedButton = hf::Color::Rgb(0xF28A2E);
constexpr hf::Color kUpgradeButton = hf::Color::Rgb(0x4FA34A);

// Drawn box and collider get the same size and the same offset, so what is seen is what is hit.
// The offset of half the height puts the object's origin at the bottom of the box.
void AddBox(hf::GameObject* go, hf::Vec3 size, hf::Color color, int layer) {
    go->SetLayer(layer);
    auto* r = go->AddComponent<hf::ShapeRenderer>();
    r->shape = hf::Shape::Box;
    r->size = size;
    r->offset = {0, size.y * 0.5f, 0};
    r->color = color;
    auto* box = go->AddComponent<hf::BoxCollider>();
    box->center = r->offset;
    box->size = size;
}

/// A world-space canvas lying flat on the board (its top towards +z), centred at `at` in
/// `parent`'s space, `size` canvas units.
hf::GameObject* WorldCanvas(hf::GameObject* parent, const std::string& name, hf::Vec3 at, hf::Vec2 size) {
    hf::GameObject* go = hf::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    // A canvas faces along z; a quarter turn about x lays it flat so that it can be read from
    // above. At 0.004 world units per canvas unit, a label 240 wide covers 0.96, just inside a
    // slot of width 1.
    go->transform().SetLocalRotation(hf::Quat::AngleAxis(90, hf::Vec3::Right()));
    go->transform().SetLocalScale({kLabelScale, kLabelScale, kLabelScale});
    go->AddComponent<hf::RectTransform>()->sizeDelta = size;
    go->AddComponent<hf::Canvas>()->renderMode = hf::RenderMode::WorldSpace;
    return go;
}

hf::Text* WorldLabel(hf::GameObject* parent, const std::string& name, hf::Vec3 at, hf::Vec2 size,
                     const std::string& text, float fontSize, hf::Color color) {
    return ui::AddText(WorldCanvas(parent, name, at, size), text, fontSize, hf::TextAnchor::MiddleCenter, color);
}

// In this file it is given objects that already have their collider from AddBox, which is what a
// tap can hit.
hf::GameObject* Tappable(hf::GameObject* go, std::function<void()> onTap) {
    go->AddComponent<TapTarget>()->onTap.Connect(std::move(onTap));
    return go;
}

// The anchor lies on the surface of the box, so an egg placed at refTransform rests on the slot
// and is not sunk into it.
Slot* AddSlot(hf::GameObject* go) {
    hf::GameObject* anchor = hf::GameObject::Create("Anchor", go);
    anchor->transform().SetLocalPosition({0, kSlotTop, 0});
    auto* slot = go->AddComponent<Slot>();
    slot->refTransform = anchor;
    slot->confetti = &MergeConfettiPrefab();
    return slot;
}

Slot* BuildMergeSlot(hf::GameObject* parent, const std::string& name, hf::Vec3 at, hf::Color color) {
    hf::GameObject* go = hf::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    AddBox(go, {kSlotSize, kSlotTop, kSlotSize}, color, layer::kSlot);
    return AddSlot(go);
}

// Makes one place on the board with three views in the same spot: the slot that sells eggs, the
// locked block that sells the slot, and the upgrade panel. At the start exactly one of the first
// two is active and the panel is closed. UpgradeableSlot, on the root above them, gets references
// to them all and stays active whichever view is shown.
UpgradeableSlot* BuildSpawnerSlot(hf::GameObject* parent, int index, hf::Vec3 at, float price,
                                  const std::string& saveIdPrefix) {
    // A price of 0 or less means that the player owns the slot from the start. It then begins at
    // level 1 and its stored price becomes 0, even if a negative one was configured.
    const bool bought = price <= 0;
    hf::GameObject* root = hf::GameObject::Create("SpawnerSlot" + std::to_string(index), parent);
    root->transform().SetLocalPosition(at);
    const float rest = UpgradeableSlot::kRestingScale;
    root->transform().SetLocalScale({rest, rest, rest});
    auto* upgradeable = root->AddComponent<UpgradeableSlot>();
    upgradeable->price = bought ? 0 : price;
    upgradeable->upgradePrice =
        hf::Engine::Current().assets().Find<ZarnokGame::UpgradeSystem::UpgradePrice>(kSlotUpgradePrice);
    // Taken before the views are built, because the handlers of the locked block and the upgrade
    // panel both capture it.
    hf::Ref<UpgradeableSlot> ref(upgradeable);

    // The merge slot: sells the slot level's egg on a tap.
    hf::GameObject* merge = hf::GameObject::Create("SpawnerMergeSlot" + std::to_string(index), root);
    AddBox(merge, {1, kSlotTop, 1}, kSpawnerSlot, layer::kSlot);
    Slot* slot = AddSlot(merge);
    slot->level = bought ? 1 : 0;
    // The spawner needs both objects: the UpgradeableSlot for the slot's state and the Slot that
    // receives the egg.
    auto* spawner = merge->AddComponent<SlotSpawner>();
    spawner->settings = &EggSpawnSetting();
    spawner->upgradeableSlot = upgradeable;
    spawner->slot = slot;
    hf::Ref<SlotSpawner> spawnerRef(spawner);
    Tappable(merge, [spawnerRef] {
        if (spawnerRef) spawnerRef->Tap();
    });
    hf::Text* level = WorldLabel(merge, "Level", {0, kSlotTop + 0.01f, 0.3f}, {240, 60}, "", 44, kInk);
    hf::Text* eggPrice = WorldLabel(merge, "EggPrice", {0, kSlotTop + 0.01f, -0.05f}, {240, 90}, "", 64, kInk);
    // Just the egg's price is handed to SlotGraphics; the level label is left out of its list.
    merge->AddComponent<SlotGraphics>()->texts.emplace_back(&eggPrice->gameObject());
    merge->SetActive(bought);

    // The locked view: buys the slot on a tap.
    hf::GameObject* locked = hf::GameObject::Create("LockedSlot" + std::to_string(index), root);
    // On the platform layer, unlike the merge slot, so a search limited to the slot layer passes
    // over a slot that isn't bought yet. The upgrade panel does the same, for the time it covers
    // the slot.
    AddBox(locked, {1, kSlotTop, 1}, kLocked, layer::kPlatform);
    locked->GetComponent<hf::ShapeRenderer>()->icon = "lock";
    Tappable(locked, [ref] {
        if (ref) ref->Unlock();
    });
    hf::Text* lockPrice =
        WorldLabel(locked, "Price", {0, kSlotTop + 0.01f, -0.28f}, {240, 80}, "", 60, kPriceGold);
    // The opposite of the merge slot's state above: the two fill the same space, so one of them
    // must be off.
    locked->SetActive(!bought);

    // The upgrade panel: raises the level on a tap while open.
    hf::GameObject* panel = hf::GameObject::Create("UpgradePanel" + std::to_string(index), root);
    AddBox(panel, {1, kSlotTop, 1}, kUpgradePanel, layer::kPlatform);
    Tappable(panel, [ref] {
        if (ref) ref->Upgrade();
    });
    // A strip along the panel's top edge that turns green with the texts when affordable.
    hf::GameObject* frame = WorldCanvas(panel, "Frame", {0, kSlotTop + 0.005f, 0}, {250, 250});
    // The strip's canvas lies 0.005 above the panel and the labels 0.01, so the strip never covers
    // the texts and neither sinks into the box. That canvas is 250 units wide, which is 1 world
    // unit, the panel's full width.
    hf::GameObject* strip = ui::Element("Border", frame, {0.5f, 1}, {0.5f, 1}, {0, -6}, {230, 18});
    auto* borderImage = ui::AddImage(strip, hf::Color::White(), "pill");
    hf::Text* nextLevel = WorldLabel(panel, "NextLevel", {0, kSlotTop + 0.01f, 0.3f}, {240, 60}, "", 44, hf::Color::White());
    // Two lines' room, so the caption can be read at the slot's size in either language.
    hf::Text* description =
        WorldLabel(panel, "Description", {0, kSlotTop + 0.01f, 0.04f}, {240, 82}, "BETTER EGGS", 34, hf::Color::White());
    description->gameObject().AddComponent<TextTranslator>()->translations = {{"en", "BETTER EGGS"},
                                                                             {"tr", "DAHA İYİ YUMURTA"}};
    hf::Text* upgradePrice =
        WorldLabel(panel, "Price", {0, kSlotTop + 0.01f, -0.25f}, {240, 80}, "", 56, hf::Color::White());
    panel->SetActive(false);

    // From here on the component has everything it switches or writes to. The price and level
    // labels were created empty, so their contents come from it.
    upgradeable->mergeSlot = slot;
    upgradeable->spawner = spawner;
    upgradeable->lockSlot = locked;
    upgradeable->upgradeSlot = panel;
    upgradeable->lockPriceField = lockPrice;
    upgradeable->upgradePriceField = upgradePrice;
    upgradeable->upgradeLevelText = nextLevel;
    upgradeable->upgradeDescriptionText = description;
    upgradeable->slotLevelText = level;
    upgradeable->slotPriceText = eggPrice;
    upgradeable->upgradeBorderImage = borderImage;

    auto* save = root->AddComponent<SaveUpgradeableSlot>();
    save->slot = upgradeable;
    // The index is part of the id: with the prefix "A", the third slot is saved as
    // "A/UpgradeableSlot/2". Reordering the configured prices would hand a stored state to a
    // different slot.
    save->saveId = saveIdPrefix + "/UpgradeableSlot/" + std::to_string(index);
    return upgradeable;
}

// Covers a whole row with one block. The slots underneath are built already and are passed in as
// `covered`, so that the block knows which ones it is holding.
SocketBlock* BuildSocketBlock(hf::GameObject* parent, const std::vector<hf::Ref<Slot>>& covered, float z,
                              float width, float spacing, int price, const std::string& saveIdPrefix) {
    hf::GameObject* go = hf::GameObject::Create("SocketBlock", parent);
    go->transform().SetLocalPosition({0, 0, z});
    // Taller than the slots, so taps and drops over the row meet the block first.
    AddBox(go, {width, kSlotTop * 2, spacing * 0.98f}, kSocketBlock, layer::kPlatform);
    // The block is 0.98 of the spacing deep, which leaves a thin gap to the rows in front and
    // behind.
    go->GetComponent<hf::ShapeRenderer>()->icon = "lock";
    auto* block = go->AddComponent<SocketBlock>();
    block->price = price;
    block->slots = covered;
    block->priceTextColor = kPriceGold;
    hf::Text* text = WorldLabel(go, "PriceTag", {width * 0.3f, kSlotTop * 2 + 0.01f, 0}, {400, 120}, "", 90, kPriceGold);
    // `ui` and `priceText` are the same label, once as the object and once as its text.
    block->ui = &text->gameObject();
    block->priceText = text;
    hf::Ref<SocketBlock> ref(block);
    Tappable(go, [ref] {
        if (ref) ref->Buy();
    });

    // Beside the block, not on it: the block's object is hidden once bought.
    auto* save = hf::GameObject::Create("SocketBlockSave", parent)->AddComponent<SaveBlock>();
    save->block = block;
    // The number is fixed, because a board has at most one such block. The prefix has to keep the
    // ids of different boards apart.
    save->saveId = saveIdPrefix + "/SocketBlock/0";
    return block;
}

// The label shows the English text straight away, and the same string is the translator's "en"
// entry, so the two can't differ at the start.
hf::Button* RoundButton(hf::GameObject* canvas, const char* name, hf::Vec2 anchor, hf::Vec2 position, hf::Color color,
                        const char* icon, const char* en, const char* tr) {
    hf::GameObject* go = ui::Element(name, canvas, anchor, anchor, position, {200, 200});
    ui::AddImage(go, color, "circle", true);
    auto* button = go->AddComponent<hf::Button>();
    go->AddComponent<ButtonSound>();
    hf::GameObject* glyph = ui::Element("Icon", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 24}, {100, 100});
    ui::AddImage(glyph, hf::Color::White(), std::string("icon:") + icon);
    hf::GameObject* label = ui::Element("Label", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -55}, {200, 50});
    ui::AddText(label, en, 36, hf::TextAnchor::MiddleCenter);
    label->AddComponent<TextTranslator>()->translations = {{"en", en}, {"tr", tr}};
    return button;
}

// Needs `refs.speeder` and `refs.spawnerSlots` to be filled in: the speeder is used without a null
// test, and the slots are copied here, so one added later would be missed by the upgrade button.
void BuildBoardUi(hf::GameObject* root, BoardRefs& refs) {
    hf::GameObject* canvas = hf::GameObject::Create("BoardCanvas", root);
    canvas->AddComponent<hf::RectTransform>();
    canvas->AddComponent<hf::Canvas>()->sortingOrder = kBoardUiOrder;
    canvas->AddComponent<hf::CanvasScaler>();

    // The handler captures this copy and not `refs`, which is a local of BuildBoard and is gone by
    // the time the player taps.
    hf::Ref<Speeder> speeder = refs.speeder;
    refs.speedButton = RoundButton(canvas, "SpeedButton", {1, 0}, {-120, kButtonHeight}, kSpeedButton, "speed", "SPEED", "HIZ");
    refs.speedButton->onClick.Connect([speeder] {
        if (speeder) speeder->Boost();
    });

    // Shown by the Speeder while any boost runs.
    hf::GameObject* indicator = ui::Element("SpeedBoost", canvas, {1, 0}, {1, 0}, {-20, kButtonHeight + 130}, {200, 80});
    auto* animation = indicator->AddComponent<SpeedAnimation>();
    for (int i = 0; i < 3; ++i) {
        // The factor (i - 1) centres the three arrows: they stand at -56, 0 and 56.
        hf::GameObject* arrow = ui::Element("Arrow" + std::to_string(i), indicator, {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {float(i - 1) * 56, 0}, {70, 70});
        ui::AddImage(arrow, kSpeedButton, "icon:play");
        // The arrows start at scale 0, unseen, and are handed to SpeedAnimation in order from left
        // to right.
        arrow->transform().SetLocalScale(hf::Vec3::Zero());
        animation->arrows.emplace_back(arrow);
    }
    indicator->SetActive(false);
    refs.speeder->speedBoostEffect = indicator;

    std::vector<hf::Ref<UpgradeableSlot>> slots = refs.spawnerSlots;
    refs.upgradeButton =
        RoundButton(canvas, "UpgradeButton", {0, 0}, {120, kButtonHeight}, kUpgradeButton, "arrow_up", "UPGRADE", "GELİŞTİR");
    // Dims the button while no bought slot's next upgrade is affordable; taps still open the mode,
    // where each slot shows its price.
    auto* entry = refs.upgradeButton->gameObject().AddComponent<ButtonUpgrade>();
    hf::GameObject* dim = ui::Element("Disabled", &refs.upgradeButton->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {0, 0}, {200, 200});
    ui::AddImage(dim, {0.2f, 0.2f, 0.2f, 0.55f}, "circle");
    entry->disabledButton = dim;
    entry->slots = slots;
    // One button both opens and closes the mode. It first asks whether any slot is open and then
    // treats all of them alike: with one of three open, a tap closes the three, and the next tap
    // opens them. Deciding inside the second loop would let the first slot's change alter the
    // answer for the rest. Slots that are gone are skipped.
    refs.upgradeButton->onClick.Connect([slots] {
        bool open = false;
        for (auto& s : slots) open = open || (s && s->UpgradeOpened());
        for (auto& s : slots)
            if (UpgradeableSlot* slot = s.get()) open ? slot->CloseUpgrade() : slot->OpenUpgrade();
    });
}

}  // namespace

// Rows run towards -z from the board's origin: merge rows, then the block's row if it has a price,
// then the spawners. With 3 columns, 2 merge rows, a block and a spacing of 1, the merge rows are
// at z 0 and -1, the block at -2 and the spawners at -3, which makes 4 rows and a depth of 3.5.
BoardRefs BuildBoard(hf::Transform* parent, const BoardConfig& config) {
    // Must come before the slots are built and before the mask below names layers.
    DefineLayers();
    BoardRefs refs;
    hf::GameObject* root = hf::GameObject::Create("Board", parent ? &parent->gameObject() : nullptr);
    refs.root = root;
    refs.placeableLayer = layer::kPlaceable;
    refs.slotLayer = layer::kSlot;
    // A dropped egg's ray should meet the board and the battlefield, but not other placeable
    // objects or the stickmen.
    refs.eggDropMask = board::Without(hf::LayerMask::Everything(), {"Placeable", "Stickman"});
    refs.taps = root->AddComponent<TapInput>();

    // At least one column, since the column count is used as a divisor below.
    const int columns = std::max(config.columns, 1);
    const float s = config.spacing;
    // Centres the columns on x 0: with 3 they stand at -1, 0 and 1 times the spacing, with 4 at
    // -1.5, -0.5, 0.5 and 1.5.
    auto x = [&](int column) { return (float(column) - float(columns - 1) * 0.5f) * s; };
    const bool socket = config.socketBlockPrice > 0;
    const int rows = std::max(config.mergeRows, 0) + (socket ? 1 : 0) + 1;
    const float spawnerZ = -float(rows - 1) * s;
    // Measured from the centre of the first row to the outer edge of the first spawner row, hence
    // the extra half spacing.
    refs.depth = float(rows - 1) * s + s * 0.5f;

    // Spawner slots first: the slot manager lists slots in creation order and rewards go to the
    // first free one that sells eggs.
    for (size_t i = 0; i < config.spawnerPrices.size(); ++i) {
        // Prices beyond the column count wrap into a further row: with 3 columns, the fourth price
        // (index 3) goes to column 0, one spacing closer to the -z side.
        int column = int(i) % columns;
        float z = spawnerZ - float(int(i) / columns) * s;
        refs.spawnerSlots.emplace_back(
            BuildSpawnerSlot(root, int(i), {x(column), 0, z}, config.spawnerPrices[i], config.saveIdPrefix));
    }
    for (int row = 0; row < config.mergeRows; ++row)
        for (int column = 0; column < columns; ++column)
            refs.mergeSlots.emplace_back(BuildMergeSlot(
                root, "MergeSlot" + std::to_string(row) + "_" + std::to_string(column), {x(column), 0, -float(row) * s},
                kMergeSlot));
    if (socket) {
        // The row right after the merge rows. A negative row count is treated as 0 here, as in
        // `rows` above, so the block and the spawners keep their distance.
        float z = -float(std::max(config.mergeRows, 0)) * s;
        std::vector<hf::Ref<Slot>> covered;
        for (int column = 0; column < columns; ++column)
            covered.emplace_back(BuildMergeSlot(root, "ExpansionSlot" + std::to_string(column), {x(column), 0, z},
                                                kExpansionSlot));
        // The covered slots also count as merge slots, so code going through `mergeSlots` meets
        // them even before the block is bought.
        refs.mergeSlots.insert(refs.mergeSlots.end(), covered.begin(), covered.end());
        refs.socketBlocks.emplace_back(BuildSocketBlock(root, covered, z, float(columns) * s, s,
                                                        config.socketBlockPrice, config.saveIdPrefix));
    }

    hf::GameObject* managerObject = hf::GameObject::Create("SlotManager", root);
    auto* manager = managerObject->AddComponent<SlotManager>();
    // A separate parent for merged eggs, so that they don't hang under a slot, whose object may be
    // switched off or scaled.
    manager->parent = hf::GameObject::Create("MergedEggs", root);
    manager->RewardedEggSlotTemplate = config.rewardedEggSlotTemplate;
    refs.slotManager = manager;
    // Saves the contents of the board under one id, apart from the spawner slots and the block,
    // which have their own saves. It gets the egg settings as well as the manager.
    auto* boardSave = managerObject->AddComponent<SaveSlots>();
    boardSave->manager = manager;
    boardSave->eggs = &EggSpawnSetting();
    boardSave->saveId = config.saveIdPrefix + "/Slots";

    // Created before the buttons, because BuildBoardUi connects the speed button to it and gives
    // it the boost indicator.
    refs.speeder = hf::GameObject::Create("Speeder", root)->AddComponent<Speeder>();
    // Without the UI, BuildBoard sets neither `speedButton` nor `upgradeButton`, so callers that
    // turn it off must not count on them.
    if (config.buildUi) BuildBoardUi(root, refs);
    return refs;
}

}  // namespace content
