#include "game/tutorial/TutorialArrow.h"

#include "platform/core/GameObject.h"

namespace ZarnokGame::TutorialSystem {

void TutorialArrow::Update() {
    hf::GameObject* t = target.get();
    if (!t) return;
    hf::Vec3 at = t->transform().position();
    hf::Vec3 own = transform().position();
    // Taken at the arrow's own height, so it never tips up or down.
    at.y = own.y;
    if ((at - own).x == 0 && (at - own).z == 0) return;
    transform().LookAt(at);
}

}  // namespace ZarnokGame::TutorialSystem
