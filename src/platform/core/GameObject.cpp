/*
 * Builds game objects into a scene's tree, keeps their cached active flags in step, and forwards
 * component events and timed work to the current ObjectHost. An object is owned by its scene,
 * while parent and child transforms hold plain pointers to each other. State is changed first and
 * the host told afterwards, except in creation, where the host hears of the object before the
 * scene adopts it.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Assert.h"
#include "platform/core/ObjectHost.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace hf {

GameObject::GameObject(std::string name, Scene& scene) : transform_(*this), name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    // Components go first, in reverse, while the object they point to is still whole.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    ObjectHost& host = ObjectHost::Current();
    Scene* scene = parent ? &parent->scene() : &host.SceneForNewObjects();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), *scene));
    GameObject* go = owned.get();
    // At this point the object has no parent yet and its active flags still hold their defaults.
    host.OnObjectCreated(*go);
    scene->Adopt(std::move(owned));
    if (parent) {
        go->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&go->transform_);
        parent->transform_.ShapeChanged();
        // A new object has activeSelf_ true, so the parent's flag alone decides; no
        // OnActiveChanged is sent.
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return go;
}

void GameObject::SetName(std::string name) {
    const bool listed = sceneSlot_ >= 0;
    // Must run while name_ still holds the old text; an object without a scene slot (-1) skips
    // both steps.
    if (listed) scene_->RemoveName(*this);
    name_ = std::move(name);
    if (listed) scene_->AddName(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // Makes cached lookups such as Engine::ObjectsOfType search again.
    ++Scene::structureVersion_;
    transform_.ShapeChanged();
    ObjectHost::Current().OnAttached(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* p = transform_.parent();
    bool before = activeInHierarchy_;
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy_ : true);
    // Under an inactive parent the flag is false before and after, so only activeSelf_ changes and
    // the host hears nothing.
    if (before != activeInHierarchy_ && !destroyQueued_) ObjectHost::Current().OnActiveChanged(*this);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    // Children keep their own activeSelf_, so a child switched off by itself stays off when the
    // parent returns.
    for (Transform* child : transform_.children()) child->gameObject().UpdateActiveInHierarchy(activeInHierarchy_);
}

// ---------------------------------------------------------------- Component

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ObjectHost::Current().OnEnabledChanged(*this);
}

// Period 0 marks a call that runs once.
void Component::Invoke(std::function<void()> fn, float delay) { ObjectHost::Current().AddInvoke(*this, std::move(fn), delay, 0); }

void Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    HF_ASSERT(period > 0, "InvokeRepeating needs a period above zero");
    // A period of 0 or less would mean "once", so the fixed step replaces it if execution passes
    // the assert.
    ObjectHost::Current().AddInvoke(*this, std::move(fn), delay, period > 0 ? period : ObjectHost::Current().time().fixedDeltaTime);
}

void Component::CancelInvoke() { ObjectHost::Current().CancelInvokes(*this); }
bool Component::IsInvoking() const { return ObjectHost::Current().HasInvokes(*this); }
RoutineId Component::StartRoutine(Routine routine) { return ObjectHost::Current().AddRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { ObjectHost::Current().StopRoutine(*this, id); }
void Component::StopAllRoutines() { ObjectHost::Current().StopRoutines(*this); }

}  // namespace hf
