#pragma once
// Builders of collider objects and a component that records contact hooks, for the physics tests.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace hf::test {

/// Pose and shape of one collider object.
struct ColliderSpec {
    // Selects which of the shape fields below are read; the others are ignored.
    Collider::Kind kind = Collider::Kind::Sphere;
    Vec3 position{};
    Vec3 euler{};  // degrees
    Vec3 scale{1, 1, 1};
    float radius = 0.5f;  // sphere, capsule
    // Full length with both caps: radius 0.25 and height 2 put the tips at 1 from the centre.
    float height = 2.0f;  // capsule
    Vec3 size{1, 1, 1};   // box
    CapsuleCollider::Axis axis = CapsuleCollider::Axis::Y;
    int layer = 0;
    bool trigger = false;
};

// Sets the pose and layer of the object itself, so a second call on the same object replaces those
// of the first. The pose is local and therefore relative to a parent if there is one.
inline Collider* AddCollider(GameObject& go, const ColliderSpec& s) {
    go.transform().SetLocalPosition(s.position);
    go.transform().SetLocalEulerAngles(s.euler);
    go.transform().SetLocalScale(s.scale);
    go.SetLayer(s.layer);
    Collider* c = nullptr;
    switch (s.kind) {
        case Collider::Kind::Sphere: {
            auto* sc = go.AddComponent<SphereCollider>();
            sc->radius = s.radius;
            c = sc;
            break;
        }
        case Collider::Kind::Box: {
            auto* bc = go.AddComponent<BoxCollider>();
            bc->size = s.size;
            c = bc;
            break;
        }
        case Collider::Kind::Capsule: {
            auto* cc = go.AddComponent<CapsuleCollider>();
            cc->radius = s.radius;
            cc->height = s.height;
            cc->direction = s.axis;
            c = cc;
            break;
        }
    }
    c->isTrigger = s.trigger;
    return c;
}

// The object has no parent, so the spec's local pose is its world pose.
inline Collider* Make(const std::string& name, const ColliderSpec& s) {
    return AddCollider(*GameObject::Create(name), s);
}

inline ColliderSpec Sphere(Vec3 p, float r = 0.5f) {
    ColliderSpec s;
    s.position = p;
    s.radius = r;
    return s;
}
inline ColliderSpec Box(Vec3 p, Vec3 size = {1, 1, 1}, Vec3 euler = {}) {
    ColliderSpec s;
    s.kind = Collider::Kind::Box;
    s.position = p;
    s.size = size;
    s.euler = euler;
    return s;
}
inline ColliderSpec Capsule(Vec3 p, float r, float h, CapsuleCollider::Axis axis = CapsuleCollider::Axis::Y) {
    ColliderSpec s;
    s.kind = Collider::Kind::Capsule;
    s.position = p;
    s.radius = r;
    s.height = h;
    s.axis = axis;
    return s;
}
inline ColliderSpec Turned(ColliderSpec s, Vec3 euler) {
    s.euler = euler;
    return s;
}
inline ColliderSpec OnLayer(ColliderSpec s, int layer) {
    s.layer = layer;
    return s;
}
inline ColliderSpec AsTrigger(ColliderSpec s) {
    s.trigger = true;
    return s;
}

// Keeps order and duplicates: an object with two colliders in the list appears twice.
inline std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    return out;
}

/// Records "<own object>.<Hook>(<other object>)" for every contact hook it receives.
class ContactLog : public Component {
public:
    // Borrowed, and it must outlive the component. While it is null, hooks are dropped.
    std::vector<std::string>* log = nullptr;

    void OnTriggerEnter(Collider& c) override { Note("TriggerEnter", c); }
    void OnTriggerExit(Collider& c) override { Note("TriggerExit", c); }
    void OnCollisionEnter(Collider& c) override { Note("CollisionEnter", c); }
    void OnCollisionExit(Collider& c) override { Note("CollisionExit", c); }

private:
    void Note(const char* hook, Collider& other) {
        if (log) log->push_back(gameObject().name() + "." + hook + "(" + other.gameObject().name() + ")");
    }
};

}  // namespace hf::test
