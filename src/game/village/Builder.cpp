/*
 * Turns a held control into a run of block placements and tracks where building goes on. That
 * place is the pair villageIndex_ and structureIndex: Start moves it past finished work, and
 * PlaceBlock moves it on as structures complete. OnTapStart places one block and then repeats
 * PlaceBlock on a timer. holding_ marks the run until OnTapEnd clears it, on release or from
 * inside PlaceBlock. Start also fills the block totals, without which RefreshSlider shows nothing.
 */
#include "game/village/Builder.h"

#include <cmath>
#include <string>

#include "game/framework/AudioManager.h"
#include "game/framework/CameraManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/Platform.h"
#include "game/framework/SaveData.h"
#include "game/meta/OfferManager.h"
#include "game/village/SaveStructure.h"
#include "game/village/Structure.h"
#include "game/village/Village.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SaveService.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using ZarnokGame::CameraSystem::CameraManager;
using ZarnokGame::EventSystem::EventManager;

namespace {
constexpr const char* kFocusCamera = "Focus";
constexpr const char* kConstructionOffer = "RV_Construction";
}  // namespace

Village* Builder::VillageAt(int index) const {
    // villageIndex_ equals villages.size() once everything is built, so this check is what makes
    // CurrentStructure return nullptr then.
    if (index < 0 || index >= int(villages.size())) return nullptr;
    return villages[size_t(index)].get();
}

int Builder::StructureCount(int village) const {
    Village* v = VillageAt(village);
    return v ? int(v->structures.size()) : 0;
}

Structure* Builder::CurrentStructure() const {
    Village* v = VillageAt(villageIndex_);
    if (!v || structureIndex < 0 || structureIndex >= int(v->structures.size())) return nullptr;
    return v->structures[size_t(structureIndex)].get();
}

void Builder::Start() {
    while (villageIndex_ < int(villages.size())) {
        if (structureIndex < StructureCount(villageIndex_)) {
            Structure* s = CurrentStructure();
            if (s && !s->IsCompleted()) break;
            // Steps over completed structures and empty references alike.
            ++structureIndex;
            continue;
        }
        ++villageIndex_;
        structureIndex = 0;
    }
    if (villageIndex_ >= int(villages.size())) OnAllVillagesCompleted();

    villageBlockCounts_.clear();
    for (auto& ref : villages) {
        int total = 0;
        if (Village* v = ref.get())
            for (auto& s : v->structures)
                if (s) total += s->BlockCount();
        // An empty reference still adds a 0, which keeps the totals at the same indices as
        // villages.
        villageBlockCounts_.push_back(total);
    }
    if (Structure* s = CurrentStructure()) {
        s->OpenResourceDisplay();
        RefreshSlider(villageIndex_);
    }
}

void Builder::RefreshSlider(int village) {
    Village* v = VillageAt(village);
    if (!v || village >= int(villageBlockCounts_.size())) return;
    int placed = 0;
    for (auto& s : v->structures)
        if (s) placed += s->CompletedBlocks();
    const int total = villageBlockCounts_[size_t(village)];
    // A village without blocks counts as full, which also avoids a division by zero.
    const float ratio = total > 0 ? float(placed) / float(total) : 1.0f;
    if (hf::Slider* s = slider.get()) s->SetValue(ratio);
    // 1 of 8 blocks is 12.5 percent, which lround takes to "% 13".
    if (hf::Text* t = sliderText.get()) t->text = "% " + std::to_string(std::lround(ratio * 100));
}

void Builder::FocusOn(Structure* structure) {
    if (!structure) return;
    auto& cameras = CameraManager::Instance();
    cameras.ChangeTarget(kFocusCamera, &structure->gameObject());
    cameras.ChangeLookAt(kFocusCamera, &structure->gameObject());
}

void Builder::OnTapStart() {
    if (villageIndex_ < 0 || structureIndex < 0) return;
    Structure* current = CurrentStructure();
    if (!current || holding_) return;
    holding_ = true;
    CameraManager::Instance().ActivateWithName(kFocusCamera);
    FocusOn(current);
    EventManager::TriggerEvent(Events::OnVillageFocus, villageIndex_);
    PlaceBlock();
    // The first block was placed directly and may already have ended the hold, by finding no
    // resource or completing the village. Starting the timer regardless would keep placing blocks
    // with no hold.
    if (holding_) InvokeRepeating([this] { PlaceBlock(); }, kPlaceInterval, kPlaceInterval);
}

// One hold can come here twice: a completed village ends it, and the later release of the control
// calls again.
void Builder::OnTapEnd() {
    CancelInvoke();
    holding_ = false;
    if (AudioManager* audio = AudioManager::Existing()) audio->ResetPitch();
    if (CameraManager* cameras = CameraManager::Existing()) cameras->DeactivateWithName(kFocusCamera);
    if (SaveData::Resource() <= 0) EventManager::TriggerEvent(Events::OnConstructionExit);
}

void Builder::PlaceBlock() {
    Structure* structure = CurrentStructure();
    if (!structure) return;
    // Tested before paying, so the last unit still buys a block and the count does not go below 0
    // here. With 1 left, this step places a block and the next one ends the hold.
    if (SaveData::Resource() <= 0) {
        OnTapEnd();
        OfferManager::Instance().ShowOffer(kConstructionOffer);
        return;
    }
    bool completed = false;
    {
        // The resource paid, the block and a completed structure's count: one commit.
        hf::StorageTransaction transaction;
        SaveData::SetResource(SaveData::Resource() - 1);
        completed = structure->PlaceBlock();
        if (completed) SaveData::SetCompletedStructureCount(SaveData::CompletedStructureCount() + 1);
        if (auto* record = structure->gameObject().GetComponent<SaveStructure>()) Platform::SaveNow(*record);
    }
    // From here on the transaction's scope is closed, so sound, display and events run outside it.
    if (AudioManager* audio = AudioManager::Existing()) audio->PlayWithPitch(audio->dropSound);
    // Done before villageIndex_ can move on, so a village's last block shows in its own progress.
    RefreshSlider(villageIndex_);
    if (!completed) return;

    ++structureIndex;
    if (structureIndex >= StructureCount(villageIndex_)) {
        ++villageIndex_;
        structureIndex = 0;
        // Ends the hold, so the next village needs a new press; within a village the hold runs on
        // into the next structure.
        OnTapEnd();
        EventManager::TriggerEvent(Events::OnVillageCompleted);
    }
    if (Structure* next = CurrentStructure()) {
        next->OpenResourceDisplay();
        FocusOn(next);
    } else {
        OnAllVillagesCompleted();
    }
}

// Start comes here too when nothing is left to build, so a finished game hides the objects and
// sends the event again at each start.
void Builder::OnAllVillagesCompleted() {
    for (auto& ref : objectsToClose)
        if (hf::GameObject* go = ref.get()) go->SetActive(false);
    EventManager::TriggerEvent(Events::OnAllVillagesCompleted);
}
