// The upgrade button: enabled exactly when its upgrade can be bought now, its texts, and one
// purchase per press.
#include <gtest/gtest.h>

#include <memory>

#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeButton.h"
#include "game/economy/UpgradeCapacity.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradePrice.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/ui/ButtonParser.h"
#include "platform/core/AssetDatabase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace hf::test {
namespace {

using namespace ZarnokGame::UpgradeSystem;
using ZarnokGame::EventSystem::EventManager;
using ZarnokGame::EventSystem::Listener;

// Each listener appends one letter to the order string, so a test can compare the whole sequence
// of events with a short literal such as "MUA".
class UpgradeButtonTest : public GameFixture {
protected:
    UpgradeButtonTest() {
        upgrade.key = upgrade.name = "Armour";
        upgrade.displayName = "Iron armour";
        upgrade.maxLevel = 3;
        EventManager::StartListening(Events::OnUpgrade,
                                     Listener<Upgrade*>::Fn_(this, [this](Upgrade*) { order += "U"; }));
        EventManager::StartListening(Events::OnAfterUpgrade,
                                     Listener<Upgrade*>::Fn_(this, [this](Upgrade*) { order += "A"; }));
        EventManager::StartListening(Events::OnMoneyChanged,
                                     Listener<float>::Fn_(this, [this](float) { order += "M"; }));
    }
    // The empty functions identify nothing, so the match rests on the owner passed with them. The
    // lambdas write to this fixture's string, so they must be gone from the bus before the fixture
    // is.
    ~UpgradeButtonTest() override {
        EventManager::StopListening(Events::OnUpgrade, Listener<Upgrade*>::Fn_(this, {}));
        EventManager::StopListening(Events::OnAfterUpgrade, Listener<Upgrade*>::Fn_(this, {}));
        EventManager::StopListening(Events::OnMoneyChanged, Listener<float>::Fn_(this, {}));
    }

    // Level and money are stored before the scene loads, because the manager takes its levels from
    // the store when it starts. A null capacity leaves the card without that limit.
    void Build(int storedLevel, float money, UpgradeCapacity* capacity = nullptr) {
        SaveData::SetUpgradeLevel("Armour", storedLevel);
        SaveData::SetMoney(money);
        LoadTestScene([this, capacity](Scene&) {
            GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>()->upgrades = {&upgrade};
            GameObject* go = GameObject::Create("Card");
            button = go->AddComponent<Button>();
            auto text = [go](const char* name, const char* t) {
                auto* x = GameObject::Create(name, go)->AddComponent<Text>();
                x->text = t;
                return x;
            };
            // The words between asterisks are placeholders that the card fills in: at level 2 they
            // read "IRON ARMOUR", "Level 2" and "500$".
            name = text("Name", "*displayName*");
            level = text("Level", "*level*");
            price = text("Price", "*price*$");
            go->AddComponent<ButtonParser>();
            card = go->AddComponent<UpgradeButton>();
            card->upgrade = &upgrade;
            card->price = &formula;
            card->capacity = capacity;
        });
        // One frame lets the components start; clearing afterwards keeps events raised during the
        // setup out of the sequence under test.
        Run(1);
        order.clear();
    }

    Upgrade upgrade;
    // x is the current level minus one: level 1 costs 250, level 2 costs 250 + 1 * 250 = 500.
    UpgradePrice formula;  // "250+x*250"
    Ref<Button> button;
    Ref<UpgradeButton> card;
    Ref<Text> name, level, price;
    std::string order;
};

TEST_F(UpgradeButtonTest, EnabledExactlyWhenTheMoneyCoversTheNextLevel) {
    Build(2, 499);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(price->text, "500$");
    EXPECT_EQ(level->text, "Level 2");
    EXPECT_EQ(name->text, "IRON ARMOUR");
    // No frame runs after this, so the button has to react to the money change itself.
    SaveData::SetMoney(500);
    EXPECT_TRUE(button->interactable);
}

TEST_F(UpgradeButtonTest, APressChargesThenAnnouncesAndASecondPressSoonAfterBuysNothing) {
    Build(1, 1000);
    card->Click();
    // The first press cost 250 and left 750, which covers the next price of 500. It is therefore
    // the short time between presses, not the money, that stops this one.
    card->Click();
    EXPECT_EQ(upgrade.level, 2);
    EXPECT_FLOAT_EQ(SaveData::Money(), 750);
    EXPECT_EQ(order, "MUA");
    EXPECT_EQ(SaveData::GetUpgradeLevel("Armour"), 2);
    RunSeconds(0.3f);
    EXPECT_TRUE(button->interactable);
    card->Click();
    EXPECT_EQ(upgrade.level, 3);
}

TEST_F(UpgradeButtonTest, AtTheTopLevelThePriceReadsFullUnlessInfinite) {
    Build(3, 100000);
    EXPECT_EQ(price->text, "FULL");
    EXPECT_EQ(level->text, "Level 3");
    EXPECT_FALSE(button->interactable);
    // Writing the field raises no event, hence the explicit update. The price is then 250 + 2 *
    // 250 = 750.
    upgrade.infinite = true;
    card->UpdateButtons();
    EXPECT_EQ(price->text, "750$");
    EXPECT_TRUE(button->interactable);
}

TEST_F(UpgradeButtonTest, ThePriceIsWrittenInFullWithoutAnExponent) {
    // Level 2 gives 1234567 + 1 * 0.5. Default stream formatting, with six significant digits,
    // would write 1.23457e+06.
    formula.equation = "1234567+x*0.5";
    Build(2, 0);
    EXPECT_EQ(price->text, "1234567.5$");
}

TEST_F(UpgradeButtonTest, AFullCapacityDisablesAndAChangeRefreshesAtOnce) {
    // Owned by the assets, as in the game: it outlives the button.
    auto& capacity = *engine->assets().Add(std::make_unique<UpgradeCapacity>());
    capacity.SetCapacity(1);
    capacity.SetCount(1);
    // The money far exceeds the price, so the full capacity alone can disable the button.
    Build(1, 100000, &capacity);
    EXPECT_FALSE(button->interactable);
    capacity.SetCapacity(2);
    EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace hf::test
