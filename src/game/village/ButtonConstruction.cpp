/*
 * Keeps a button, its disabled look and its alert in step with the resource count, and opens
 * construction mode by an event when clicked.
 */
#include "game/village/ButtonConstruction.h"

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/ui/Button.h"

using ZarnokGame::EventSystem::EventManager;

void ButtonConstruction::Awake() {
    if (!button) button = gameObject().GetComponent<hf::Button>();
}

void ButtonConstruction::OnEnable() {
    EventManager::StartListening(Events::OnResourceChanged, this, &ButtonConstruction::OnResourceChanged);
    // Changes made while this was disabled were not heard, so the current count is applied at
    // once.
    OnResourceChanged(SaveData::Resource());
}

void ButtonConstruction::OnDisable() {
    EventManager::StopListening(Events::OnResourceChanged, this, &ButtonConstruction::OnResourceChanged);
}

void ButtonConstruction::OnResourceChanged(int resource) {
    const bool usable = resource > 0;
    if (hf::Button* b = button.get()) b->interactable = usable;
    if (hf::GameObject* d = disabledUI.get()) d->SetActive(!usable);
    if (hf::GameObject* a = alert.get()) a->SetActive(usable);
}

void ButtonConstruction::OnClick() {
    EventManager::TriggerEvent(Events::OnConstructionOpen);
    // Hidden until the next resource report above 0 or the next enabling with some left.
    if (hf::GameObject* a = alert.get()) a->SetActive(false);
}
