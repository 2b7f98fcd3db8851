/*
 * Builds the menu buttons for quests, daily spin, daily rewards and leaderboard, with the screens
 * they open, for the village or a battle. BuildMetaButtons creates the shared HUD canvas, picks
 * the button places and calls one builder per feature. A builder makes a modal screen, fills it,
 * hands the widgets to the game components that drive them and connects its menu button to open
 * it. Click handlers capture checked references, so a click after an object is gone does nothing.
 * Data assets must be in the engine's database before this runs.
 */
#include "content/prefabs/MetaButtons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/prefabs/ConnectivityGuard.h"
#include "content/prefabs/UiBuild.h"
#include "content/prefabs/VillageHud.h"
#include "game/ads/RV_MoneyPanel.h"
#include "game/framework/ButtonSound.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/meta/ButtonQuests.h"
#include "game/meta/ButtonSpin.h"
#include "game/meta/CanvasDailyReward.h"
#include "game/meta/CanvasDailySpin.h"
#include "game/meta/DailySpinTimer.h"
#include "game/meta/LeaderboardController.h"
#include "game/meta/Localized.h"
#include "game/meta/NotificationManager.h"
#include "game/meta/PlayerNameController.h"
#include "game/meta/PopupReward.h"
#include "game/meta/PopupRewardHandler.h"
#include "game/meta/QuestManager.h"
#include "game/meta/QuestPanel.h"
#include "game/meta/RewardDataSO.h"
#include "game/meta/SpinSegment.h"
#include "game/meta/SpinWheelSO.h"
#include "game/meta/UnlockRewardButton.h"
#include "game/ui/LevelText.h"
#include "game/ui/ScaleAnimation.h"
#include "game/ui/TextTranslator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/services/Leaderboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

using ZarnokGame::EventSystem::EventManager;

constexpr int kButtonOrder = order::kHudButtons;   // beside the currency counters and the missions button
constexpr int kScreenOrder = order::kMetaScreen;   // over the HUD and the missions list, under the payout pieces (999)
constexpr int kOfferOrder = order::kMetaOffer;    // the quest claim offer, over the quest screen
constexpr float kButtonSize = 150;
// Where each menu button goes: a column (left or right) and a height from the top.
struct Spot {
    bool left;
    float y;
};
struct Spots {
    Spot quests, daily, spin, ranking;
};
// Keeps just the side and the height of a village spot; the distance from the edge is MenuButton's
// own 40 units. An anchor x of 0 gives the left column, while 0.5 or more gives the right.
Spot FromVillage(VillageSpot spot) {
    VillageSpotRect r = VillageButtonSpot(spot);
    return {r.anchor.x < 0.5f, r.position.y};
}
// The values fill Spots by position: quests, daily, spin, ranking. In battle the buttons of a
// column are 200 apart and 150 high, which leaves 50 units between them for the label.
Spots SpotsFor(MetaScreen screen) {
    if (screen == MetaScreen::Village)
        return {FromVillage(VillageSpot::Left1), FromVillage(VillageSpot::Left2), FromVillage(VillageSpot::Right2),
                FromVillage(VillageSpot::Right3)};
    // In battle, under the missions and settings buttons, clear of the turret platforms' labels.
    return {{true, -400}, {true, -600}, {false, -400}, {false, -600}};
}

constexpr hf::Color kWindow = hf::Color::Rgb(0x2B3A55);
constexpr hf::Color kRow = hf::Color::Rgb(0x3C5078);
constexpr hf::Color kBar = hf::Color::Rgb(0x1E2A40);
constexpr hf::Color kBarFill = hf::Color::Rgb(0x6BD66B);
constexpr hf::Color kGold = hf::Color::Rgb(0xFFC83D);
constexpr hf::Color kGo = hf::Color::Rgb(0x3FBF5A);
constexpr hf::Color kVideo = hf::Color::Rgb(0xF08A24);
constexpr hf::Color kClose = hf::Color::Rgb(0xD9534F);
constexpr hf::Color kAlert = hf::Color::Rgb(0xE8412C);

// The text starts out in English and the TextTranslator carries both languages. Use this for fixed
// captions; texts that a component rewrites are made with ui::AddText alone.
hf::Text* Translated(hf::GameObject* go, const char* en, const char* tr, float size,
                     hf::TextAnchor anchor = hf::TextAnchor::MiddleCenter, hf::Color color = hf::Color::White()) {
    hf::Text* t = ui::AddText(go, en, size, anchor, color);
    go->AddComponent<TextTranslator>()->translations = {{"en", en}, {"tr", tr}};
    return t;
}

