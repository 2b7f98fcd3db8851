#pragma once
// A small board for tests: a chain of plain egg templates, slots with colliders and anchors, the
// slot manager, and the services the board touches (recorded haptics, simulated ads, remote values).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/Egg.h"
#include "game/board/EggTime.h"
#include "game/board/Mergeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotManager.h"
#include "game/board/SlotSpawnSetting.h"
#include "game/board/SlotSpawner.h"
#include "game/board/UpgradeableSlot.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventManager.h"
#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "support/GameFixture.h"
#include "platform/engine/Engine.h"
#include "platform/input/Draggable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace boardtest {

inline constexpr int kPlaceableLayer = 8;
inline constexpr int kSlotLayer = 10;

/// Egg templates of levels 0 .. n-1 (each `next` leads one level up; the last has none) and the
/// price list that sells them, entry i at price (i + 1) * 10.
struct EggChain {
    std::vector<std::unique_ptr<hf::Prefab>> eggs;
    SlotSpawnSetting setting;

    explicit EggChain(int n) {
        for (int i = 0; i < n; ++i) eggs.push_back(std::make_unique<hf::Prefab>());
        for (int i = 0; i < n; ++i) {
            const hf::Prefab* next = i + 1 < n ? eggs[size_t(i + 1)].get() : nullptr;
            eggs[size_t(i)]->name = "Egg" + std::to_string(i);
            eggs[size_t(i)]->build = [i, next](hf::GameObject& root) { BuildEgg(root, i, next); };
            setting.spawnableObjects.push_back({eggs[size_t(i)].get(), float(i + 1) * 10});
        }
    }
    const hf::Prefab& operator[](int level) const { return *eggs[size_t(level)]; }

    static void BuildEgg(hf::GameObject& root, int level, const hf::Prefab* next) {
        root.SetLayer(kPlaceableLayer);
        for (int stage = 0; stage < Egg::kStages; ++stage)
            hf::GameObject::Create("Stage" + std::to_string(stage), &root)->SetActive(stage == 0);
        auto* particles = hf::GameObject::Create("Particles", &root)->AddComponent<hf::ParticleSystem>();
        particles->playOnAwake = false;
        hf::GameObject* timerObject = hf::GameObject::Create("Timer", &root);
        auto* timer = timerObject->AddComponent<EggTime>();
        hf::GameObject* bg = hf::GameObject::Create("TimerBG", timerObject);
        bg->SetActive(false);
        timer->eggTimeBG = bg;
        timer->eggTimer = bg->AddComponent<hf::Image>();

        root.AddComponent<hf::Draggable>();
        root.AddComponent<hf::SphereCollider>()->radius = 0.3f;
        auto* m = root.AddComponent<Mergeable>();
        m->level = level;
        m->next = next;
        auto* egg = root.AddComponent<Egg>();
        egg->eggtime = timer;
    }
};

/// Counts dispatches of one event on one payload kind.
struct EventCounter : hf::Component {
    int none = 0;
    std::vector<hf::GameObject*> objects;
    std::vector<float> floats;
    void OnNone() { ++none; }
    void OnObject(hf::GameObject* o) { objects.push_back(o); }
    void OnFloat(float v) { floats.push_back(v); }
};

class BoardFixture : public hf::test::GameFixture {
protected:
    static hf::SimulatedAdSettings BoardAds() {
        hf::SimulatedAdSettings a = QuickAds();
        a.rewardedReady = false;  // no rewarded egg slot unless a test asks for one
        return a;
    }
    BoardFixture() : GameFixture(BoardAds()) {
        hf::Layers::Define(kPlaceableLayer, "Placeable");
        hf::Layers::Define(kSlotLayer, "Slot");
    }

