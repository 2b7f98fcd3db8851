/*
 * Keeps the alert in step with the spin timer: the ready signal shows it and the recorded spin
 * hides it. Both connections last from enabling to disabling.
 */
#include "game/meta/ButtonSpin.h"

#include "game/meta/DailySpinTimer.h"
#include "platform/core/GameObject.h"

void ButtonSpin::ShowAlert(bool on) {
    if (hf::GameObject* a = alert.get()) a->SetActive(on);
}

void ButtonSpin::OnEnable() {
    DailySpinTimer* t = timer.get();
    if (!t) return;
    hf::Ref<ButtonSpin> self(this);
    readyConnection_ = t->OnSpinReady.Connect([self] {
        if (self) self.get()->ShowAlert(true);
    });
    setConnection_ = t->OnSpinTimeSet.Connect([self] {
        if (self) self.get()->ShowAlert(false);
    });
    // Called after both connections are made, so an answer that comes during the call is heard.
    t->Init();
    // The timer may have answered before this button was enabled.
    ShowAlert(t->IsSpinReady());
}

void ButtonSpin::OnDisable() {
    if (DailySpinTimer* t = timer.get()) {
        t->OnSpinReady.Disconnect(readyConnection_);
        t->OnSpinTimeSet.Disconnect(setConnection_);
    }
}
