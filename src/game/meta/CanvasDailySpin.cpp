#include "game/meta/CanvasDailySpin.h"
#include "game/framework/Platform.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/meta/ClaimPayout.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SaveData.h"
#include "game/meta/DailySpinTimer.h"
#include "game/meta/SpinSegment.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdMediation.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kPlacement = "RV_DailySpin3x";
}

void CanvasDailySpin::Start() {
    audioManager = &AudioManager::Instance();
    LayOut();
    if (const int prize = StoredPrize(); prize >= 0) {
        // The spin was spent on this prize before the game stopped: the wheel rests on it again.
        SetAngle((float(prize) + 0.5f) * 360.0f / float(spinSegments.size()));
        ShowPrize(prize);
    }
}

int CanvasDailySpin::StoredPrize() const {
    // 1 + the segment's index; 0: none.
    return SaveData::GetIntWithin(kPrizeKey, 0, int(spinSegments.size())).value_or(0) - 1;
}

void CanvasDailySpin::OnDestroy() { engine().tweens().Kill(this); }

float CanvasDailySpin::WheelAngle() const {
    // angle_ keeps growing from spin to spin; 562.5 becomes 202.5 here, and -30 becomes 330.
    float z = std::fmod(angle_, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

int CanvasDailySpin::SegmentAt(float degrees, int count) {
    if (count <= 0) return -1;
    const float w = 360.0f / float(count);
    float z = std::fmod(degrees, 360.0f);
    if (z < 0) z += 360.0f;
    // With 8 segments w is 45, so 100 degrees gives floor(2.2) = 2. A tiny negative angle plus 360
    // can round to exactly 360, which would give 8; the minimum holds it at 7.
    return std::min(int(std::floor(z / w)), count - 1);
}

void CanvasDailySpin::SetAngle(float degrees) {
    angle_ = degrees;
    if (hf::RectTransform* w = wheel.get()) w->transform().SetLocalRotation(hf::Quat::Euler({0, 0, degrees}));
    LayOut();
}

void CanvasDailySpin::Update() { LayOut(); }

void CanvasDailySpin::LayOut() {
    // The canvas draws no rotation, so the wheel's turn places its segments around the pointer:
    // segment i's centre sits under the pointer (straight up) at a turn of (i + 0.5)·w.
    const int n = int(spinSegments.size());
    if (n == 0) return;
    const float w = 360.0f / float(n);
    for (int i = 0; i < n; ++i) {
        SpinSegment* s = spinSegments[size_t(i)].get();
        if (!s) continue;
        auto* rect = s->GetComponent<hf::RectTransform>();
        if (!rect) continue;
        // With 8 segments and a turn of 112.5, segment 2 gets 90 + 112.5 - 112.5 = 90 degrees,
        // straight up.
        const float deg = 90.0f + (float(i) + 0.5f) * w - angle_;
        const float rad = deg * std::numbers::pi_v<float> / 180.0f;
        rect->anchoredPosition = {segmentRadius * std::cos(rad), segmentRadius * std::sin(rad)};
    }
}

void CanvasDailySpin::Spin() {
    if (spinSegments.empty() || isSpinning || prizePending_) return;
    DailySpinTimer* t = timer.get();
    const float w = 360.0f / float(spinSegments.size());
    const float from = angle_;
    float to = from;
    {
        // The spin is spent the moment it starts, with the prize it lands on: a kill during the turn
        // can neither give a second spin nor lose the prize.
        hf::StorageTransaction transaction;
        if (!t || !t->SetSpinTime()) return;
        const int k = engine().random().Range(kMinTurns, kMaxTurns + 1);
        // Counted from the start of the segment under the pointer, so every spin ends on a segment's
        // centre: a wheel already resting on a centre would otherwise stop on a boundary.
        to = from - std::fmod(WheelAngle(), w) + float(k) * w + w / 2;
        SaveData::SetInt(kPrizeKey, SegmentAt(to, int(spinSegments.size())) + 1);
    }
    isSpinning = true;
    hf::Ref<CanvasDailySpin> self(this);
    engine()
        .tweens()
        .Virtual(from, to, spinDuration, hf::IfAlive(this, &CanvasDailySpin::SetAngle))
        .SetEase(spinCurve)
        .SetTarget(this)
        .SetLink(gameObject().handle())
        .OnComplete(hf::IfAlive(this, &CanvasDailySpin::OnSpinComplete));
    engine().tweens().DelayedCall(kSoundDelay, [self] {
        if (!self) return;
        if (AudioManager* audio = self.get()->audioManager.get()) audio->PlayAudio(audio->spinSound);
    });
}

void CanvasDailySpin::OnSpinComplete() {
    isSpinning = false;
    ShowPrize(SegmentAt(WheelAngle(), int(spinSegments.size())));
}

void CanvasDailySpin::ShowPrize(int index) {
    if (index < 0 || index >= int(spinSegments.size())) return;
    currentSegment = spinSegments[size_t(index)];
    SpinSegment* s = currentSegment.get();
    if (!s) return;
    prizePending_ = true;
    if (hf::Text* t = popupText.get()) t->text = std::to_string(s->Value);
    if (hf::Image* i = popupImage.get()) i->sprite = s->Sprite;
    if (hf::Button* b = claimButton.get()) b->interactable = true;
    if (hf::Button* b = rewardedClaimButton.get()) {
        const hf::AdMediation* ads = Platform::Ads();
        b->interactable = ads && ads->IsRewardedReady(kPlacement);
    }
    if (hf::GameObject* p = popup.get()) p->SetActive(true);
}

void CanvasDailySpin::Pay(int multiplier) {
    SpinSegment* s = currentSegment.get();
    prizePending_ = false;
    hf::StorageTransaction transaction;
    SaveData::SetInt(kPrizeKey, 0);
    if (!s) return;
    const float value = float(s->Value) * float(multiplier);
    switch (s->Type) {
        case SpinSegmentType::Money:
            PayClaim(ClaimCurrency::Money, kPrizePieces, value, s->imagePosition(), kScatter, true);
            break;
        case SpinSegmentType::Resource:
            PayClaim(ClaimCurrency::Resource, kPrizePieces, value, s->imagePosition(), kScatter, true);
            break;
        case SpinSegmentType::Item:
            break;  // nothing is paid for an item prize
    }
}

void CanvasDailySpin::OnClaimClick() {
    if (!prizePending_) return;
    if (hf::GameObject* p = popup.get()) p->SetActive(false);
    if (hf::Button* b = claimButton.get()) b->interactable = false;
    Pay(1);
}

void CanvasDailySpin::OnRewardedClaimClick() {
    if (!prizePending_ || waitingForVideo_) return;
    if (hf::Button* b = rewardedClaimButton.get()) b->interactable = false;
    hf::AdMediation* ads = Platform::Ads();
    if (!ads) {
        OnRewarded(false);
        return;
    }
    waitingForVideo_ = true;
    ads->ShowRewarded(kPlacement, hf::IfAlive(this, &CanvasDailySpin::OnRewarded));
}

void CanvasDailySpin::OnRewarded(bool success) {
    waitingForVideo_ = false;
    // The prize stays pending and the pop-up is left as it is, so the plain claim can still be
    // taken.
    if (!success) {
        hf::Log::Info("Player did not receive reward!");
        return;
    }
    hf::Log::Info("Player received reward!");
    if (!prizePending_) return;  // claimed plainly while the video played
    if (hf::GameObject* p = popup.get()) p->SetActive(false);
    Pay(3);
}
