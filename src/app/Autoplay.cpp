#include "app/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "app/Script.h"
#include "game/battle/Base.h"
#include "game/economy/CurrencyPiece.h"
#include "game/economy/UpgradeButton.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/CanvasDailySpin.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/AdMediation.h"
#include "platform/ui/Button.h"
#include "game/village/Builder.h"
#include "game/village/StructureCollector.h"

namespace app {
namespace {

using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::EventSystem::Listener;

constexpr double kThinkSeconds = 0.2;     // between decisions, like a quick but human player
constexpr double kNewThinkSeconds = 0.9;  // a new player looks twice before each move
constexpr double kDragSeconds = 0.25;
constexpr double kLevelTimeout = 900.0;   // game seconds: a battle this long is stuck
constexpr double kEndScreenSeconds = 0.5;  // at least this long on an end screen before leaving it
constexpr double kPopupSeconds = 1.2;
/// Rows of the mission list, and how long the player stays with it while claimed rows settle.
constexpr int kMissionRows = 3;
constexpr double kMissionsSeconds = 6;
constexpr double kPayoutWaitSeconds = 10;  // the longest a consolation's coins take to land
constexpr double kPrepSeconds = 20;       // the longest a player sets the board up before a battle
constexpr double kHoldSeconds = 6.0;      // the longest a thumb holds the build control at once
// A tutorial step that shows no hand for this long wants the battle played.
constexpr double kHandlessStepSeconds = 1.0;

hf::GameObject* ActiveNamed(hf::Engine& engine, const char* name) { return engine.FindObjectByName(name); }

/// The button of that name when a finger could press it now: shown, grown in and interactable.
hf::GameObject* Pressable(hf::Engine& engine, const char* name) {
    hf::GameObject* go = engine.FindObjectByName(name);
    if (!go || !go->activeInHierarchy() || go->transform().localScale().x < 0.8f) return nullptr;
    auto* button = go->GetComponent<hf::Button>();
    return button && button->interactable ? go : nullptr;
}

/// Pieces of a payout still flying to their counter.
bool PayoutInFlight(hf::Engine& engine) {
    for (CurrencyPiece* piece : engine.FindObjectsOfType<CurrencyPiece>())
        if (piece->gameObject().activeInHierarchy() && piece->sequence) return true;
    return false;
}

bool VideosReady(hf::Engine& engine) {
    auto* ads = engine.services().ads.get();
    return ads && ads->IsRewardedReady("");
}

bool IsBattleScene(hf::Engine& engine) {
    hf::Scene* s = engine.activeScene();
    return s && s->name().rfind("Level_", 0) == 0;
}

bool IsTutorialScene(hf::Engine& engine) {
    hf::Scene* s = engine.activeScene();
    return s && s->name().rfind("Tutorial_", 0) == 0;
}

/// The step a running tutorial of the scene waits on, or nullptr.
ZarnokGame::TutorialSystem::TutorialStepChecker* ActiveTutorialStep(hf::Engine& engine) {
    for (auto* m : engine.FindObjectsOfType<ZarnokGame::TutorialSystem::TutorialManager>())
        if (auto* step = m->ActiveStep()) return step;
    return nullptr;
}

}  // namespace

Autoplay::Autoplay(int levels, PlayerProfile profile)
    : levels_(levels), profile_(profile), thinkSeconds_(profile == PlayerProfile::New ? kNewThinkSeconds : kThinkSeconds) {}

Autoplay::~Autoplay() {
    if (!subscribed_) return;
    EventManager::StopListening(Events::OnGameFinished, Listener<>::Fn_(this, {}));
    EventManager::StopListening(Events::OnGameFailed, Listener<>::Fn_(this, {}));
}

void Autoplay::OnFinished() {
    // The tutorial's battle is a lesson, not one of the levels asked for.
    if (!IsBattleScene(hf::Engine::Current())) return;
    ++played_;
    ++won_;
    Report(hf::Engine::Current(), "won");
}

void Autoplay::OnFailed() {
    if (!IsBattleScene(hf::Engine::Current())) return;
    ++played_;
    ++lost_;
    Report(hf::Engine::Current(), "lost");
}

void Autoplay::Report(hf::Engine& engine, const char* outcome) {
    char line[200];
    std::snprintf(line, sizeof line, "Autoplay: level %d (%s) %s after %.1f s; money %.0f; resource %d",
                  SaveData::CurrentLevel(), engine.activeScene() ? engine.activeScene()->name().c_str() : "?",
                  outcome, engine.time().time - levelStart_, double(SaveData::Money()), SaveData::Resource());
    hf::Log::Info(line);
}

bool Autoplay::VillageWouldHelp() const {
    // A new player just tries again; a practised one first spends what the village can use.
    if (profile_ != PlayerProfile::Good) return false;
    if (villageUnfinished_ && SaveData::Resource() > 0) return true;
    return cheapestUpgrade_ >= 0 && SaveData::Money() - cheapestUpgrade_ >= BattleReserve();
}

float Autoplay::BattleReserve() { return 300 + 60 * float(std::min(SaveData::CurrentLevel(), 20)); }

void Autoplay::Settle() {
    if (settled_) return;
    settled_ = true;
    char line[80];
    std::snprintf(line, sizeof line, "Autoplay: done, %d won, %d lost", won_, lost_);
    hf::Log::Info(line);
}

bool Autoplay::Tap(hf::Engine& engine, hf::GameObject* target) {
    if (!target) return false;
    auto p = ScreenPointOf(engine, *target);
    if (!p) return false;
    TapAt(engine, *p);
    return true;
}

void Autoplay::TapAt(hf::Engine& engine, hf::Vec2 p) { finger_.Tap(engine.input(), p, engine.time().unscaledTime); }

void Autoplay::DragAt(hf::Engine& engine, hf::Vec2 a, hf::Vec2 b) {
    finger_.Drag(engine.input(), a, b, kDragSeconds, engine.time().unscaledTime);
}

void Autoplay::PressAt(hf::Engine& engine, hf::Vec2 p) { finger_.Press(engine.input(), p, engine.time().unscaledTime); }

bool Autoplay::FollowTutorial(hf::Engine& engine) {
    auto* step = ActiveTutorialStep(engine);
    if (!step) return false;
    const double now = engine.time().unscaledTime;
    if (step != followedStep_) {
        followedStep_ = step;
        stepSeenAt_ = now;
    }
    // A screen that opened by itself (the daily rewards) is dealt with first, as a person would.
    for (const char* screen : {"DailyRewardsScreen", "SpinScreen", "QuestsScreen"})
        if (ActiveNamed(engine, screen)) {
            MetaMove(engine);
            return true;
        }
    // Do what the hand shows; without one, play on (a step that waits for the battle's end).
    using ZarnokGame::TutorialSystem::TutorialHand;
    TutorialHand* hand = step->hand.get();
    if (hand && hand->gameObject().activeInHierarchy() && hand->gesture() != TutorialHand::Gesture::None) {
        if (hand->gesture() == TutorialHand::Gesture::Drag) {
            DragAt(engine, hand->PressPoint(), hand->ReleasePoint());
        } else {
            TapAt(engine, hand->PressPoint());
        }
        return true;
    }
    if (now - stepSeenAt_ >= kHandlessStepSeconds) BattleMove(engine);
    return true;
}

bool Autoplay::Drag(hf::Engine& engine, hf::GameObject* from, hf::GameObject* to) {
    if (!from || !to) return false;
    auto a = ScreenPointOf(engine, *from);
    auto b = ScreenPointOf(engine, *to);
    if (!a || !b) return false;
    DragAt(engine, *a, *b);
    return true;
}

bool Autoplay::TapIfUsable(hf::Engine& engine, const char* name) {
    hf::GameObject* go = ActiveNamed(engine, name);
    if (!go) return false;
    if (auto* b = go->GetComponent<hf::Button>(); b && !b->IsInteractable()) return false;
    return Tap(engine, go);
}

// Between battles, once the welcome-back and offer panels are closed: collect, build with every
// brick, buy what upgrades the money allows, and go on to the map.
void Autoplay::VillageMove(hf::Engine& engine) {
    // The coins that finished structures show after a time away: each is tapped once, so one a
    // screen covers cannot hold the player here.
    for (StructureCollector* coin : engine.FindObjectsOfType<StructureCollector>())
        if (collectorsTapped_.insert(coin->gameObject().name()).second && Tap(engine, &coin->gameObject())) return;
    Builder* builder = engine.FindObjectOfType<Builder>(true);
    villageUnfinished_ = builder && builder->CurrentStructure();
    const bool canBuild = villageUnfinished_ && SaveData::Resource() > 0;
    if (hf::GameObject* hold = ActiveNamed(engine, "BuildHoldButton")) {
        if (canBuild) {
            if (auto p = ScreenPointOf(engine, *hold)) PressAt(engine, *p);
            return;
        }
        TapIfUsable(engine, "ConstructionDone");
        return;
    }
    if (canBuild && TapIfUsable(engine, "ConstructionButton")) return;
    if (ActiveNamed(engine, "SideUpgradeClose")) {
        // The next battle's first eggs and turret stay in hand; the rest goes into upgrades.
        for (const char* key : {"TurretCount", "TurretPower", "BaseHealth", "Income"}) {
            const std::string name = std::string("Upgrade_") + key;
            hf::GameObject* card = ActiveNamed(engine, name.c_str());
            auto* button = card ? card->GetComponentInChildren<UpgradeButton>() : nullptr;
            if (!button) continue;
            if (cheapestUpgrade_ < 0 || button->Price() < cheapestUpgrade_) cheapestUpgrade_ = button->Price();
            if (SaveData::Money() - button->Price() < BattleReserve()) continue;
            if (TapIfUsable(engine, name.c_str())) return;
        }
        TapIfUsable(engine, "SideUpgradeClose");
        upgradesVisited_ = true;
        return;
    }
    if (!upgradesVisited_ && TapIfUsable(engine, "UpgradesButton")) {
        cheapestUpgrade_ = -1;  // read afresh from the cards
        return;
    }
    if (TapIfUsable(engine, "MapButton")) upgradesVisited_ = false;
}

bool Autoplay::MetaMove(hf::Engine& engine) {
    // An open screen first: take what it offers, then close it.
    if (ActiveNamed(engine, "DailyRewardsScreen")) {
        const double now = engine.time().unscaledTime;
        if (dailySeenAt_ < 0) dailySeenAt_ = now;
        // The pop-up scales in once the streak has answered; a person waits for it.
        if (now - dailySeenAt_ < kPopupSeconds) return true;
        if (ActiveNamed(engine, "ClaimLook")) return Tap(engine, ActiveNamed(engine, "ClaimDailyRewardButton"));
        if (now - dailySeenAt_ < 2 * kPopupSeconds) return true;  // the claim answers, the coins fly
        dailySeenAt_ = -1;
        return Tap(engine, ActiveNamed(engine, "DailyRewardsClose"));
    }
    if (ActiveNamed(engine, "SpinScreen")) {
        if (ActiveNamed(engine, "SpinPrizePopup")) return Tap(engine, ActiveNamed(engine, "ClaimSpinPrizeButton"));
        for (CanvasDailySpin* wheel : engine.FindObjectsOfType<CanvasDailySpin>())
            if (wheel->isSpinning) return true;
        if (Tap(engine, ActiveNamed(engine, "SpinWheelButton"))) return true;
        return Tap(engine, ActiveNamed(engine, "SpinClose"));
    }
    if (ActiveNamed(engine, "MissionsScreen")) {
        // Claim row by row; after a claim the rows move up and take no taps until they settle.
        bool settling = false;
        for (int row = 0; row < kMissionRows; ++row) {
            const std::string claim = "MissionClaim" + std::to_string(row);
            if (TapIfUsable(engine, claim.c_str())) return true;
            settling = settling || ActiveNamed(engine, claim.c_str());
        }
        if (settling && engine.time().unscaledTime - missionsOpenedAt_ < kMissionsSeconds) return true;
        return Tap(engine, ActiveNamed(engine, "MissionsClose"));
    }
    if (ActiveNamed(engine, "QuestsScreen")) {
        if (Tap(engine, ActiveNamed(engine, "ClaimQuestButton"))) return true;
        return Tap(engine, ActiveNamed(engine, "QuestsClose"));
    }
    // Then the buttons whose dot says something waits.
    if (ActiveNamed(engine, "SpinButtonAlert") && Tap(engine, ActiveNamed(engine, "SpinButton"))) return true;
    if (ActiveNamed(engine, "QuestsButtonAlert") && Tap(engine, ActiveNamed(engine, "QuestsButton"))) return true;
    // Once a scene, before the board is set up (the set-up has its time): a completed mission
    // whose row the list does not show keeps the dot on.
    if (!missionsVisited_ && preparingSince_ < 0 && ActiveNamed(engine, "MissionsButtonAlert") &&
        Tap(engine, ActiveNamed(engine, "MissionsButton"))) {
        missionsVisited_ = true;
        missionsOpenedAt_ = engine.time().unscaledTime;
        return true;
    }
    return false;
}

void Autoplay::Decide(hf::Engine& engine) {
    hf::Scene* scene = engine.activeScene();
    if (!scene) return;
    // A retry reloads the same scene: a root object of the last one that is gone tells.
    if (scene->buildIndex() != sceneSerial_ || !sceneMarker_) {
        sceneSerial_ = scene->buildIndex();
        auto roots = scene->GetRootGameObjects();
        sceneMarker_ = roots.empty() ? nullptr : roots.front();
        endScreenSeenAt_ = -1;
        videosTried_.clear();
        collectorsTapped_.clear();
        sceneSeenAt_ = engine.time().unscaledTime;
        navigated_ = false;
        revivedThisLevel_ = false;
        levelStart_ = engine.time().time;
        storeVisit_ = 0;
        strongestEnemy_ = 0;
        upgradeSlot_ = -1;
        preparingSince_ = -1;
        startReported_ = false;
        missionsVisited_ = false;
    }
    if (engine.IsLoadPending() || engine.time().unscaledTime - sceneSeenAt_ < 0.5) return;  // let it settle
    if (!startReported_ && IsBattleScene(engine) && !playedAll()) {
        startReported_ = true;
        ReportStart(engine);
    }
    // After the last battle the player still takes what it earned: a win's screens lead out of the
    // battle, a defeat's consolation lands; then it stops.
    if (playedAll() && !IsBattleScene(engine) && !IsTutorialScene(engine)) {
        Settle();
        return;
    }

    // The map walks on into the level by itself; the start-up scenes move on by themselves too.
    if (!IsBattleScene(engine) && !IsTutorialScene(engine) && scene->name() != "Village") return;
    // An advertisement covers everything: an interstitial is closed as soon as it lets itself be,
    // a video is watched to its end.
    if (auto* ads = engine.services().ads.get()) {
        if (auto shown = ads->onScreen()) {
            if (shown->kind == hf::AdKind::Interstitial && shown->canClose) ads->CloseEarly();
            return;
        }
    }
    // The village's welcome-back and offer panels cover every other screen, the daily pop-up
    // shown with them included: they go first.
    if (scene->name() == "Village" &&
        (TapIfUsable(engine, "OfflineNoThanks") || TapIfUsable(engine, "ConstructionOfferClose")))
        return;
    // The daily and meta screens between battles, or before a battle starts (not in a tutorial).
    if (!IsTutorialScene(engine) && (!IsBattleScene(engine) || ActiveNamed(engine, "StartButton")) &&
        MetaMove(engine))
        return;
    if (scene->name() == "Village") {
        if (!playedAll() && !StoreMove(engine)) VillageMove(engine);
        return;
    }
    // The screens a battle can show, most urgent first. The success screen and its progress panel
    // are claimed by video when videos are there (once each: a failed video is not retried), else
    // declined once their decline button has grown in.
    {
        const bool videos = VideosReady(engine);
        for (const char* claim : {"SuccessClaimButton", "ProgressClaimButton", "ProgressExtraButton"}) {
            hf::GameObject* button = Pressable(engine, claim);
            if (!button || !videos || !videosTried_.insert(claim).second) continue;
            Tap(engine, button);
            return;
        }
        for (const char* decline : {"SuccessNoThanks", "ProgressNoThanks"})
            if (Tap(engine, Pressable(engine, decline))) return;
        // The defeat screen pays its consolation as its coins land: let them land before retrying.
        if (hf::GameObject* retry = ActiveNamed(engine, "RetryButton")) {
            if (endScreenSeenAt_ < 0) endScreenSeenAt_ = engine.time().unscaledTime;
            // Income keeps coins flying on some boards, so the wait for them is bounded.
            const double onScreen = engine.time().unscaledTime - endScreenSeenAt_;
            if (onScreen < kEndScreenSeconds || (onScreen < kPayoutWaitSeconds && PayoutInFlight(engine))) return;
            endScreenSeenAt_ = -1;
            if (playedAll()) {
                Settle();
                return;
            }
            if (VillageWouldHelp() && Tap(engine, Pressable(engine, "DefeatVillageButton"))) return;
            Tap(engine, retry);
            return;
        }
    }
    // One video a level, for a heal or a revive, whichever is offered first.
    hf::GameObject* watch = ActiveNamed(engine, "RefillWatchButton");
    if (!watch) watch = ActiveNamed(engine, "ReviveWatchButton");
    if (watch) {
        if (!revivedThisLevel_ && Tap(engine, watch)) {
            revivedThisLevel_ = true;
            return;
        }
        if (Tap(engine, ActiveNamed(engine, "NoThanks"))) return;
    }
    if (FollowTutorial(engine)) return;
    // Offers a player takes when videos are there: one more egg before the battle, the side offers
    // during it.
    if (VideosReady(engine))
        for (const char* offer : {"EggPanelClaim", "CoinOffer", "SpeedOffer", "RandomEggOffer"})
            if (Tap(engine, Pressable(engine, offer))) return;
    if (hf::GameObject* start = ActiveNamed(engine, "StartButton")) {
        // A practised player sets the board up before the enemy starts, then starts.
        if (preparingSince_ < 0) preparingSince_ = engine.time().unscaledTime;
        if (profile_ == PlayerProfile::Good && engine.time().unscaledTime - preparingSince_ < kPrepSeconds &&
            BattleMove(engine))
            return;
        if (Tap(engine, start)) levelStart_ = engine.time().time;
        return;
    }
    if (!playedAll()) BattleMove(engine);
}

bool Autoplay::BeforeFrame(hf::Engine& engine, std::string& error) {
    if (!subscribed_) {
        EventManager::StartListening(Events::OnGameFinished, Listener<>::Fn_(this, [this] { OnFinished(); }));
        EventManager::StartListening(Events::OnGameFailed, Listener<>::Fn_(this, [this] { OnFailed(); }));
        subscribed_ = true;
    }
    const double now = engine.time().unscaledTime;
    if (finger_.pressing()) {
        // Holding the build control: let go once the builder stops (out of bricks, a village done).
        Builder* builder = engine.FindObjectOfType<Builder>(true);
        if (!builder || !builder->IsHolding() || now - finger_.startedAt() > kHoldSeconds) {
            finger_.Release();
            nextDecision_ = now + thinkSeconds_;
        }
        return true;
    }
    if (finger_.busy()) {
        finger_.Step(now);
        if (!finger_.busy()) nextDecision_ = now + thinkSeconds_;
        return true;
    }
    if ((IsBattleScene(engine) || IsTutorialScene(engine)) && engine.time().time - levelStart_ > kLevelTimeout) {
        error = "the battle in " + engine.activeScene()->name() + " did not end within " +
                std::to_string(int(kLevelTimeout)) + " s";
        return false;
    }
    if (now >= nextDecision_) Decide(engine);
    return true;
}

}  // namespace app
