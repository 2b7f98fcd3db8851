/*
 * Computes world poses by walking the parent chain on every call, and stores a world position or
 * rotation by converting it into the parent's space. Only local values are kept, so each pose
 * change ends in Touch, which tells caches through the change stamp. Edits to the tree also
 * advance the hierarchy and shape clocks. SetParent ties these together: it keeps the world pose,
 * moves the subtree between scenes and refreshes its active state.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectHost.h"
#include "platform/core/Scene.h"

namespace hf {

Mat4 Transform::localToWorld() const {
    Mat4 m = Mat4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

Vec3 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_; }

// Undoes the chain from the root down, and at each level takes off position, then rotation, then
// scale. Unrotated at x = 10 with scale 2, world x = 14 becomes 2. An axis scaled to about zero
// cannot be inverted and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 d = localRotation_.Inverse() * (p - localPosition_);
    auto safe = [](float v, float s) { return std::abs(s) > 1e-9f ? v / s : 0.0f; };
    return {safe(d.x, localScale_.x), safe(d.y, localScale_.y), safe(d.z, localScale_.z)};
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(Quat world) {
    localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
    Touch();
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    Vec3 d = worldTarget - position();
    // A target closer than about 1e-6 units gives no direction, so the rotation stays.
    if (d.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(d, up));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // Must run while parent_ is still set: the stamps of the old ancestors are reached through it.
    parent_->ShapeChanged();
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Touch();
    ++hierarchyClock_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, on which every walk
    // to the root would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose is read before detaching, because the old parent chain is part of it.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    DetachFromParent();
    GameObject& go = *owner_;
    if (parent) {
        parent_ = parent;
        Touch();
        parent->children_.push_back(this);
        ++hierarchyClock_;
        ShapeChanged();
        // Objects live in their parent's scene.
        Scene& to = parent->gameObject().scene();
        if (&to != &go.scene()) {
            std::vector<GameObject*> moving;
            std::vector<Transform*> stack{this};
            while (!stack.empty()) {
                Transform* t = stack.back();
                stack.pop_back();
                moving.push_back(t->owner_);
                for (auto* c : t->children_) stack.push_back(c);
            }
            for (GameObject* m : moving) to.Adopt(m->scene().Release(*m));
        }
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 gives local 3; under a parent scale near zero
        // the world value is taken as it is.
        auto safe = [](float v, float s) { return std::abs(s) > 1e-9f ? v / s : v; };
        localScale_ = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
        Touch();
    }
    bool before = go.activeInHierarchy();
    go.UpdateActiveInHierarchy(parent_ ? parent_->gameObject().activeInHierarchy() : true);
    if (before != go.activeInHierarchy() && !go.IsDestroyQueued()) ObjectHost::Current().OnActiveChanged(go);
}

Transform* Transform::Find(std::string_view childName) const {
    for (auto* c : children_)
        if (c->owner_->name() == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: of three children, index 3 becomes 2, the last place.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
    ++hierarchyClock_;
    parent_->ShapeChanged();
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace hf
