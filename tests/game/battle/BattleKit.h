#pragma once
// A small battlefield for tests: the lane and both bases from the battle content, plain egg
// templates that hatch the content's creatures, and the services the battle touches (recorded
// haptics, simulated ads, remote values), plus counters of the bus events battle code raises.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/EngineSetup.h"
#include "content/prefabs/BattleLayers.h"
#include "content/prefabs/Battlefield.h"
#include "content/prefabs/Prefabs.h"
#include "game/battle/Base.h"
#include "game/battle/Creature.h"
#include "game/battle/EnemyBase.h"
#include "game/battle/HealthBar.h"
#include "game/board/Egg.h"
#include "game/board/Speeder.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/MissionManager.h"
#include "game/meta/OfferManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "support/GameFixture.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "support/EngineFixture.h"

namespace battletest {

using ZarnokGame::EventSystem::EventManager;

/// Records the battle's bus events, with the unscaled time of each.
struct BattleEvents : hf::Component {
    struct Entry {
        std::string name;
        float at;
    };
    std::vector<Entry> log;
    std::vector<OfferSO*> offers;
    // Raw pointers that do not follow the eggs' lifetime: counting and comparing them is fine, but
    // look inside an egg only while it still exists.
    std::vector<hf::GameObject*> eggsDropped;

    void OnEnable() override {
        for (auto name : kNames)
            EventManager::StartListening(
                name, ZarnokGame::EventSystem::Listener<>::Fn_(this, [this, name] { Note(name); }));
        EventManager::StartListening(Events::OnOfferShow, this, &BattleEvents::OnOffer);
        EventManager::StartListening(Events::OnEggDropped, this, &BattleEvents::OnEgg);
    }
    void OnDisable() override {
        for (auto name : kNames)
            EventManager::StopListening(name, ZarnokGame::EventSystem::Listener<>::Fn_(this, {}));
        EventManager::StopListening(Events::OnOfferShow, this, &BattleEvents::OnOffer);
        EventManager::StopListening(Events::OnEggDropped, this, &BattleEvents::OnEgg);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& e : log) n += e.name == name;
        return n;
    }
    float TimeOf(const std::string& name) const {
        for (auto& e : log)
            if (e.name == name) return e.at;
        return -1;
    }
    int OfferCount(const std::string& key) const {
        int n = 0;
        for (OfferSO* o : offers) n += o->key == key;
        return n;
    }

private:
    static constexpr ZarnokGame::EventSystem::EventName<> kNames[] = {
        Events::OnGameFinished, Events::OnGameFailed, Events::OnRevive, Events::OnEnemyBaseDestroyed,
        Events::OnGameStarted};
    void Note(ZarnokGame::EventSystem::EventName<> name) {
        log.push_back({std::string(name.name()), time().unscaledTime});
    }
    void OnOffer(OfferSO* o) { offers.push_back(o); }
    void OnEgg(hf::GameObject* egg) { eggsDropped.push_back(egg); }
};

/// A plain egg hatching `creature`: four stage children, a collider, no board parts.
inline hf::Prefab EggOf(const hf::Prefab& creature) {
    // The build step captures the creature by reference and stores its address in the egg, so
    // passing a temporary prefab would leave both dangling.
    return hf::Prefab{"TestEgg_" + creature.name, [&creature](hf::GameObject& root) {
                          // Starts the egg uncracked: stage 0 is active and the later stages are
                          // hidden.
                          for (int stage = 0; stage < Egg::kStages; ++stage)
                              hf::GameObject::Create("Stage" + std::to_string(stage), &root)->SetActive(stage == 0);
                          root.AddComponent<hf::SphereCollider>()->radius = 0.3f;
                          root.AddComponent<Egg>()->creatureTemplate = &creature;
                      }};
}

class BattleFixture : public hf::test::GameFixture {
protected:
    BattleFixture() {
        // Layers are defined here so that they exist before a test builds its first scene.
        content::DefineLayers();
        content::DefineBattleLayers();
    }

    /// A scene with the event recorder, the offers the battle asks for, and what `build` adds.
    void LoadBattle(std::function<void()> build) {
        LoadTestScene([this, build](hf::Scene&) {
            events = hf::GameObject::Create("Events")->AddComponent<BattleEvents>();
            hf::GameObject::Create("Speeder")->AddComponent<Speeder>();
            for (const char* key : {"RV_Revive", "RV_RefillHealth", "RV_Coin"}) Offer(key, 30, 5);
            auto* sounds = hf::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
            auto clip = [](const char* name) { return std::make_shared<const hf::AudioClip>(name, std::vector<float>(64)); };
            sounds->dropSound = clip("drop");
            sounds->loseSound = clip("lose");
            sounds->winSound = clip("win");
            sounds->hitSound = clip("hit");
            if (build) build();
        });
        Run(1);
    }

    /// The lane and both bases of the battle content.
    void BuildField(float playerHealth = 25, content::battlefield::EnemyBaseSpec enemy = {}) {
        // The lane comes first because both bases are built onto it.
        lane = content::battlefield::BuildLane();
        playerBase = content::battlefield::BuildPlayerBase(*lane, playerHealth);
        enemyBase = content::battlefield::BuildEnemyBase(*lane, enemy);
    }

    /// A creature of `prefab` put on the lane at `fraction`, walking like one a base released.
    Creature* PutCreature(const hf::Prefab& prefab, double fraction) {
        // True when the prefab's name begins with "Enemy". Such creatures walk from the enemy's
        // end towards the player's, so a prefab named otherwise would be sent the wrong way.
        bool reverse = prefab.name.rfind("Enemy", 0) == 0;
        hf::GameObject* go = hf::Instantiate(prefab, lane->Evaluate(fraction), hf::Quat::Identity());
        Creature* c = go->GetComponent<Creature>();
        c->SetPath(lane.get(), reverse);
        // Instantiate places the body at this point of the lane; the follower is given the same
        // fraction so that its progress agrees with that position.
        go->GetComponent<hf::SplineFollower>()->startFraction = fraction;
        return c;
    }

    /// Runs until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each 0.02 s tick, so one that already holds costs no
        // time. A limit of 3 s allows about 150 ticks.
        double end = engine->time().unscaledTime + seconds;
        while (engine->time().unscaledTime < end) {
            if (done()) return true;
            engine->Tick(0.02f);
        }
        // Asked once more after the deadline, because the last tick may have made the condition
        // true.
        return done();
    }

    int LiveCreatures(Alliance side) {
        int n = 0;
        // Creatures that are dead or queued for destruction can still be found in the scene, so
        // they are filtered out here.
        for (Creature* c : engine->FindObjectsOfType<Creature>())
            if (c->alliance == side && !c->IsDead() && !c->gameObject().IsDestroyQueued()) ++n;
        return n;
    }

    // Refs turn false when their object is destroyed, for example by the next scene load.
    hf::Ref<BattleEvents> events;
    hf::Ref<hf::Spline> lane;
    hf::Ref<Base> playerBase;
    hf::Ref<EnemyBase> enemyBase;
};

}  // namespace battletest