    /// A scene with the slot manager (and its container), the board's sounds and, from `build`,
    /// the slots.
    void LoadBoard(std::function<void()> build) {
        LoadTestScene([this, build](hf::Scene&) {
            auto* sounds = hf::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
            auto clip = [](const char* name) {
                return std::make_shared<const hf::AudioClip>(name, std::vector<float>(64));
            };
            sounds->mergeSound = clip("merge");
            sounds->buyEggSound = clip("buyEgg");
            sounds->buySound = clip("buy");
            hf::GameObject* managerObject = hf::GameObject::Create("SlotManager");
            manager = managerObject->AddComponent<SlotManager>();
            container = hf::GameObject::Create("Container");
            manager->parent = container.get();
            if (build) build();
        });
        Run(1);
    }

    /// A slot at `position` with a box collider on the slot layer and an anchor child.
    Slot* MakeSlot(const std::string& name, hf::Vec3 position, hf::GameObject* parent = nullptr) {
        hf::GameObject* go = hf::GameObject::Create(name, parent);
        go->SetLayer(kSlotLayer);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<hf::BoxCollider>();
        box->size = {1, 0.2f, 1};
        hf::GameObject* anchor = hf::GameObject::Create("Anchor", go);
        anchor->transform().SetLocalPosition({0, 0.3f, 0});
        auto* slot = go->AddComponent<Slot>();
        slot->refTransform = anchor;
        return slot;
    }

    /// A slot that sells `chain`'s eggs at `level`.
    SlotSpawner* MakeSpawnerSlot(const std::string& name, hf::Vec3 position, int level, EggChain& chain) {
        Slot* slot = MakeSlot(name, position);
        slot->level = level;
        auto* spawner = slot->gameObject().AddComponent<SlotSpawner>();
        spawner->settings = &chain.setting;
        spawner->slot = slot;
        return spawner;
    }

    /// An upgradeable slot of `price` at its resting scale 0.9, with a merge slot selling `chain`'s
    /// eggs (bought in the scene data when `level` > 0), a locked view, an upgrade view and texts.
    UpgradeableSlot* MakeUpgradeableSlot(const std::string& name, hf::Vec3 position, float price, int level,
                                         EggChain& chain) {
        hf::GameObject* root = hf::GameObject::Create(name);
        root->transform().SetPosition(position);
        root->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
        SlotSpawner* spawner = MakeSpawnerSlot(name + "Merge", position, level, chain);
        spawner->slot->transform().SetParent(&root->transform());
        spawner->slot->gameObject().SetActive(level > 0);
        hf::GameObject* lockView = hf::GameObject::Create("Lock", root);
        lockView->SetActive(level <= 0);
        hf::GameObject* upgradeView = hf::GameObject::Create("Upgrade", root);
        upgradeView->SetActive(false);
        auto* slot = root->AddComponent<UpgradeableSlot>();
        slot->price = price;
        slot->mergeSlot = spawner->slot;
        slot->spawner = spawner;
        slot->lockSlot = lockView;
        slot->upgradeSlot = upgradeView;
        spawner->upgradeableSlot = slot;
        auto text = [root](const char* n) { return hf::GameObject::Create(n, root)->AddComponent<hf::Text>(); };
        slot->lockPriceField = text("LockPrice");
        slot->upgradePriceField = text("UpgradePrice");
        slot->upgradeLevelText = text("UpgradeLevel");
        slot->upgradeDescriptionText = text("UpgradeDescription");
        slot->slotLevelText = text("SlotLevel");
        slot->slotPriceText = text("SlotPrice");
        return slot;
    }

    /// An egg of `level` placed in `slot`, as a spawner would create it.
    Mergeable* PutEgg(Slot& slot, const EggChain& chain, int level) {
        hf::GameObject* egg = engine->pool().Get(chain[level], slot.anchor().position(), {}, &slot.anchor());
        slot.Fill(egg);
        return egg->GetComponent<Mergeable>();
    }

    EventCounter* Counter() { return hf::GameObject::Create("Counter")->AddComponent<EventCounter>(); }

    hf::Ref<SlotManager> manager;
    hf::Ref<hf::GameObject> container;
};

}  // namespace boardtest
