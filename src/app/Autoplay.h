#pragma once
// The built-in player: plays battles through the pointer as a finger would. It buys eggs, moves them
// off the spawner slots, merges equal eggs, drops the best egg on its base, taps the speed button
// and works the start, revive, defeat, success and progress screens (by video when videos are
// ready), closes interstitials as soon as it may; in a tutorial it does what the active step's hand
// shows; between battles it claims the daily reward, spins the wheel and claims completed quests; in
// the village it collects the coins of finished structures, builds with its bricks, buys the
// upgrades it can afford and takes the map to the next battle. After a defeat a practised player goes by the village first when it has a use there
// for the bricks or money in hand.
#include <cstdint>
#include <set>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/Finger.h"

namespace hf {
class Engine;
class GameObject;
}  // namespace hf
class Base;

namespace app {

/// How the built-in player plays: as a practised player, or as someone new to the game who takes
/// longer over each move and merges only the lowest eggs, never building chains.
enum class PlayerProfile { Good, New };

class Autoplay {
public:
    /// Plays `levels` battles (won or lost), takes what the last one pays, then reports `finished()`.
    explicit Autoplay(int levels, PlayerProfile profile = PlayerProfile::Good);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Call before every engine tick. Returns false when the player is stuck (a battle that does
    /// not end), with `error` saying so.
    bool BeforeFrame(hf::Engine& engine, std::string& error);
    bool finished() const { return settled_; }
    int won() const { return won_; }
    int lost() const { return lost_; }

private:
    /// Money the village and its store leave in hand for the next battle, which asks more the
    /// further the player has come.
    static float BattleReserve();

    /// After a defeat: whether the village has a use for the bricks or money in hand (as last seen
    /// there), so a visit before the retry makes the next try stronger.
    bool VillageWouldHelp() const;
    void OnFinished();
    void OnFailed();
    void Decide(hf::Engine& engine);
    bool Tap(hf::Engine& engine, hf::GameObject* target);
    bool Drag(hf::Engine& engine, hf::GameObject* from, hf::GameObject* to);
    void TapAt(hf::Engine& engine, hf::Vec2 screen);
    void DragAt(hf::Engine& engine, hf::Vec2 from, hf::Vec2 to);
    /// Presses and keeps pressing until BeforeFrame lets go.
    void PressAt(hf::Engine& engine, hf::Vec2 at);
    /// Plays the scene's running tutorial, if any; false when none runs.
    bool FollowTutorial(hf::Engine& engine);
    bool BattleMove(hf::Engine& engine);
    bool GoodPlayerMove(hf::Engine& engine, Base& base);
    bool NewPlayerMove(hf::Engine& engine, Base& base);
    void VillageMove(hf::Engine& engine);
    /// The daily and meta screens: claims the daily reward, spins, claims completed quests.
    bool MetaMove(hf::Engine& engine);
    bool TapIfUsable(hf::Engine& engine, const char* name);
    /// In the village, now and then: opens the store, buys and equips what money affords, closes
    /// it, then opens and closes the card book. True while the visit goes on (a tap per decision).
    bool StoreMove(hf::Engine& engine);
    void Report(hf::Engine& engine, const char* outcome);
    /// What the player brings into a battle and the prices it meets there.
    void ReportStart(hf::Engine& engine);
    bool playedAll() const { return played_ >= levels_; }
    void Settle();

    int levels_;
    PlayerProfile profile_;
    double thinkSeconds_;
    int played_ = 0, won_ = 0, lost_ = 0;
    bool subscribed_ = false;
    bool settled_ = false;  // every battle played and what the last one pays taken
    bool revivedThisLevel_ = false;
    bool upgradesVisited_ = false;
    bool missionsVisited_ = false;  // the mission list, opened once a scene while its dot shows
    double missionsOpenedAt_ = -1;
    // The village as last seen: something left to build, and the cheapest upgrade (-1 unknown).
    bool villageUnfinished_ = true;
    float cheapestUpgrade_ = -1;
    // The battle as the player has seen it so far: its strongest enemy, the last speed tap, the
    // spawner slot whose upgrade it is buying (-1 none) and when it began preparing the board.
    int strongestEnemy_ = 0;
    double speedTappedAt_ = -1;
    int upgradeSlot_ = -1;
    double preparingSince_ = -1;
    bool startReported_ = false;
    hf::Finger finger_;  // paced in unscaled seconds: a sped-up battle does not hurry the hand
    double nextDecision_ = 0;
    double levelStart_ = 0;
    int sceneSerial_ = -1;      // build index of the scene the player last saw
    double sceneSeenAt_ = 0;
    bool navigated_ = false;
    double endScreenSeenAt_ = -1;
    hf::Ref<hf::GameObject> sceneMarker_;  // a root object of the scene last seen
    std::set<std::string> videosTried_;     // video buttons pressed since the scene loaded
    std::set<std::string> collectorsTapped_;  // structures' coins tapped since the scene loaded
    double dailySeenAt_ = -1;
    const void* followedStep_ = nullptr;  // identity only: the step whose hand was last looked at
    double stepSeenAt_ = 0;
    // The store visit of this village scene: 0 not yet, 1 shopping, 3 and 4 the card book, 2 done.
    int storeVisit_ = 0;
    int storePage_ = 0;
    bool storeTurned_ = false;
};

}  // namespace app
