/*
 * Copies the stored resource balance into the label when the component wakes or is enabled, and
 * follows the change event while it stays enabled.
 */
#include "game/village/ResourceText.h"

#include <string>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"

using ZarnokGame::EventSystem::EventManager;

void ResourceText::Awake() {
    text_ = gameObject().GetComponent<hf::Text>();
    if (!text_) {
        engine().Destroy(this);
        return;
    }
    OnResourceChanged(SaveData::Resource());
}

void ResourceText::OnEnable() {
    // Awake may have found no Text and asked for this component's destruction; it must not
    // subscribe then.
    if (!text_) return;
    EventManager::StartListening(Events::OnResourceChanged, this, &ResourceText::OnResourceChanged);
    // Changes raised while disabled were not heard, so the balance is read again.
    OnResourceChanged(SaveData::Resource());
}

void ResourceText::OnDisable() {
    EventManager::StopListening(Events::OnResourceChanged, this, &ResourceText::OnResourceChanged);
}

void ResourceText::OnResourceChanged(int resource) {
    if (hf::Text* t = text_.get()) t->text = std::to_string(resource);
}
