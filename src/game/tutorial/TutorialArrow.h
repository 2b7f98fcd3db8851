#pragma once
// A world-space arrow that keeps turning, about the vertical axis only, towards a target.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hf {
class Transform;
}

namespace ZarnokGame::TutorialSystem {

class TutorialArrow final : public hf::Component {
public:
    /// Empty: the arrow keeps its heading.
    hf::Ref<hf::GameObject> target;

    void Update() override;
};

}  // namespace ZarnokGame::TutorialSystem
