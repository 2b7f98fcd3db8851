#include "game/ui/LevelText.h"

#include <string>

#include "game/framework/SaveData.h"

void LevelText::Start() {
    if (!textField) textField = GetComponent<hf::Text>();
    if (hf::Text* t = textField.get()) t->text = "LEVEL " + std::to_string(SaveData::CurrentLevel());
}
