/*
 * Opening is finished by a button press, while building is finished by reading the Builder's
 * state; both remove their hand before completing.
 */
#include "game/tutorial/ConstructionSteps.h"

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "game/village/Builder.h"

using ZarnokGame::EventSystem::EventManager;

void OpenConstruction::OnEnable() {
    if (buttonConstruction) ClickAt(*buttonConstruction);
}

void OpenConstruction::Click() {
    if (!isActiveAndEnabled()) return;
    if (hf::GameObject* canvas = buttonConstructionCanvas.get()) canvas->SetActive(false);
    DestroyHand();
    Complete();
}

void CompleteConstruction::OnEnable() { pointed_ = false; }

void CompleteConstruction::CheckStep() {
    // The control shows with the construction screen, which may open after this step begins.
    if (!pointed_ && buildControl && buildControl->activeInHierarchy()) {
        ClickAt(*buildControl);
        pointed_ = true;
    }
    Builder* b = builder.get();
    if (!b) return;
    // A later village counts as built even while its structureIndex is 0.
    const bool built = b->structureIndex > 0 || b->villageIndex() > 0;
    // Reaching 0 resource while still holding keeps the step waiting; letting go then, with
    // nothing built, passes it over.
    if (!built && (b->IsHolding() || SaveData::Resource() > 0)) return;
    // A hold still in progress is ended before the exit event goes out.
    if (b->IsHolding()) b->OnTapEnd();
    DestroyHand();
    EventManager::TriggerEvent(Events::OnConstructionExit);
    Complete();
}
