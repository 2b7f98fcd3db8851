#pragma once
// A placeable object that merges with an equal one into the next level (every egg has one).
#include "game/board/Placeable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/tween/Tween.h"

class Mergeable : public Placeable {
public:
    /// Template of the next level; nullptr for the top level, which cannot merge. Two objects are
    /// of the same kind when their `next` is the same template (two top levels also compare equal).
    const hf::Prefab* next = nullptr;
    /// For scene data (visual feedback); the merge logic does not use them.
    hf::Ref<hf::GameObject> graphics;
    hf::Ref<hf::GameObject> particle;
    hf::Signal<> OnAnimate;
    /// A feedback tween of scene data; stopped when the object is destroyed.
    hf::Tween tween;

    void OnDestroy() override;
};
