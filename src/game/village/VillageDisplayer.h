#pragma once
// Which village the player looks at: remembered under "ActiveVillageIndex", shown by pointing the
// "Main" and "Construction" cameras at its anchor, with arrows to the neighbouring villages. It
// follows the builder: to the village being built ("OnVillageFocus") and on to the next one when a
// village completes ("OnVillageCompleted"). A stored index that no longer fits the list (the data
// lost a village) is brought back within it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class VillageDisplayer : public hf::Component {
public:
    static constexpr const char* kIndexKey = "ActiveVillageIndex";

    hf::Ref<hf::GameObject> leftArrow;
    hf::Ref<hf::GameObject> rightArrow;
    /// Camera anchor of each village, in the builder's village order.
    std::vector<hf::Ref<hf::GameObject>> villages;

    int index() const { return index_; }

    void NextVillage();
    void PreviousVillage();
    void MoveToVillage(int index);
    void RenderArrows();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int index);
    void Retarget();

    int index_ = 0;
};
