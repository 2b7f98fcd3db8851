// The village's small moving parts, the collection of finished structures and the construction
// offer: each on a scene of its own.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ads/RV_Construction.h"
#include "game/economy/MoneyPopper.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/OfferManager.h"
#include "game/meta/OfferSO.h"
#include "game/village/Lantern.h"
#include "game/village/MCFence.h"
#include "game/village/Structure.h"
#include "game/village/StructureCollector.h"
#include "game/village/VillagePeople.h"
#include "game/village/WalkableGround.h"
#include "game/village/WaterBlock.h"
#include "platform/core/AssetDatabase.h"
#include "platform/ui/Button.h"
#include "support/GameFixture.h"
#include "support/Payouts.h"

namespace hf::test {
namespace {

using ZarnokGame::EventSystem::EventManager;

// Puts each small village component on a scene built inside the test, drives it by direct calls,
// events or frames, and reads the result from object state or SaveData. Components are wired up in
// the LoadTestScene callback where they need their fields set before the first frame runs. Nothing
// is kept in the fixture itself, so a test sets the money or resource it measures just before the
// steps that change it.
class AmbienceTest : public GameFixture {};

TEST_F(AmbienceTest, FenceShowsExactlyTheRailsAskedFor) {
    LoadTestScene();
    auto* fence = GameObject::Create("Post")->AddComponent<MCFence>();
    GameObject* rails[4];
    for (int i = 0; i < 4; ++i) rails[i] = GameObject::Create("Rail", &fence->gameObject());
    // The rails are stored in the order SetFence takes its arguments (east, west, north, south),
    // which is what lets the loop below compare rails[i] with c[i].
    fence->east = rails[0], fence->west = rails[1], fence->north = rails[2], fence->south = rails[3];
    // The second row is the opposite of the first, so each rail is seen both shown and hidden; the
    // last row checks that a fence can lose its rails again.
    const bool cases[][4] = {{true, false, true, false}, {false, true, false, true}, {false, false, false, false}};
    for (auto& c : cases) {
        fence->SetFence(c[0], c[1], c[2], c[3]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rails[i]->activeSelf(), c[i]);
    }
}

TEST_F(AmbienceTest, LanternSwingsBetweenItsLimitsAndWaterDrifts) {
    Ref<Lantern> lantern;
    Ref<WaterBlock> water;
    LoadTestScene([&](Scene&) {
        GameObject* post = GameObject::Create("Post");
        lantern = post->AddComponent<Lantern>();
        lantern->lantern = GameObject::Create("Light", post);
        lantern->min = -10;
        lantern->max = 20;
        water = GameObject::Create("Water")->AddComponent<WaterBlock>();
        water->waterRenderer = GameObject::Create("Surface")->AddComponent<RawImage>();
        water->speed = 2;
    });
    auto z = [&] { return lantern->lantern->transform().localRotation().EulerAngles().z; };
    // Brings angles above 180 back to negative ones so they compare with min and max: 350 becomes
    // -10, while 20 stays 20.
    auto degrees = [](float a) { return a > 180 ? a - 360 : a; };
    RunSeconds(Lantern::kSwingTime);
    EXPECT_NEAR(degrees(z()), 20, 0.5f);
    RunSeconds(Lantern::kSwingTime);
    EXPECT_NEAR(degrees(z()), -10, 0.5f);
    RunSeconds(Lantern::kSwingTime * 2);  // and again, for ever
    EXPECT_NEAR(degrees(z()), -10, 0.5f);
    // The water drifts during the lantern's swings too, so this expected 1.0 (10 * 2 * 0.05, the 2
    // being the speed set above) belongs to the total time run so far; adding or removing a run
    // changes it.
    EXPECT_NEAR(water->waterRenderer->uvRect.x, 10 * 2 * 0.05f, 0.01f);
    EXPECT_EQ(water->waterRenderer->uvRect.y, 0);
}

TEST_F(AmbienceTest, VillagersKeepToTheWalkableGround) {
    Ref<VillagePeople> villager;
    LoadTestScene([&](Scene&) {
        // The area is narrow in x (-1 to 1) and long in z (-10 to 10), so walking shows up mainly
        // along z, the axis the distance check uses.
        GameObject::Create("Ground")->AddComponent<WalkableGround>()->areas = {{{-1, -10}, {1, 10}}};
        GameObject* go = GameObject::Create("Villager");
        go->transform().SetPosition({0, 0, 0});
        villager = go->AddComponent<VillagePeople>();
        villager->roamInterval = 1;
    });
    bool walked = false;
    // The position is checked after each single frame, so a villager that leaves the area even
    // briefly fails, not just one that ends up outside.
    for (int i = 0; i < 600; ++i) {
        Run(1);
        const Vec3 p = villager->transform().position();
        ASSERT_LE(std::abs(p.x), 1.0f + 1e-4f);
        ASSERT_LE(std::abs(p.z), 10.0f + 1e-4f);
        // Without this a villager that never moved from the origin would pass the bounds checks.
        walked |= std::abs(p.z) > 0.5f;
    }
    EXPECT_TRUE(walked);
}

TEST_F(AmbienceTest, AFinishedStructurePaysOncePerRaisingOfOfflineEarnings) {
    Ref<Structure> done, unfinished;
    LoadTestScene([&](Scene&) {
        MakeMoneyPopper();
        for (auto* out : {&done, &unfinished}) {
            GameObject* go = GameObject::Create("Structure");
            auto* s = go->AddComponent<Structure>();
            // One block is enough to finish a structure here: Activate(1) finishes one of the two,
            // and a single PlaceBlock finishes the other later.
            s->blocks = {GameObject::Create("B", go)};
            GameObject* c = GameObject::Create("Collector", go);
            c->AddComponent<StructureCollector>();
            c->SetActive(false);
            *out = s;
        }
    });
    Run(1);
    done->Activate(1);
    SaveData::SetMoney(0);
    // The amount carried by the event, 100, must not reach the balance: the checks below expect
    // exactly one kCollectReward, starting from 0.
    EventManager::TriggerEvent(Events::ShowOfflineEarnings, 100);
    EXPECT_TRUE(done->ReadyToCollect());
    EXPECT_FALSE(unfinished->ReadyToCollect());
    done->collector->OnClicked();
    EXPECT_FLOAT_EQ(SaveData::Money(), Structure::kCollectReward) << "in at the tap, not as the coins land";
    // A second tap on the same collector must add nothing; the balance is compared again at the
    // end.
    done->collector->OnClicked();
    unfinished->PlaceBlock();  // finished after the raising: not ready until the next one
    unfinished->OnCollected();
    // Gives the flying coins time to land, so the last check would catch a reward counted at the
    // tap and again on landing.
    RunSeconds(3);
    EXPECT_FLOAT_EQ(SaveData::Money(), Structure::kCollectReward);
    EXPECT_FALSE(done->collector->gameObject().activeSelf());
}

TEST_F(AmbienceTest, ConstructionOfferShowsOnItsKeyAndPaysResourceForAVideo) {
    Ref<RV_Construction> rv;
    Ref<GameObject> panel;
    Ref<Button> watch;
    OfferSO* offer = engine->assets().Add(std::make_unique<OfferSO>());
    // ShowOffer finds the offer by this key, so it has to match the string passed below.
    offer->key = offer->name = "RV_Construction";
    offer->cooldown = 30;
    LoadTestScene([&](Scene&) {
        GameObject::Create("MoneyPopper")->AddComponent<MoneyPopper>();
        GameObject::Create("Offers")->AddComponent<OfferManager>()->offers = {offer};
        GameObject* go = GameObject::Create("Canvas");
        rv = go->AddComponent<RV_Construction>();
        rv->constructionOffer = offer;
        panel = GameObject::Create("Panel", go);
        rv->constructionPanel = panel.get();
        watch = GameObject::Create("Watch", panel.get())->AddComponent<Button>();
        rv->claimButton = watch.get();
        // The panel starts hidden, so finding it active later proves that the offer opened it.
        panel->SetActive(false);
    });
    Run(1);
    SaveData::SetResource(0);
    SetAds(false);
    OfferManager::Instance().ShowOffer("RV_Construction");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(watch->interactable) << "no video to watch";
    EXPECT_TRUE(OfferManager::Instance().HasCooldown("RV_Construction"));
    // Closes the panel without a video; the final resource check, counted from 0, also shows that
    // this paid nothing.
    rv->OnClick();
    EXPECT_FALSE(panel->activeSelf());

    SetAds(true);
    // The event is raised directly, without ShowOffer, while the offer has its cooldown; the panel
    // has to open from the event itself and read the ads' state afresh.
    EventManager::TriggerEvent(Events::OnOfferShow, offer);
    EXPECT_TRUE(watch->interactable);
    rv->OnRewardedClick();
    RunSeconds(4);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(SaveData::Resource(), RV_Construction::kReward);
}

}  // namespace
}  // namespace hf::test
