// The built-in player's moves on the battle screen. A practised player first keeps the lane safe,
// then turns money into strength: turrets while they pay for themselves, eggs merged up to what the
// enemy sends, more and better spawner slots when the money is there; it keeps the speed boost on.
// A new player sends whatever egg it has as soon as the base takes one, merges only its lowest
// eggs, and never looks at turrets or slot upgrades.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Script.h"
#include "content/data/CreatureStats.h"
#include "content/prefabs/Battlefield.h"
#include "content/prefabs/Prefabs.h"
#include "game/battle/Base.h"
#include "game/battle/Creature.h"
#include "game/battle/TurretPlatform.h"
#include "game/board/Mergeable.h"
#include "game/board/Slot.h"
#include "game/board/SlotSpawner.h"
#include "game/board/Speeder.h"
#include "game/board/UpgradeableSlot.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"

namespace app {
namespace {

constexpr double kSpeedTapSeconds = 0.7;  // a tap boost lasts a second: tap again before it lapses
// Lane units from the player's base within which an enemy is a danger that cannot wait.
constexpr float kDangerDistance = 5.0f;

struct Held {
    Slot* slot;
    Mergeable* egg;
    bool spawner;
};

struct BoardView {
    std::vector<Held> eggs;
    std::vector<Slot*> emptyMerge, emptySpawners;
    std::vector<UpgradeableSlot*> spawnerSlots;  // by name order, bought or not
};

BoardView LookAtBoard(hf::Engine& engine) {
    BoardView v;
    for (Slot* s : engine.FindObjectsOfType<Slot>()) {
        if (!s->isActiveAndEnabled() || !s->Unlocked()) continue;
        const bool spawner = s->GetComponent<SlotSpawner>() != nullptr;
        Placeable* p = s->active.get();
        auto* m = dynamic_cast<Mergeable*>(p);
        if (m && m->gameObject().activeInHierarchy())
            v.eggs.push_back({s, m, spawner});
        else if (!p)
            (spawner ? v.emptySpawners : v.emptyMerge).push_back(s);
    }
    v.spawnerSlots = engine.FindObjectsOfType<UpgradeableSlot>();
    std::sort(v.spawnerSlots.begin(), v.spawnerSlots.end(), [](UpgradeableSlot* a, UpgradeableSlot* b) {
        return a->gameObject().name() < b->gameObject().name();
    });
    return v;
}

hf::GameObject* DropTarget(Slot* s) { return s->refTransform ? s->refTransform.get() : &s->gameObject(); }

/// The level of an enemy creature, told by its kind's name.
int EnemyLevel(const Creature& c) {
    for (int level = content::kEggLevels - 1; level > 0; --level)
        if (content::FindCreatureStats(Alliance::Enemy, level).displayName == c.Name) return level;
    return 0;
}

/// The lowest egg level whose creature outlasts an enemy of `enemyLevel` blow for blow.
int LevelThatBeats(int enemyLevel) {
    const content::CreatureStats& e = content::FindCreatureStats(Alliance::Enemy, enemyLevel);
    for (int level = 0; level < content::kEggLevels; ++level) {
        const content::CreatureStats& p = content::FindCreatureStats(Alliance::Player, level);
        const float ourBlows = std::ceil(e.health / std::max(p.damage, 1e-3f));
        const float theirBlows = std::ceil(p.health / std::max(e.damage, 1e-3f));
        if (ourBlows <= theirBlows) return level;
    }
    return content::kEggLevels - 1;
}

float PriceOf(Slot& s) {
    auto* spawner = s.GetComponent<SlotSpawner>();
    return spawner && s.level >= 1 ? spawner->GetPrice(s.level - 1) : -1;
}

}  // namespace

bool Autoplay::BattleMove(hf::Engine& engine) {
    Base* base = nullptr;
    for (Base* b : engine.FindObjectsOfType<Base>())
        if (b->isPlayer) base = b;
    if (!base) return false;
    return profile_ == PlayerProfile::New ? NewPlayerMove(engine, *base) : GoodPlayerMove(engine, *base);
}

bool Autoplay::NewPlayerMove(hf::Engine& engine, Base& base) {
    BoardView v = LookAtBoard(engine);
    // Whatever is on the board goes to the base as soon as the base takes it.
    if (!v.eggs.empty() && base.IsAvailable() && !base.IsDead()) {
        auto best = std::max_element(v.eggs.begin(), v.eggs.end(),
                                     [](const Held& a, const Held& b) { return a.egg->level < b.egg->level; });
        return Drag(engine, &best->egg->gameObject(), &base.gameObject());
    }
    // Merges only the lowest eggs on the board, so never builds a chain.
    int lowest = 0;
    for (size_t i = 0; i < v.eggs.size(); ++i)
        if (i == 0 || v.eggs[i].egg->level < lowest) lowest = v.eggs[i].egg->level;
    for (size_t i = 0; i < v.eggs.size(); ++i)
        for (size_t j = i + 1; j < v.eggs.size(); ++j) {
            if (!v.eggs[i].egg->next || v.eggs[i].egg->next != v.eggs[j].egg->next) continue;
            if (v.eggs[i].egg->level > lowest) continue;
            auto [src, dst] = v.eggs[i].spawner ? std::pair{v.eggs[i], v.eggs[j]} : std::pair{v.eggs[j], v.eggs[i]};
            return Drag(engine, &src.egg->gameObject(), DropTarget(dst.slot));
        }
    for (auto& e : v.eggs)
        if (e.spawner && !v.emptyMerge.empty()) return Drag(engine, &e.egg->gameObject(), DropTarget(v.emptyMerge.front()));
    for (Slot* s : v.emptySpawners)
        if (float price = PriceOf(*s); price >= 0 && price <= SaveData::Money()) return Tap(engine, &s->gameObject());
    for (Speeder* s : engine.FindObjectsOfType<Speeder>())
        if (!s->boostModeActive) return Tap(engine, engine.FindObjectByName("SpeedButton"));
    return false;
}

bool Autoplay::GoodPlayerMove(hf::Engine& engine, Base& base) {
    const double now = engine.time().unscaledTime;
    const bool started = !engine.FindObjectByName("StartButton");
    const float money = SaveData::Money();
    BoardView v = LookAtBoard(engine);

    // A spawner-slot upgrade under way: the panels are open (eggs hidden) until it is bought.
    for (UpgradeableSlot* u : v.spawnerSlots)
        if (u->UpgradeOpened()) {
            if (upgradeSlot_ >= 0 && size_t(upgradeSlot_) < v.spawnerSlots.size()) {
                UpgradeableSlot* chosen = v.spawnerSlots[size_t(upgradeSlot_)];
                upgradeSlot_ = -1;
                if (chosen->Unlocked() && chosen->UpgradeCost() <= money && Tap(engine, chosen->upgradeSlot.get()))
                    return true;
            }
            return Tap(engine, engine.FindObjectByName("UpgradeButton"));
        }

    // What the lane asks for: the strongest enemy seen this battle, and how near the nearest is.
    float nearestEnemy = content::battlefield::kLaneLength * 2;
    bool defended = false;
    for (Creature* c : engine.FindObjectsOfType<Creature>()) {
        if (c->IsDead() || !c->gameObject().activeInHierarchy()) continue;
        const float along = c->transform().position().z - content::battlefield::kLaneStartZ;
        if (c->alliance == Alliance::Enemy) {
            strongestEnemy_ = std::max(strongestEnemy_, EnemyLevel(*c));
            nearestEnemy = std::min(nearestEnemy, along);
        } else {
            defended = true;
        }
    }
    const int wanted = LevelThatBeats(strongestEnemy_);

    if (started) {
        for (Speeder* s : engine.FindObjectsOfType<Speeder>())
            if (!s->boostModeActive && now - speedTappedAt_ >= kSpeedTapSeconds) {
                speedTappedAt_ = now;
                if (Tap(engine, engine.FindObjectByName("SpeedButton"))) return true;
            }
    }

    const bool canDrop = !v.eggs.empty() && base.IsAvailable() && !base.IsDead();
    auto best = std::max_element(v.eggs.begin(), v.eggs.end(),
                                 [](const Held& a, const Held& b) { return a.egg->level < b.egg->level; });
    // 1. Send an egg that can hold the lane, or the best there is when an enemy comes close.
    // Before the start the board is built up first: a creature waits at the base until then.
    const bool danger = nearestEnemy < kDangerDistance && !defended;
    if (started && canDrop && (best->egg->level >= wanted || danger))
        return Drag(engine, &best->egg->gameObject(), &base.gameObject());

    // Money for the next eggs stays in hand before anything is built: the cheapest, which step 6
    // falls back to when money runs short.
    float eggPrice = -1;
    for (UpgradeableSlot* u : v.spawnerSlots)
        if (Slot* s = u->mergeSlot.get(); s && u->Unlocked())
            if (float price = PriceOf(*s); price >= 0 && (eggPrice < 0 || price < eggPrice)) eggPrice = price;
    const float reserve = 2 * std::max(0.0f, eggPrice);

    // 2. A turret shoots for the whole battle and its hits pay: the first buy once eggs are covered.
    for (TurretPlatform* p : engine.FindObjectsOfType<TurretPlatform>())
        if (!p->active && p->cost + reserve <= money) return Tap(engine, &p->gameObject());

    // 3. Merge two equal eggs, the highest pair first, into a merge slot where possible. Past the
    // level that holds the lane a merge only halves the creatures that strike the enemy base, so
    // it is done only to make room.
    const Held* pairA = nullptr;
    const Held* pairB = nullptr;
    for (size_t i = 0; i < v.eggs.size(); ++i)
        for (size_t j = i + 1; j < v.eggs.size(); ++j) {
            if (!v.eggs[i].egg->next || v.eggs[i].egg->next != v.eggs[j].egg->next) continue;
            if (v.eggs[i].egg->level >= wanted && !v.emptyMerge.empty()) continue;
            if (pairA && pairA->egg->level >= v.eggs[i].egg->level) continue;
            pairA = &v.eggs[i];
            pairB = &v.eggs[j];
        }
    if (pairA) {
        const Held& src = pairA->spawner ? *pairA : *pairB;
        const Held& dst = pairA->spawner ? *pairB : *pairA;
        return Drag(engine, &src.egg->gameObject(), DropTarget(dst.slot));
    }
    // 4. Free a spawner slot by moving its egg onto the merge rows.
    for (auto& e : v.eggs)
        if (e.spawner && !v.emptyMerge.empty()) return Drag(engine, &e.egg->gameObject(), DropTarget(v.emptyMerge.front()));
    // 5. Money beyond a few of the best eggs goes into the board, which is kept from battle to
    // battle: another spawner slot, else the best slot upgraded to sell a better egg, up to the
    // one that holds the lane. Only while the lane is quiet: the upgrade panels cover the board
    // for three taps.
    if (nearestEnemy > kDangerDistance) {
        for (UpgradeableSlot* u : v.spawnerSlots)
            if (!u->Unlocked() && u->price + 3 * eggPrice <= money) {
                if (hf::GameObject* locked = u->lockSlot.get()) return Tap(engine, locked);
            }
        int top = -1;
        for (size_t i = 0; i < v.spawnerSlots.size(); ++i)
            if (v.spawnerSlots[i]->Unlocked() &&
                (top < 0 || v.spawnerSlots[i]->level() > v.spawnerSlots[size_t(top)]->level()))
                top = int(i);
        if (top >= 0) {
            UpgradeableSlot* u = v.spawnerSlots[size_t(top)];
            SlotSpawner* spawner = u->spawner.get();
            const float better = spawner ? spawner->GetPrice(u->level()) : 0;
            if (spawner && u->level() <= wanted && u->UpgradeCost() + 3 * better <= money) {
                upgradeSlot_ = top;
                if (Tap(engine, engine.FindObjectByName("UpgradeButton"))) return true;
            }
        }
    }
    // 6. Buy an egg: the best one that leaves money for two more like it, else the cheapest. A dear
    // egg costs more than the cheap ones merged into it, so spending the last coins on one leaves
    // the board empty for the rest of the battle.
    Slot* buyAt = nullptr;
    auto roomy = [money](float price) { return 3 * price <= money; };
    for (Slot* s : v.emptySpawners) {
        const float price = PriceOf(*s);
        if (price < 0 || price > money) continue;
        const float other = buyAt ? PriceOf(*buyAt) : 0;
        if (!buyAt || (roomy(price) ? !roomy(other) || price > other : !roomy(other) && price < other)) buyAt = s;
    }
    if (buyAt) return Tap(engine, &buyAt->gameObject());
    // 7. Nothing better to do with the board: send the best egg rather than let it idle.
    if (canDrop) return Drag(engine, &best->egg->gameObject(), &base.gameObject());
    return false;
}

void Autoplay::ReportStart(hf::Engine& engine) {
    // The cheapest egg on sale and the cheapest turret not yet built: -1 when there is none.
    float egg = -1, turret = -1;
    for (UpgradeableSlot* u : LookAtBoard(engine).spawnerSlots)
        if (Slot* s = u->mergeSlot.get(); s && u->Unlocked())
            if (float price = PriceOf(*s); price >= 0 && (egg < 0 || price < egg)) egg = price;
    for (TurretPlatform* p : engine.FindObjectsOfType<TurretPlatform>())
        if (!p->active && (turret < 0 || p->cost < turret)) turret = p->cost;
    char line[200];
    std::snprintf(line, sizeof line, "Autoplay: level %d (%s) begins; money %.0f; resource %d; egg %.0f; turret %.0f",
                  SaveData::CurrentLevel(), engine.activeScene()->name().c_str(), double(SaveData::Money()),
                  SaveData::Resource(), double(egg), double(turret));
    hf::Log::Info(line);
}

}  // namespace app
