/*
 * Joins a localized prefix and the saved level once, so a later level change does not update the
 * label here.
 */
#include "game/ui/LevelText.h"

#include <string>

#include "game/framework/SaveData.h"
#include "game/meta/Localized.h"

void LevelText::Start() {
    if (!textField) textField = GetComponent<hf::Text>();
    if (hf::Text* t = textField.get()) t->text = Localized("LEVEL ", "SEV\xC4\xB0YE ") + std::to_string(SaveData::CurrentLevel());
}
