// The card book and the dragon in a small battlefield: cards open for good when the player's
// creatures of their kind are released; the dragon celebrates the enemy base's fall.
#include <set>

#include "content/data/CreatureStats.h"
#include "content/prefabs/CardBookScreen.h"
#include "content/prefabs/Celebration.h"
#include "game/battle/BattleKit.h"
#include "game/battle/CardBook.h"
#include "game/battle/Dragon.h"
#include "game/battle/HeroCard.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

namespace battletest {
namespace {

// Loads a battlefield with the card book and reads the cards as the player would see them. Opened
// cards are also stored in SaveData, so a test can check both the screen and the saved flag.
class HeroCardsTest : public BattleFixture {
protected:
    void LoadWithBook() {
        LoadBattle([this] {
            BuildField();
            content::BuildCardBook();
        });
    }
    // Matches the name exactly, letter case included, and returns null when there is no such card.
    // ShowsContent does not check for null, so a misspelt name would crash the test.
    HeroCard* Card(const std::string& name) {
        for (HeroCard* c : engine->FindObjectsOfType<HeroCard>(true))
            if (c->Name == name) return c;
        return nullptr;
    }
    /// What the player sees on the card: the question mark, or the name.
    static bool ShowsContent(HeroCard* c) {
        // All four must hold, so a half-opened card, such as one with its name shown but no model
        // in its image, counts as closed.
        return !c->questionMark->activeSelf() && c->nameText->gameObject().activeSelf() &&
               c->image->gameObject().activeSelf() && c->image->model;
    }
};

TEST_F(HeroCardsTest, ReleasedCreatureOpensItsCardWithItsStatsInThisAndEveryLaterScene) {
    LoadWithBook();
    ASSERT_NE(Card("Kitten"), nullptr);
    EXPECT_FALSE(ShowsContent(Card("Kitten")));
    // Level 1 on the player's side is the Kitten, the same level whose stats are looked up below.
    PutCreature(content::PlayerCreaturePrefab(1), 0.1);
    Run(1);
    HeroCard* kitten = Card("Kitten");
    ASSERT_TRUE(ShowsContent(kitten));
    const auto& stats = content::FindCreatureStats(Alliance::Player, 1);
    EXPECT_EQ(kitten->nameText->text, "Kitten");
    // The card shows whole numbers, cut rather than rounded: 2.7 would read "2".
    EXPECT_EQ(kitten->atkText->text, std::to_string(int(stats.damage)));
    EXPECT_EQ(kitten->healthText->text, std::to_string(int(stats.health)));
    EXPECT_TRUE(SaveData::GetBool("card_KITTEN"));
    EXPECT_FALSE(ShowsContent(Card("Chick")));

    // No creature is released after this second load, so the card can be open only because of the
    // saved flag. The cards are looked up again because the old pointer belongs to the earlier
    // scene.
    LoadWithBook();
    EXPECT_TRUE(ShowsContent(Card("Kitten"))) << "open from the start of a later scene";
    EXPECT_FALSE(ShowsContent(Card("Chick")));
}

TEST_F(HeroCardsTest, NamesMatchWhateverTheirLetterCase) {
    LoadWithBook();
    // Raises the event directly, without a creature, to control the spelling. The saved key is
    // upper case whatever the spelling, so one card has one flag.
    EventManager::TriggerEvent(Events::OnCreatureSpawned, std::string("uNiCoRn"));
    EXPECT_TRUE(ShowsContent(Card("Unicorn")));
    EXPECT_TRUE(SaveData::GetBool("card_UNICORN"));
}

TEST_F(HeroCardsTest, EnemyCreaturesNeverOpenCards) {
    LoadWithBook();
    PutCreature(content::EnemyCreaturePrefab(0), 0.9);
    // The lowest and the highest enemy levels stand for the whole side.
    PutCreature(content::EnemyCreaturePrefab(content::kEggLevels - 1), 0.8);
    Run(2);
    for (HeroCard* c : engine->FindObjectsOfType<HeroCard>(true)) {
        EXPECT_FALSE(ShowsContent(c)) << c->Name;
        EXPECT_FALSE(SaveData::GetBool(c->Key())) << c->Name;
    }
}

TEST_F(HeroCardsTest, EveryEggLevelOfEachSideHasAFigureOfItsOwn) {
    LoadBattle({});
    for (bool player : {true, false}) {
        // Shapes and where they sit: colour alone does not make a figure of its own.
        std::set<std::vector<std::pair<int, int>>> figures;
        for (int level = 0; level < content::kEggLevels; ++level) {
            const hf::Prefab& prefab = player ? content::PlayerCreaturePrefab(level) : content::EnemyCreaturePrefab(level);
            hf::GameObject* go = hf::Instantiate(prefab, {0, 0, -50});
            std::vector<std::pair<int, int>> parts;
            for (auto* s : go->transform().Find("Model")->gameObject().GetComponentsInChildren<hf::ShapeRenderer>()) {
                const hf::Vec3 p = s->transform().localPosition();
                // Packs the position, in hundredths, into one number: (0.5, 1, 0) gives 50 * 10007
                // + 100 * 101 + 0 = 510450. Cutting to whole hundredths makes offsets such as
                // 0.501 and 0.504 count as equal.
                parts.push_back({int(s->shape), int(p.x * 100) * 10007 + int(p.y * 100) * 101 + int(p.z * 100)});
            }
            EXPECT_GE(parts.size(), 5u) << prefab.name << " is more than a capsule";
            // insert reports false in second when an equal list of parts is already in the set.
            EXPECT_TRUE(figures.insert(parts).second) << prefab.name << " looks like a lower level";
        }
    }
}

TEST_F(HeroCardsTest, DragonTakesOffAndBreathesFireWhenTheEnemyBaseFalls) {
    // Declared outside the builder, which creates the dragon during the load and hands it out
    // through this reference.
    hf::Ref<Dragon> dragon;
    LoadBattle([&] {
        BuildField();
        dragon = content::BuildDragon({3, 0, 12});
    });
    auto* animator = dragon->GetComponent<hf::Animator>();
    hf::Transform* pose = dragon->transform().Find("DragonPose");
    ASSERT_TRUE(pose);
    RunSeconds(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Taken while the dragon is idle, before the base falls, as the height to measure the flight
    // against.
    const float rest = pose->position().y;

    // Far more damage than the base can take, so a single hit brings it down.
    enemyBase->TakeDamage(1e6f);
    Run(2);
    EXPECT_TRUE(animator->IsInState("Celebrate"));
    RunSeconds(1.2f);
    EXPECT_GT(pose->position().y, rest + 1) << "up in the air";
    EXPECT_GT(dragon->gameObject().GetComponentInChildren<hf::ParticleSystem>()->particleCount(), 0);
    // The checks so far run about 1.2 s into the celebration; 2.5 s more must be enough for the
    // dragon to land and return to Idle.
    RunSeconds(2.5f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "back on its rock";
}

}  // namespace
}  // namespace battletest
