#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace hf {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner), changed_(++changeClock_), shapeChanged_(++shapeClock_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(Quat r) {
        localRotation_ = r;
        Touch();
    }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Touch();
    }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    /// Scale in world space, ignoring rotation (product of the local scales up the chain).
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }

    Mat4 localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    /// Reparents (nullptr makes a root). With worldPositionStays the world pose is kept.
    /// The object moves to the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int i) const { return children_[size_t(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view childName) const;
    Transform* root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(parent_ ? parent_->children_.size() : 0)); }
    bool IsChildOf(const Transform* other) const;

    /// Change stamps, for caches of world-space data: every change of a transform's local pose or
    /// parent sets its stamp to a new, larger value of one process-wide clock. The world matrix is
    /// as it was at clock value `since` when no transform from here to the root has a later stamp.
    uint64_t changeStamp() const { return changed_; }
    static uint64_t ChangeClock() { return changeClock_; }
    bool ChangedSince(uint64_t since) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changed_ > since) return true;
        return false;
    }
    /// Grows whenever any transform gains or loses a parent or moves among its siblings, for caches
    /// of the hierarchy's shape. Creating an object under a parent counts as a structure change of
    /// the scenes instead (Scene::StructureVersion).
    static uint64_t HierarchyVersion() { return hierarchyClock_; }
    /// Shape stamps, for caches of a subtree: every object coming into or leaving the subtree, every
    /// reordering of children in it and every component added to or removed from an object of it sets
    /// the stamps from there to the root to a new, larger value of one process-wide clock. A cache built
    /// at clock value `since` holds while shapeStamp() <= since.
    uint64_t shapeStamp() const { return shapeChanged_; }
    static uint64_t ShapeClock() { return shapeClock_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    void DetachFromParent();
    /// Forgets parent and children without telling them: only when all of them die together.
    void Orphan() {
        parent_ = nullptr;
        Touch();
        children_.clear();
        ++hierarchyClock_;
    }
    void Touch() { changed_ = ++changeClock_; }
    void ShapeChanged() {
        const uint64_t now = ++shapeClock_;
        for (Transform* t = this; t; t = t->parent_) t->shapeChanged_ = now;
    }

    static inline uint64_t changeClock_ = 0;
    static inline uint64_t hierarchyClock_ = 0;
    static inline uint64_t shapeClock_ = 0;

    // What world matrices and change tests read comes first, the children last.
    GameObject* owner_;
    Transform* parent_ = nullptr;
    uint64_t changed_;
    uint64_t shapeChanged_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::vector<Transform*> children_;
};

}  // namespace hf
