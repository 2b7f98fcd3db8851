#pragma once
// One stop of the level map: a trigger area tagged "LevelPoint" that the crawler stops at, and the
// level number it opens (never below 1), written into its label when it is created.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace hf {
class Collider;
class Text;
}  // namespace hf

class LevelPoint : public hf::Component {
public:
    static constexpr const char* kTag = "LevelPoint";

    hf::Ref<hf::Collider> collider;
    hf::Ref<hf::Text> levelField;

    int levelIndex() const { return levelIndex_; }
    /// Values below 1 count as 1.
    void SetLevelIndex(int index);
    /// Disables the trigger area: a walk that starts here does not arrive here again.
    void Deactivate();

    void Awake() override;

private:
    void WriteLabel();
    int levelIndex_ = 1;
};
