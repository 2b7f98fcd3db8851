#include "game/ads/RV_RevivePanel.h"

#include "game/framework/EventManager.h"
#include "game/meta/OfferManager.h"
#include "game/meta/OfferSO.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

using ZarnokGame::EventSystem::EventManager;

namespace {
constexpr const char* kPlacement = "RV_Revive";
}

void RV_RevivePanel::OnEnable() {
    EventManager::StartListening(Events::OnOfferShow, this, &RV_RevivePanel::OnOfferShow);
}

void RV_RevivePanel::OnDisable() {
    EventManager::StopListening(Events::OnOfferShow, this, &RV_RevivePanel::OnOfferShow);
}

void RV_RevivePanel::OnOfferShow(OfferSO* offer) {
    if (!offer || !reviveOffer || offer->key != reviveOffer->key) return;
    if (hf::GameObject* p = revivePanel.get()) p->SetActive(true);
    shown_ = true;
    if (hf::Button* b = claimButton.get()) b->interactable = IsVideoReady(kPlacement);
    OfferManager::Instance().SetCooldown(reviveOffer);
}

void RV_RevivePanel::Update() {
    // A video can become ready (or stop being ready) while the panel shows, e.g. once another
    // offer's video has ended.
    if (!shown_) return;
    if (hf::Button* b = claimButton.get()) b->interactable = !waiting_ && IsVideoReady(kPlacement);
}

void RV_RevivePanel::Hide() {
    shown_ = false;
    if (hf::GameObject* p = revivePanel.get()) p->SetActive(false);
}

void RV_RevivePanel::OnRevive() {
    if (!shown_ || waiting_ || !IsVideoReady(kPlacement)) return;
    waiting_ = true;
    hf::Ref<RV_RevivePanel> self(this);
    RequestVideo(kPlacement, [self](bool success) {
        RV_RevivePanel* panel = self.get();
        if (!panel) return;
        panel->waiting_ = false;
        if (!success || !panel->shown_) return;
        panel->Hide();
        EventManager::TriggerEvent(Events::OnRevive);
    });
}

void RV_RevivePanel::OnClick() {
    // Once per showing, and not while the video decides: the level is lost only one way.
    if (!shown_ || waiting_) return;
    Hide();
    EventManager::TriggerEvent(Events::OnGameFailed);
}
