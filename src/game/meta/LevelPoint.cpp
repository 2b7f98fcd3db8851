/*
 * Keeps a level number and mirrors it into a text found among its children, and can switch its
 * trigger area off.
 */
#include "game/meta/LevelPoint.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

void LevelPoint::SetLevelIndex(int index) {
    levelIndex_ = index < 1 ? 1 : index;
    WriteLabel();
}

void LevelPoint::Awake() {
    collider = GetComponent<hf::Collider>();
    levelField = gameObject().GetComponentInChildren<hf::Text>(true);
    WriteLabel();
}

void LevelPoint::WriteLabel() {
    // A number set before Awake has no label yet; it is kept, and Awake writes it.
    if (hf::Text* t = levelField.get()) t->text = std::to_string(levelIndex_);
}

void LevelPoint::Deactivate() {
    if (hf::Collider* c = collider.get()) c->SetEnabled(false);
}
