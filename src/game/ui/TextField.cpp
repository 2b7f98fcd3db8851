/*
 * Keeps a text reference and a copy of its first wording.
 */
#include "game/ui/TextField.h"

TextField::TextField(hf::Text* text) : field(text), defaultString(text ? text->text : std::string()) {}

std::string TextField::parsedString() const { return field ? field->text : std::string(); }