// The image is made to catch the pointer, unlike the plain decorations in this code, and becomes
// the button's target graphic.
hf::Button* Clickable(hf::GameObject* go, hf::Color color, const std::string& sprite) {
    auto* image = ui::AddImage(go, color, sprite, true);
    auto* button = go->AddComponent<hf::Button>();
    button->targetGraphic = image;
    go->AddComponent<ButtonSound>();
    return button;
}

/// A modal screen: a dimmed backdrop (catches taps meant for the board) and a window.
struct Screen {
    // Showing and hiding is done on root, which takes the backdrop and window with it; content
    // goes into window. The canvas above root stays active.
    hf::GameObject* root;
    hf::GameObject* window;
};

// The screen is returned active. The quest, spin and leaderboard builders switch root off as their
// last step; the daily rewards builder leaves it on, under its CanvasDailyReward. The name
// prefixes the child objects, and BuildQuests relies on that to find its close button.
Screen BuildScreen(const std::string& name, const char* titleEn, const char* titleTr, hf::Vec2 size) {
    hf::GameObject* canvas = ui::Overlay((name + "Canvas").c_str(), kScreenOrder);
    hf::GameObject* root = ui::Fill(name + "Screen", canvas);
    ui::AddImage(root, {0, 0, 0, 0.6f}, {}, true);
    hf::GameObject* window = ui::Element(name + "Window", ui::SafeRoot(root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    ui::AddImage(window, kWindow, "panel", true);
    Translated(ui::Element(name + "Title", window, {0.5f, 1}, {0.5f, 1}, {0, -40}, {size.x - 240, 110}), titleEn,
               titleTr, 72);
    hf::Ref<hf::GameObject> panel = root;
    ui::CloseButton(window, name + "Close")->onClick.Connect([panel] {
        if (panel) panel->SetActive(false);
    });
    return {root, window};
}

/// A round menu button with its label below and an alert dot; `left` picks the column.
hf::Button* MenuButton(hf::GameObject* hud, const char* name, bool left, float y, const char* icon,
                       const char* en, const char* tr, hf::GameObject** alert) {
    // Serves as both anchor and pivot, so the offset is measured from the top corner of the chosen
    // side to the same corner of the button, and y must be negative to go down.
    hf::Vec2 anchor = left ? hf::Vec2{0, 1} : hf::Vec2{1, 1};
    hf::GameObject* go = ui::Element(name, hud, anchor, anchor, {left ? 40.0f : -40.0f, y}, {kButtonSize, kButtonSize});
    hf::Button* button = Clickable(go, hf::Color::Rgb(0x4A7BD0), "circle");
    ui::AddImage(ui::Fill("Icon", go, 22), hf::Color::White(), std::string("icon:") + icon);
    Translated(ui::Element("Label", go, {0.5f, 0}, {0.5f, 1}, {0, -4}, {240, 50}), en, tr, 34,
               hf::TextAnchor::UpperCenter);
    hf::GameObject* dot = ui::Element(std::string(name) + "Alert", go, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {46, 46});
    ui::AddImage(dot, kAlert, "dot");
    // The dot starts hidden and is handed out through alert for a component to switch. Callers
    // without an alert pass null.
    dot->SetActive(false);
    if (alert) *alert = dot;
    return button;
}

hf::Button* Pill(hf::GameObject* parent, const char* name, hf::Vec2 at, hf::Vec2 size, hf::Color color,
                 const char* en, const char* tr, bool video, hf::GameObject** icon = nullptr) {
    return ui::PillButton(parent, name, at, size, color, en, tr, video, icon);
}

// ---------------------------------------------------------------- quests

void BuildQuests(hf::GameObject* hud, Spot at) {
    auto& db = hf::Engine::Current().assets();
    auto* manager = hf::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    // Takes every Quest asset in the database at this moment; quests added later are not picked
    // up.
    manager->activeQuests = db.All<Quest>();

    // Tall enough for the claim offer to sit between the reward and the hint.
    Screen s = BuildScreen("Quests", "QUEST", "MACERA", {1000, 1100});
    auto* panel = s.window->AddComponent<QuestPanel>();
    panel->questText = ui::AddText(ui::Element("QuestDescription", s.window, {0.5f, 1}, {0.5f, 1}, {0, -180}, {880, 150}),
                                   "", 58, hf::TextAnchor::MiddleCenter);
    hf::GameObject* bar = ui::Element("QuestProgress", s.window, {0.5f, 1}, {0.5f, 1}, {0, -350}, {820, 80});
    ui::AddImage(bar, kBar, "bar");
    hf::GameObject* fill = ui::Fill("QuestProgressFill", bar, 5);
    panel->sliderFillImage = ui::AddImage(fill, kBarFill, "bar");
    auto* slider = bar->AddComponent<hf::Slider>();
    slider->fillRect = fill->GetComponent<hf::RectTransform>();
    // The slider is a display: it cannot be dragged, and the None transition gives it no separate
    // look for being non-interactable.
    slider->interactable = false;
    slider->transition = hf::Transition::None;
    panel->slider = slider;
    hf::GameObject* barText = ui::Fill("QuestProgressText", bar);
    panel->sliderText = ui::AddText(barText, "", 46, hf::TextAnchor::MiddleCenter);
    auto* pulse = barText->AddComponent<ScaleAnimation>();
    pulse->looping = true;
    pulse->onEnable = true;
    pulse->shouldSaveStartScale = true;
    // Configured but switched off, so the progress text stands still until something enables the
    // component.
    pulse->SetEnabled(false);
    hf::GameObject* reward = ui::Element("QuestReward", s.window, {0.5f, 1}, {0.5f, 1}, {0, -490}, {400, 100});
    panel->rewardText = ui::MoneyAmount(reward, 90, 64, hf::TextAnchor::MiddleLeft, kGold);
    // Depends on the line above: MoneyAmount has to have made a child named "Coin", and the result
    // is used without a null test.
    panel->coinTransform = reward->transform().Find("Coin")->gameObject().GetComponent<hf::RectTransform>();
    Translated(ui::Element("QuestHint", s.window, {0.5f, 0}, {0.5f, 0}, {0, 90}, {880, 150}),
               "Quests advance as you play.\nFinish one to claim its coins.",
               "Maceralar oynadıkça ilerler.\nBitirince altınını al.", 40);

    // The claim offer: its own canvas over the quest window, so it listens from the scene's start.
    hf::GameObject* offerCanvas = ui::Overlay("QuestClaimCanvas", kOfferOrder);
    hf::GameObject* offer = ui::Element("QuestClaimOffer", ui::SafeRoot(offerCanvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {900, 200});
    auto* money = offer->AddComponent<RV_MoneyPanel>();
    // Filled in by the Pill call below through its out parameter, then passed on as the panel's
    // watchAdIcon.
    hf::GameObject* icon = nullptr;
    hf::Button* twice = Pill(offer, "DoubleQuestRewardButton", {-215, 0}, {430, 170}, kVideo, "x2", "x2", true, &icon);
    hf::Button* plain = Pill(offer, "ClaimQuestButton", {235, 0}, {400, 170}, kGo, "CLAIM", "AL", false);
    money->claimButton = twice;
    money->watchAdIcon = icon;
    hf::Ref<RV_MoneyPanel> moneyRef = money;
    twice->onClick.Connect([moneyRef] {
        if (moneyRef) moneyRef->OnClick();
    });
    plain->onClick.Connect([moneyRef] {
        if (moneyRef) moneyRef->OnRejectReward();
    });
    // Applied to the offer and not to the quest screen. In the spin and leaderboard builders the
    // same call takes the whole screen.
    NeedsNetwork(offer);

    hf::GameObject* alert = nullptr;
    hf::Button* open = MenuButton(hud, "QuestsButton", at.left, at.y, "quest", "Quests", "Maceralar", &alert);  // the missions are "Görevler"
    open->gameObject().AddComponent<ButtonQuests>()->alert = alert;
    hf::Ref<hf::GameObject> screen = s.root;
    hf::Ref<hf::GameObject> offerRef = offer;
    // The screen is switched on first and the event sent second, so the quest is already showing
    // when the offer is asked for. With nothing to claim, just the screen opens.
    open->onClick.Connect([screen] {
        if (!screen) return;
        screen->SetActive(true);
        // A completed quest is claimed here: the offer shows over the quest.
        if (QuestManager::Instance().HasClaimableQuest()) EventManager::TriggerEvent(Events::QuestMultiplier);
    });
    // Closing the quest screen puts the offer away with it (the claim waits for the next visit).
    if (auto* close = s.window->transform().Find("QuestsClose"))
        if (auto* b = close->gameObject().GetComponent<hf::Button>())
            b->onClick.Connect([offerRef, moneyRef] {
                // While the panel reports waiting(), the offer is left active even though the
                // quest screen closes.
                if (offerRef && moneyRef && !moneyRef->waiting()) offerRef->SetActive(false);
            });
    s.root->SetActive(false);
}

// ---------------------------------------------------------------- daily spin

void BuildSpin(hf::GameObject* hud, Spot at) {
    auto& db = hf::Engine::Current().assets();
    // May be null; the wheel is then built without segments.
    const SpinWheelSO* wheelData = db.Find<SpinWheelSO>("DailySpin");

    // The timer runs whether or not the screen is open: the button's alert dot follows it.
    auto* timer = hf::GameObject::Create("DailySpinTimer")->AddComponent<DailySpinTimer>();

    Screen s = BuildScreen("Spin", "DAILY SPIN", "GÜNLÜK ÇARK", {1040, 1600});
    // Takes the root, so the wheel, prize pop-up and buttons are covered together.
    NeedsNetwork(s.root);
    auto* spin = s.window->AddComponent<CanvasDailySpin>();
    spin->timer = timer;
    hf::GameObject* wheel = ui::Element("SpinWheel", s.window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {860, 860});
    ui::AddImage(wheel, hf::Color::Rgb(0xF4E1C1), "circle");
    ui::AddImage(ui::Fill("SpinWheelRim", wheel, 30), hf::Color::Rgb(0xE8C98F), "circle");
    ui::AddImage(ui::Element("SpinWheelHub", wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 140}), kGold, "circle");
    spin->wheel = wheel->GetComponent<hf::RectTransform>();
    // Segments are created at the wheel's centre and this radius goes to CanvasDailySpin. At 290 a
    // segment 170 wide reaches out to 375, inside the inner disc, whose radius is 400.
    spin->segmentRadius = 290;
    // Starts slowly, races, and settles on its prize.
    spin->spinCurve = hf::Curve({{0, 0}, {0.15f, 0.08f}, {0.6f, 0.85f}, {1, 1}});
    if (wheelData) {
        for (size_t i = 0; i < wheelData->prizes.size(); ++i) {
            const auto& prize = wheelData->prizes[i];
            hf::GameObject* go = ui::Element("SpinSegment" + std::to_string(i), wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                             {170, 170});
            // Colours alternate by index, so an even number of prizes is needed for the first and
            // last segments, which meet on the wheel, to differ.
            ui::AddImage(go, i % 2 ? hf::Color::Rgb(0x6FB7E9) : hf::Color::Rgb(0xF39C6B), "circle");
            hf::GameObject* img = ui::Element("Icon", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 22}, {90, 90});
            ui::AddImage(img, hf::Color::White(), prize.sprite);
            auto* segment = go->AddComponent<SpinSegment>();
            segment->Value = prize.value;
            segment->Type = prize.type;
            segment->Sprite = prize.sprite;
            segment->image = img->GetComponent<hf::RectTransform>();
            // As wide as the disc is at that height, so that no word reaches past its rim.
            const bool item = prize.type == SpinSegmentType::Item;
            segment->text = ui::AddText(ui::Element("Value", go, {0.5f, 0}, {0.5f, 0}, {0, 8}, {124, 56}),
                                        item ? std::string(Localized("Gift", "Hediye")) : std::to_string(prize.value),
                                        item ? 30.0f : 40.0f, hf::TextAnchor::MiddleCenter);
            // Pushed in prize order, so index i here is the same prize as index i in the wheel
            // data.
            spin->spinSegments.push_back(segment);
        }
    }
    // A child of the window and not of the wheel, so it stays still while the wheel turns. The
    // wheel's top edge is at y = 580 and the pointer spans 555 to 645, overlapping the rim by 25.
    hf::GameObject* pointer = ui::Element("SpinPointer", s.window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 600}, {90, 90});
    ui::AddImage(pointer, kClose, "dot");
    ui::AddText(ui::Fill("Arrow", pointer), "\xE2\x96\xBC", 56, hf::TextAnchor::MiddleCenter);

    timer->timeText = ui::AddText(ui::Element("SpinTimeText", s.window, {0.5f, 0}, {0.5f, 0}, {0, 330}, {900, 90}), "", 50,
                                  hf::TextAnchor::MiddleCenter);
    hf::Button* spinButton = Pill(s.window, "SpinWheelButton", {0, -590}, {560, 170}, kGo, "SPIN!", "ÇEVİR!", false);
    // The timer gets the whole button object, not the Button component.
    timer->spinButton = &spinButton->gameObject();
    hf::Ref<CanvasDailySpin> spinRef = spin;
    spinButton->onClick.Connect([spinRef] {
        if (spinRef) spinRef->Spin();
    });

    // The prize pop-up over the wheel, hiding all of it but the rim under the pointer.
    hf::GameObject* popup = ui::Element("SpinPrizePopup", s.window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 130}, {860, 820});
    ui::AddImage(popup, kRow, "panel", true);
    Translated(ui::Element("SpinPrizeTitle", popup, {0.5f, 1}, {0.5f, 1}, {0, -40}, {760, 100}), "YOU WON!", "KAZANDIN!", 70,
               hf::TextAnchor::MiddleCenter, kGold);
    spin->popupImage = ui::AddImage(ui::Element("SpinPrizeIcon", popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {-110, 60}, {170, 170}),
                                    hf::Color::White(), "icon:coin");
    spin->popupText = ui::AddText(ui::Element("SpinPrizeValue", popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {130, 60}, {300, 150}),
                                  "", 90, hf::TextAnchor::MiddleLeft);
    hf::GameObject* icon = nullptr;
    hf::Button* triple = Pill(popup, "TripleSpinPrizeButton", {-200, -220}, {380, 160}, kVideo, "x3", "x3", true, &icon);
    hf::Button* claim = Pill(popup, "ClaimSpinPrizeButton", {200, -220}, {340, 160}, kGo, "CLAIM", "AL", false);
    spin->claimButton = claim;
    spin->rewardedClaimButton = triple;
    spin->popup = popup;
    claim->onClick.Connect([spinRef] {
        if (spinRef) spinRef->OnClaimClick();
    });
    triple->onClick.Connect([spinRef] {
        if (spinRef) spinRef->OnRewardedClaimClick();
    });
    // Hidden until a prize is to be shown; CanvasDailySpin holds the popup and the widgets it
    // fills.
    popup->SetActive(false);

    hf::GameObject* alert = nullptr;
    hf::Button* open = MenuButton(hud, "SpinButton", at.left, at.y, "spin", "Spin", "Çark", &alert);
    auto* buttonSpin = open->gameObject().AddComponent<ButtonSpin>();
    // The same timer serves the screen and this button, so the alert and the countdown cannot
    // disagree about the time left.
    buttonSpin->timer = timer;
    buttonSpin->alert = alert;
    hf::Ref<hf::GameObject> screen = s.root;
    open->onClick.Connect([screen] {
        if (screen) screen->SetActive(true);
    });
    s.root->SetActive(false);
}

