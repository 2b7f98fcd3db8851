/*
 * Shows the daily reward popup once its handler is ready, either by itself at start or through
 * Open. Until then the popup is active but scaled to zero, and OnReady grows it to the size saved
 * in Start.
 */
#include "game/meta/CanvasDailyReward.h"

#include "game/framework/SaveData.h"
#include "game/meta/PopupRewardHandler.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"

hf::GameObject& CanvasDailyReward::PopupObject() {
    hf::GameObject* p = popup.get();
    return p ? *p : gameObject();
}

void CanvasDailyReward::Start() {
    // Must be read before the scale is set to zero below, or the popup would grow to nothing.
    _scale = PopupObject().transform().localScale();
    if (PopupRewardHandler* handler = _popupRewardHandler.get()) {
        readyConnection_ = handler->OnReady.Connect(hf::IfAlive(this, &CanvasDailyReward::OnReady));
        connected_ = true;
    }
    // The handler is connected before this return, so a canvas hidden here can still react after a
    // later Open.
    if (!showOncePerStart || !SaveData::GetBool(kFlag) || !SaveData::IsTutorialFinished()) {
        gameObject().SetActive(false);
        return;
    }
    // Clearing the flag keeps the popup from showing by itself again until something sets it.
    SaveData::SetBool(kFlag, false);
    PopupObject().transform().SetLocalScale(hf::Vec3::Zero());
    // The handler may have become ready before the connection was made, and that signal would be
    // missed.
    if (PopupRewardHandler* handler = _popupRewardHandler.get(); handler && handler->isReady) OnReady();
}

void CanvasDailyReward::OnDestroy() {
    if (PopupRewardHandler* handler = _popupRewardHandler.get(); handler && connected_)
        handler->OnReady.Disconnect(readyConnection_);
    // Matches the target given to the tween in OnReady, so a running one stops with this
    // component.
    engine().tweens().Kill(&PopupObject().transform());
}

void CanvasDailyReward::Open() {
    gameObject().SetActive(true);
    PopupRewardHandler* handler = _popupRewardHandler.get();
    if (handler && handler->isReady) {
        PopupObject().transform().SetLocalScale(_scale);
    } else {
        PopupObject().transform().SetLocalScale(hf::Vec3::Zero());
    }
}

void CanvasDailyReward::Close() { gameObject().SetActive(false); }

void CanvasDailyReward::OnReady() {
    // A signal that arrives while hidden is dropped; Open checks isReady itself and shows the
    // popup at full size.
    if (!gameObject().activeInHierarchy()) return;
    hf::Transform& t = PopupObject().transform();
    t.SetLocalScale(hf::Vec3::Zero());
    hf::ScaleTo(t, _scale, 0.5f).SetEase(hf::Ease::OutBack).SetUnscaled().SetTarget(&t);
}
