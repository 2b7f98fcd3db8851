/*
 * Keeps one village index and brings the save data, the two cameras and the arrows in line with
 * it. Events and the public navigation methods check the range and then go through Show, which
 * applies the three updates together. Start loads the stored index and repairs it first if needed.
 */
#include "game/village/VillageDisplayer.h"

#include <algorithm>

#include "game/framework/CameraManager.h"
#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"

using ZarnokGame::CameraSystem::CameraManager;
using ZarnokGame::EventSystem::EventManager;

void VillageDisplayer::Start() {
    index_ = SaveData::GetInt(kIndexKey);
    const int count = int(villages.size());
    // With 3 villages a stored 5 becomes 2 and a stored -1 becomes 0. An empty list is skipped
    // because clamp needs an upper bound that is not below the lower one.
    if (count > 0 && (index_ < 0 || index_ >= count)) {
        index_ = std::clamp(index_, 0, count - 1);
        SaveData::SetInt(kIndexKey, index_);
    }
    Retarget();
    RenderArrows();
}

void VillageDisplayer::OnEnable() {
    EventManager::StartListening(Events::OnVillageCompleted, this, &VillageDisplayer::NextVillage);
    EventManager::StartListening(Events::OnVillageFocus, this, &VillageDisplayer::MoveToVillage);
    // Start draws the arrows again once the stored index is loaded.
    RenderArrows();
}

void VillageDisplayer::OnDisable() {
    EventManager::StopListening(Events::OnVillageCompleted, this, &VillageDisplayer::NextVillage);
    EventManager::StopListening(Events::OnVillageFocus, this, &VillageDisplayer::MoveToVillage);
}

void VillageDisplayer::RenderArrows() {
    if (hf::GameObject* l = leftArrow.get()) l->SetActive(index_ > 0);
    // The size is cast before subtracting: for an empty list this gives -1, where the unsigned
    // size would wrap to a huge number and show the arrow.
    if (hf::GameObject* r = rightArrow.get()) r->SetActive(index_ < int(villages.size()) - 1);
}

void VillageDisplayer::NextVillage() {
    if (index_ < int(villages.size()) - 1) Show(index_ + 1);
}

void VillageDisplayer::PreviousVillage() {
    if (index_ > 0) Show(index_ - 1);
}

void VillageDisplayer::MoveToVillage(int index) {
    if (index >= 0 && index < int(villages.size())) Show(index);
}

void VillageDisplayer::Show(int index) {
    index_ = index;
    SaveData::SetInt(kIndexKey, index_);
    Retarget();
    RenderArrows();
}

void VillageDisplayer::Retarget() {
    // Start leaves the index unchecked when there are no villages, so the lookup below needs its
    // own guard.
    if (index_ < 0 || index_ >= int(villages.size())) return;
    hf::GameObject* anchor = villages[size_t(index_)].get();
    auto& cameras = CameraManager::Instance();
    for (const char* name : {"Main", "Construction"}) {
        cameras.ChangeTarget(name, anchor);
        cameras.ChangeLookAt(name, anchor);
    }
}
