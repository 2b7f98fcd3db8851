/*
 * Switches the four rail objects on or off from four flags, skipping rails that are not set.
 */
#include "game/village/MCFence.h"

void MCFence::SetFence(bool eastOn, bool westOn, bool northOn, bool southOn) {
    const std::pair<hf::GameObject*, bool> rails[] = {
        {east.get(), eastOn}, {west.get(), westOn}, {north.get(), northOn}, {south.get(), southOn}};
    for (auto [rail, on] : rails)
        if (rail) rail->SetActive(on);
}
