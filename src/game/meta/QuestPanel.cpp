/*
 * Draws the active quest and follows it through quest events while the panel is enabled.
 * QuestStarted fills in the texts and then shows either running progress or, for a quest still
 * awaiting its claim, the completed look; OnProgress refreshes just the bar and its text. Events
 * raised while the panel is disabled are missed, so OnEnable reads the active quest again through
 * Render. QuestNotMultiplied pays and leaves the display alone.
 */
#include "game/meta/QuestPanel.h"

#include "game/economy/AmountText.h"
#include "game/meta/ClaimPayout.h"
#include "game/framework/EventManager.h"
#include "game/meta/Localized.h"
#include "game/meta/Quest.h"
#include "game/meta/QuestManager.h"
#include "game/ui/ScaleAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using ZarnokGame::EventSystem::EventManager;

void QuestPanel::Start() { Render(); }

void QuestPanel::OnEnable() {
    EventManager::StartListening(Events::QuestProgress, this, &QuestPanel::OnProgress);
    EventManager::StartListening(Events::QuestCompleted, this, &QuestPanel::CompletedQuest);
    EventManager::StartListening(Events::QuestStarted, this, &QuestPanel::QuestStarted);
    EventManager::StartListening(Events::QuestNotMultiplied, this, &QuestPanel::QuestNotMultiplied);
    Render();
}

// Mirrors OnEnable one for one; a listener left out here would still be registered while the panel
// is disabled.
void QuestPanel::OnDisable() {
    EventManager::StopListening(Events::QuestProgress, this, &QuestPanel::OnProgress);
    EventManager::StopListening(Events::QuestCompleted, this, &QuestPanel::CompletedQuest);
    EventManager::StopListening(Events::QuestStarted, this, &QuestPanel::QuestStarted);
    EventManager::StopListening(Events::QuestNotMultiplied, this, &QuestPanel::QuestNotMultiplied);
}

void QuestPanel::Render() {
    if (Quest* quest = QuestManager::Instance().ActiveQuest()) QuestStarted(quest);
}

void QuestPanel::ShowProgress(const Quest& quest) {
    if (hf::Slider* s = slider.get()) {
        // The maximum goes first, so the value is set against this quest's goal and not the former
        // one's.
        s->SetMaxValue(quest.goal);
        s->SetValueWithoutNotify(quest.current);
    }
    if (hf::Text* t = sliderText.get()) t->text = DefaultFloatText(quest.current) + " / " + DefaultFloatText(quest.goal);
}

void QuestPanel::SetPulse(bool on) {
    if (hf::Text* t = sliderText.get())
        if (auto* pulse = t->GetComponent<ScaleAnimation>()) pulse->SetEnabled(on);
}

void QuestPanel::QuestStarted(Quest* quest) {
    if (!quest) return;
    if (hf::Text* t = questText.get()) t->text = quest->Description();
    if (hf::Text* t = rewardText.get()) t->text = DefaultFloatText(quest->reward);
    // A complete active quest waits for its claim (it was completed before the panel opened, perhaps
    // in an earlier run): show it as completed rather than clear its progress.
    if (quest->IsComplete() && quest == QuestManager::Instance().ActiveQuest()) {
        CompletedQuest(quest);
        return;
    }
    ShowProgress(*quest);
    SetPulse(false);
    // The next quest is under way: its bar must not keep the colour of the one completed before.
    if (hf::Image* fill = sliderFillImage.get(); fill && fillColor_) fill->color = *fillColor_;
}

void QuestPanel::OnProgress(Quest* quest) {
    if (quest) ShowProgress(*quest);
}

void QuestPanel::CompletedQuest(Quest* quest) {
    if (!quest) return;
    ShowProgress(*quest);
    if (hf::Image* fill = sliderFillImage.get()) {
        // Taken once: Render may run this again for the same completed quest, when the fill
        // already has completedColor and its own colour could no longer be read.
        if (!fillColor_) fillColor_ = fill->color;
        fill->color = completedColor;
    }
    // Must follow ShowProgress, which writes "current / goal" into the same text.
    if (hf::Text* t = sliderText.get()) t->text = Localized("COMPLETED", "TAMAMLANDI");
    SetPulse(true);
}

void QuestPanel::QuestNotMultiplied(Quest* quest) {
    if (!quest) return;
    // Without coinTransform the pieces leave from (0, 0, 0).
    hf::Vec3 source{};
    if (hf::RectTransform* at = coinTransform.get()) {
        hf::Vec2 c = at->screenRect().center();
        source = {c.x, c.y, 0};
    }
    PayClaim(ClaimCurrency::Money, kRewardPieces, quest->reward, source, kScatter, true);
}
