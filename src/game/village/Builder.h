#pragma once
// Builds the villages with resource. While the build control is held, one block is placed every
// 0.05 s for one resource, structure after structure and village after village. A hold ends when
// the control is released, when resource runs out (construction ends and the construction offer
// is asked for) or when a village completes. Every block commits at once: the charge, the block
// and a completed structure's count land in one store transaction, so a kill loses at most the
// block being placed.
//
// The construction position is never stored: it is rebuilt at start from the structures' restored
// progress, which the save service hands over before any Start.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace hf {
class Slider;
class Text;
}  // namespace hf
class Village;
class Structure;

class Builder : public hf::Component {
public:
    /// Seconds between two blocks of one hold.
    static constexpr float kPlaceInterval = 0.05f;

    /// Progress of the village under construction, 0..1. Optional.
    hf::Ref<hf::Slider> slider;
    /// "% " and the progress in whole percent. Optional.
    hf::Ref<hf::Text> sliderText;
    std::vector<hf::Ref<Village>> villages;
    /// Hidden once every village is complete.
    std::vector<hf::Ref<hf::GameObject>> objectsToClose;
    /// Structure under construction within the current village.
    int structureIndex = 0;
    int villageIndex() const { return villageIndex_; }
    /// The structure under construction, or nullptr once every village is complete.
    Structure* CurrentStructure() const;
    bool IsHolding() const { return holding_; }

    /// Bound to pressing and releasing the build control.
    void OnTapStart();
    void OnTapEnd();
    /// One placement step.
    void PlaceBlock();
    void OnAllVillagesCompleted();

    void Start() override;

private:
    Village* VillageAt(int index) const;
    int StructureCount(int village) const;
    void RefreshSlider(int village);
    void FocusOn(Structure* structure);

    int villageIndex_ = 0;
    std::vector<int> villageBlockCounts_;
    bool holding_ = false;
};
