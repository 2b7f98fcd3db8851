/*
 * Writes the given count into the label when it exists.
 */
#include "game/village/ResourceDisplay3D.h"

#include <string>

void ResourceDisplay3D::SetResourceText(int remaining) {
    if (hf::Text* t = resourceText.get()) t->text = std::to_string(remaining);
}