// ---------------------------------------------------------------- daily rewards

void BuildDailyRewards(hf::GameObject* hud, Spot at, bool showAtStart) {
    auto& db = hf::Engine::Current().assets();
    RewardDataSO* rewards = db.Find<RewardDataSO>("DailyRewards");
    // Without the asset seven blocks are still laid out, and the rewards pointer handed to the
    // components is null.
    const int days = rewards ? rewards->days : 7;

    Screen s = BuildScreen("DailyRewards", "DAILY REWARDS", "GÜNLÜK ÖDÜLLER", {1040, 1350});
    auto* canvas = s.root->AddComponent<CanvasDailyReward>();
    canvas->showOncePerStart = showAtStart;
    canvas->popup = s.window;
    auto* handler = s.window->AddComponent<PopupRewardHandler>();
    handler->rewardsSO = rewards;
    canvas->_popupRewardHandler = handler;
    // Four blocks on the first row, the rest (the big last day among them) on the second.
    constexpr float kBlockW = 220, kBlockH = 300;
    for (int i = 0; i < days; ++i) {
        const int row = i < 4 ? 0 : 1;
        // With 7 days the first row has 4 blocks at x = -360, -120, 120 and 360, and the second
        // has 3 at -240, 0 and 240; the rows lie at y = 300 and -40. Four blocks take 940 of the
        // window's 1040 units, so more than eight days would make the second row too wide. The min
        // keeps a short list of under four days centred.
        const int inRow = row == 0 ? std::min(days, 4) : days - 4;
        const int col = row == 0 ? i : i - 4;
        const float x = (float(col) - float(inRow - 1) / 2) * (kBlockW + 20);
        const float y = 300 - float(row) * (kBlockH + 40);
        hf::GameObject* go = ui::Element("DailyRewardDay" + std::to_string(i + 1), s.window, {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {x, y}, {kBlockW, kBlockH});
        ui::AddImage(go, kRow, "panel");
        auto* block = go->AddComponent<PopupReward>();
        block->iconsSO = rewards;
        block->_fade = go->AddComponent<hf::CanvasGroup>();
        block->_dayText = ui::AddText(ui::Element("Day", go, {0.5f, 1}, {0.5f, 1}, {0, -10}, {210, 60}), "", 40,
                                      hf::TextAnchor::MiddleCenter);
        block->_iconImage = ui::AddImage(ui::Element("Icon", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {110, 110}),
                                         hf::Color::White(), "icon:coin");
        block->_scoreText = ui::AddText(ui::Element("Amount", go, {0.5f, 0}, {0.5f, 0}, {0, 12}, {210, 60}), "", 46,
                                        hf::TextAnchor::MiddleCenter, kGold);
        hf::GameObject* locked = ui::Fill("Unavailable", go);
        ui::AddImage(locked, {0, 0, 0, 0.35f}, "panel");
        // The negative margin lets this highlight stand out 8 units beyond the block on every
        // side.
        hf::GameObject* available = ui::Fill("Available", go, -8);
        ui::AddImage(available, {1.0f, 0.85f, 0.25f, 0.35f}, "panel");
        hf::GameObject* claimed = ui::Fill("Claimed", go);
        ui::AddImage(claimed, {0, 0, 0, 0.45f}, "panel");
        ui::AddImage(ui::Element("Check", claimed, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {120, 120}), hf::Color::White(),
                     "icon:check");
        // One overlay per state, each in its own list. All three start hidden, so a block looks
        // neutral until its state is applied.
        block->_activeOnUnavailable = {locked};
        block->_activeOnAvailable = {available};
        block->_activeOnClaimed = {claimed};
        locked->SetActive(false);
        available->SetActive(false);
        claimed->SetActive(false);
        // Blocks are pushed in day order: index 0 is day 1.
        handler->_rewardBlocks.push_back(block);
    }

    hf::GameObject* claimObject = ui::Element("ClaimDailyRewardButton", s.window, {0.5f, 0}, {0.5f, 0}, {0, 170}, {620, 180});
    hf::Button* claim = Clickable(claimObject, kGo, "pill");
    auto* unlock = claimObject->AddComponent<UnlockRewardButton>();
    unlock->rewardData = rewards;
    // Two fields share the name _claimButton: the handler's takes the UnlockRewardButton, and that
    // component's takes the clickable Button on the same object.
    handler->_claimButton = unlock;
    unlock->_claimButton = claim;
    hf::GameObject* claimLook = ui::Fill("ClaimLook", claimObject);
    Translated(claimLook, "CLAIM", "AL", 62);
    hf::GameObject* lockedLook = ui::Fill("LockedLook", claimObject);
    ui::AddImage(lockedLook, hf::Color::Rgb(0x7D8799), "pill");
    Translated(ui::Element("NextLabel", lockedLook, {0.5f, 1}, {0.5f, 1}, {0, -18}, {600, 60}), "Next reward in",
               "Sonraki ödül", 38);
    unlock->_timeRemaining = ui::AddText(ui::Element("Countdown", lockedLook, {0.5f, 0}, {0.5f, 0}, {0, 18}, {600, 80}),
                                         "--:--:--", 60, hf::TextAnchor::MiddleCenter);
    unlock->_claimButtonVisual = claimLook;
    unlock->_lockedButtonVisual = lockedLook;
    // Starts in the locked look with a placeholder countdown, so the button does not offer a claim
    // before UnlockRewardButton has set its state.
    claimLook->SetActive(false);

    hf::Button* open = MenuButton(hud, "DailyRewardsButton", at.left, at.y, "calendar", "Daily", "Günlük", nullptr);
    hf::Ref<CanvasDailyReward> canvasRef = canvas;
    // Goes through Open on the component, where the other menu buttons switch their screen's root
    // on directly.
    open->onClick.Connect([canvasRef] {
        if (canvasRef) canvasRef->Open();
    });
}

// ---------------------------------------------------------------- leaderboard and name

// The leaderboard's rows around the player, the player's rank moving as the board animates.
class LeaderboardRows final : public hf::Component {
public:
    // Parallel lists: index i in all four is the same row. Update loops over the size of ranks and
    // indexes the others with it, so a new row must be pushed to every list.
    std::vector<hf::Ref<hf::Text>> ranks, names, scores;
    std::vector<hf::Ref<hf::Image>> backs;

    void Update() override {
        hf::Leaderboard* board = Platform::Leaderboard();
        if (!board) return;
        // The player in the middle row, or lower down near the top of the board and higher up near
        // its foot, so that every row has someone in it.
        const int count = int(ranks.size());
        // Asks for a full set on both sides so the rows can be filled at either end. With 7 rows
        // it requests 6 above and 6 below; a player in first place has nobody above, but 6 below
        // plus the player still make 7.
        const auto around = board->EntriesAroundPlayer(count - 1, count - 1);
        int player = 0;
        while (player < int(around.size()) && !around[size_t(player)].isPlayer) ++player;
        // With 13 entries and the player at index 6, first is 3 and the player lands in the middle
        // row. With 7 entries and the player at index 0, the -3 is raised to 0 and the player
        // takes the top row. The max keeps the upper bound from falling below 0 when there are
        // fewer entries than rows, which std::clamp does not allow.
        const int first = std::clamp(player - count / 2, 0, std::max(0, int(around.size()) - count));
        // While the board is shown the displayed rank may lie between two places; it is rounded
        // when written. Other rows use their entry's own rank.
        const float shown = board->shown() ? board->DisplayedRank() : float(board->PlayerRank());
        for (size_t i = 0; i < ranks.size(); ++i) {
            const size_t at = size_t(first) + i;
            // Null for rows beyond the last entry; those get empty texts and their background is
            // switched off.
            const hf::LeaderboardEntry* e = at < around.size() ? &around[at] : nullptr;
            if (hf::Text* t = ranks[i].get()) {
                t->text = !e ? "" : e->isPlayer ? std::to_string(int(std::lround(shown))) : std::to_string(e->rank);
                t->color = e && e->isPlayer ? kWindow : kGold;  // gold is lost on the player's orange row
            }
            if (hf::Text* t = names[i].get()) t->text = e ? e->name : "";
            if (hf::Text* t = scores[i].get()) t->text = e ? std::to_string(e->score) : "";
            if (hf::Image* b = backs[i].get()) {
                b->color = e && e->isPlayer ? hf::Color::Rgb(0xF0AD4E) : kRow;
                b->SetEnabled(e != nullptr);
            }
        }
    }
};

void BuildLeaderboard(hf::GameObject* hud, Spot at) {
    Screen s = BuildScreen("Leaderboard", "LEADERBOARD", "SIRALAMA", {1000, 1500});
    NeedsNetwork(s.root);
    s.root->AddComponent<LeaderboardController>();
    auto* rows = s.window->AddComponent<LeaderboardRows>();
    // Rows are 110 high in steps of 125. The seventh ends 1050 below the window's top and the name
    // caption starts at 1080, so an eighth row would run into it.
    for (int i = 0; i < 7; ++i) {
        hf::GameObject* row = ui::Element("LeaderboardRow" + std::to_string(i), s.window, {0.5f, 1}, {0.5f, 1},
                                          {0, -190 - 125.0f * float(i)}, {900, 110});
        rows->backs.push_back(ui::AddImage(row, kRow, "panel"));
        rows->ranks.push_back(ui::AddText(ui::Element("Rank", row, {0, 0.5f}, {0, 0.5f}, {20, 0}, {130, 100}), "", 48,
                                          hf::TextAnchor::MiddleLeft, kGold));
        rows->names.push_back(ui::AddText(ui::Element("Name", row, {0, 0.5f}, {0, 0.5f}, {160, 0}, {540, 100}), "", 46,
                                          hf::TextAnchor::MiddleLeft));
        rows->scores.push_back(ui::AddText(ui::Element("Score", row, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {180, 100}), "", 46,
                                           hf::TextAnchor::MiddleRight));
    }

    // The player's name, under the rows.
    auto* names = s.window->AddComponent<PlayerNameController>();
    Translated(ui::Element("PlayerNameCaption", s.window, {0.5f, 0}, {0.5f, 0}, {0, 360}, {800, 60}), "Your name",
               "Adın", 40);
    hf::GameObject* label = ui::Element("PlayerNameLabel", s.window, {0.5f, 0}, {0.5f, 0}, {-80, 230}, {620, 110});
    names->playerNameText = ui::AddText(label, "You", 64, hf::TextAnchor::MiddleCenter, kGold);
    // Lies exactly over the name label, as the save button does over the edit button. Field and
    // save button start hidden, so the screen opens showing the name and not the editor.
    hf::GameObject* field = ui::Element("PlayerNameInput", s.window, {0.5f, 0}, {0.5f, 0}, {-80, 230}, {620, 110});
    auto* fieldBack = ui::AddImage(field, hf::Color::White(), "panel", true);
    auto* input = field->AddComponent<hf::InputField>();
    input->targetGraphic = fieldBack;
    input->characterLimit = 64;  // the rule is checked on save, with a message
    input->textComponent = ui::AddText(ui::Fill("Text", field, 16), "", 56, hf::TextAnchor::MiddleLeft, ui::kInk);
    names->playerNameInput = input;
    field->SetActive(false);
    hf::GameObject* edit = ui::Element("EditNameButton", s.window, {0.5f, 0}, {0.5f, 0}, {330, 225}, {120, 120});
    hf::Button* editButton = Clickable(edit, hf::Color::Rgb(0x4A7BD0), "circle");
    ui::AddImage(ui::Fill("Icon", edit, 24), hf::Color::White(), "icon:wrench");
    hf::GameObject* save = ui::Element("SaveNameButton", s.window, {0.5f, 0}, {0.5f, 0}, {330, 225}, {120, 120});
    hf::Button* saveButton = Clickable(save, kGo, "circle");
    ui::AddImage(ui::Fill("Icon", save, 24), hf::Color::White(), "icon:check");
    save->SetActive(false);
    names->editButton = editButton;
    names->saveButton = saveButton;
    names->messageText = ui::AddText(ui::Element("PlayerNameMessage", s.window, {0.5f, 0}, {0.5f, 0}, {0, 110}, {900, 70}),
                                     "", 40, hf::TextAnchor::MiddleCenter, hf::Color::Rgb(0xFF8A80));
    hf::Ref<PlayerNameController> namesRef = names;
    editButton->onClick.Connect([namesRef] {
        if (namesRef) namesRef->OnEditClicked();
    });
    saveButton->onClick.Connect([namesRef] {
        if (namesRef) namesRef->OnSaveClicked();
    });
    input->onEndEdit.Connect([namesRef](const std::string&) {
        // Ending the input, by whatever route, saves the name. The test on the save button limits
        // this to an edit in progress: once that button is hidden, a further end-of-edit event is
        // ignored and the name is not saved twice.
        if (namesRef && namesRef->saveButton && namesRef->saveButton->gameObject().activeSelf()) namesRef->OnSaveClicked();
    });

    hf::Button* open = MenuButton(hud, "LeaderboardButton", at.left, at.y, "trophy", "Ranking", "Sıralama", nullptr);
    hf::Ref<hf::GameObject> screen = s.root;
    open->onClick.Connect([screen] {
        if (screen) screen->SetActive(true);
    });
    s.root->SetActive(false);
}

}  // namespace

// Call once per scene being built. The order of the four builders does not affect the layout,
// since each gets its place from spots.
void BuildMetaButtons(MetaScreen screen) {
    hf::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    hf::GameObject* hud = ui::HudRoot(ui::Overlay("MetaButtonsCanvas", kButtonOrder));
    const Spots spots = SpotsFor(screen);
    BuildQuests(hud, spots.quests);
    BuildSpin(hud, spots.spin);
    // The pop-up greets the player in the hub, never over a battle.
    BuildDailyRewards(hud, spots.daily, screen == MetaScreen::Village);
    BuildLeaderboard(hud, spots.ranking);
    if (screen == MetaScreen::Battle) {
        // Over the dragon's perch: short enough to keep above it when a notch pushes it down.
        hf::GameObject* level = ui::Element("BattleLevelLabel", hud, {1, 1}, {1, 1}, {-40, -70}, {560, 90});
        // The text is a placeholder; LevelText is added after it, on the same object. The label is
        // built in battles alone.
        ui::AddText(level, "LEVEL 1", 60, hf::TextAnchor::MiddleRight);
        level->AddComponent<LevelText>();
    }
}

}  // namespace content
