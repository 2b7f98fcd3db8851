/*
 * Connects to a Button on the same object at Awake and passes each click to the UIManager
 * singleton.
 */
#include "game/framework/ButtonSettings.h"

#include "game/framework/UIManager.h"
#include "platform/ui/Button.h"

void ButtonSettings::Awake() {
    if (auto* button = GetComponent<hf::Button>()) {
        button_ = button;
        clickConnection_ = button->onClick.Connect(hf::IfAlive(this, &ButtonSettings::OnClick));
    }
}

void ButtonSettings::OnDestroy() {
    // Empty when Awake found no Button, so there is nothing to disconnect.
    if (hf::Button* button = button_.get()) button->onClick.Disconnect(clickConnection_);
}

void ButtonSettings::OnClick() { ZarnokGame::UISystem::UIManager::Instance().ActivateWithName(kScreenName); }
