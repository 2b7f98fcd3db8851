/*
 * Tests a block that covers two slots and keeps them locked until it is bought, along with the
 * record that stores this. LoadBlock builds the slots, the block with its price label, and the
 * SaveBlock that points to it. Buy then either flashes the price or takes the money, opens the
 * slots and hides the block. OnSave writes "True" while the block is for sale and "False" once it
 * is bought, and OnLoad reads the same words back.
 */
#include <gtest/gtest.h>

#include "game/board/SaveBlock.h"
#include "game/board/SocketBlock.h"
#include "game/framework/SaveData.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "game/board/BoardKit.h"

namespace boardtest {
namespace {

class SocketBlockTest : public BoardFixture {
protected:
    void LoadBlock(int price = 120000) {
        // One test loads the block several times, and without this the first two entries would
        // still be slots of an earlier board.
        slots.clear();
        LoadBoard([this, price] {
            for (int i = 0; i < 2; ++i) slots.emplace_back(MakeSlot("Covered" + std::to_string(i), {float(i), 0, 0}));
            hf::GameObject* go = hf::GameObject::Create("SocketBlock");
            block = go->AddComponent<SocketBlock>();
            block->price = price;
            block->slots = slots;
            ui = hf::GameObject::Create("UI", go);
            block->ui = ui;
            block->priceTextColor = hf::Color::Rgb(0xFFD000);
            block->priceText = hf::GameObject::Create("Price", ui.get())->AddComponent<hf::Text>();
            // The label starts in the block's own text colour, the one it must return to after the
            // red flash.
            block->priceText->color = block->priceTextColor;
            save = hf::GameObject::Create("BlockSave")->AddComponent<SaveBlock>();
            save->block = block;
        });
    }
    // True only when both slots are locked. Its opposite does not mean that both are open, so the
    // tests of a bought block look at each slot by itself.
    bool SlotsLocked() const { return !slots[0]->Unlocked() && !slots[1]->Unlocked(); }

    std::vector<hf::Ref<Slot>> slots;
    hf::Ref<SocketBlock> block;
    hf::Ref<hf::GameObject> ui;
    hf::Ref<SaveBlock> save;
};

TEST_F(SocketBlockTest, PriceLabels) {
    struct Case {
        int price;
        const char* label;
    };
    // From 1000 on the label counts whole thousands and drops the rest, so 1500 / 1000 gives
    // "$1K". 999 is the largest price written out in full.
    for (Case c : {Case{120000, "$120K"}, Case{1500, "$1K"}, Case{999, "$999"}, Case{1000, "$1K"}, Case{0, "$0"}})
        EXPECT_EQ(SocketBlock::PriceLabel(c.price), c.label) << c.price;
}

TEST_F(SocketBlockTest, AtStartThePriceShowsAndTheSlotsLock) {
    LoadBlock();
    EXPECT_EQ(block->priceText->text, "$120K");
    EXPECT_TRUE(SlotsLocked());
    EXPECT_EQ(save->OnSave(), "True");
}

TEST_F(SocketBlockTest, OneUnitShortFlashesThePriceAndChangesNothing) {
    LoadBlock();
    SaveData::SetMoney(119999);
    block->Buy();
    // The price swells to 1.25 and shrinks back twice, 0.2 s each way. The peaks fall at 0.2 s and
    // 0.6 s, and at 0.82 s the size and colour must be exactly those at rest, with no remainder.
    RunSeconds(0.2f);
    EXPECT_NEAR(block->priceText->transform().localScale().x, 1.25f, 0.01f);
    EXPECT_EQ(block->priceText->color, hf::Color::Red());
    RunSeconds(0.4f);  // second flash, rising
    EXPECT_NEAR(block->priceText->transform().localScale().x, 1.25f, 0.01f);
    RunSeconds(0.22f);
    EXPECT_EQ(block->priceText->transform().localScale(), hf::Vec3::One());
    EXPECT_EQ(block->priceText->color, block->priceTextColor);
    EXPECT_EQ(SaveData::Money(), 119999);
    EXPECT_TRUE(SlotsLocked());
    EXPECT_TRUE(block->gameObject().activeSelf());
    EXPECT_EQ(haptics->Count(hf::HapticKind::SoftImpact), 0);
}

TEST_F(SocketBlockTest, ExactlyThePriceBuysTheBlock) {
    LoadBlock();
    // The price itself is enough; the test above covers one unit less. No frame runs after Buy, so
    // the money, the locks and the visibility must all change within the call.
    SaveData::SetMoney(120000);
    block->Buy();
    EXPECT_EQ(SaveData::Money(), 0);
    EXPECT_TRUE(slots[0]->Unlocked());
    EXPECT_TRUE(slots[1]->Unlocked());
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_FALSE(ui->activeSelf());
    EXPECT_EQ(haptics->Count(hf::HapticKind::SoftImpact), 1);
    EXPECT_EQ(save->OnSave(), "False");
}

TEST_F(SocketBlockTest, ABoughtRecordActivatesTheBlockAQuarterSecondAfterLoading) {
    // Letter case and surrounding white space do not matter when a record is read.
    for (const char* text : {"False", "false", " FALSE\n"}) {
        SCOPED_TRACE(text);
        LoadBlock();
        EXPECT_TRUE(save->OnLoad(text));
        // The loaded purchase takes effect 0.25 s after OnLoad, not inside it: at 0.22 s the block
        // is still there, at 0.28 s it is gone and its slots are open.
        RunSeconds(0.22f);
        EXPECT_TRUE(block->gameObject().activeSelf());
        RunSeconds(0.06f);
        EXPECT_FALSE(block->gameObject().activeSelf());
        EXPECT_TRUE(slots[0]->Unlocked());
        EXPECT_TRUE(slots[1]->Unlocked());
    }
}

TEST_F(SocketBlockTest, TrueOrADamagedRecordLeavesTheBlockForSale) {
    LoadBlock();
    EXPECT_TRUE(save->OnLoad("True"));
    // The capture begins after the valid record was read, so the message it finds comes from the
    // damaged one.
    hf::LogCapture log;
    EXPECT_FALSE(save->OnLoad("bought"));
    EXPECT_TRUE(log.Contains("SaveBlock"));
    EXPECT_TRUE(log.Contains("damaged record 'bought'"));
    // Waits well past the 0.25 s delay, so a purchase started by mistake from either record would
    // show by now.
    RunSeconds(0.5f);
    EXPECT_TRUE(block->gameObject().activeSelf());
    EXPECT_TRUE(SlotsLocked());
}

}  // namespace
}  // namespace boardtest
