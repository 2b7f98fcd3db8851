/*
 * Keeps a scene's objects in a slot array that owns them, beside a name index of plain pointers.
 * Adopting appends a slot and records its position in the object; releasing hands ownership back
 * and leaves a null hole, which Compact later closes. Both raise the shared structure version, so
 * that searches know to look again.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <iterator>

#include "platform/core/GameObject.h"

namespace hf {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->transform().parent()) roots.push_back(o.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    ++structureVersion_;
    object->sceneSlot_ = int32_t(objects_.size());
    // Serials rise with creation: once serial 9 is in, adopting serial 4 clears the flag.
    if (object->serial() < lastSerial_) ordered_ = false;
    lastSerial_ = std::max(lastSerial_, object->serial());
    AddName(*object);
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    ++structureVersion_;
    RemoveName(object);
    auto& slot = objects_[size_t(object.sceneSlot_)];
    auto owned = std::move(slot);
    // The slot stays as a hole so that the other objects' stored slot numbers remain right.
    ++holes_;
    object.sceneSlot_ = -1;
    return owned;
}

void Scene::DropAll() {
    for (auto& o : objects_)
        if (o) o->transform().Orphan();
    objects_.clear();
    byName_.clear();
    holes_ = 0;
    ++structureVersion_;
}

void Scene::AddName(GameObject& object) {
    auto it = byName_.find(object.name());
    if (it == byName_.end()) it = byName_.emplace(object.name(), std::vector<GameObject*>{}).first;
    auto& list = it->second;
    const auto bySerial = [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); };
    // An older object that was moved in or renamed is inserted by serial, which keeps creation
    // order.
    if (list.empty() || list.back()->serial() < object.serial())
        list.push_back(&object);
    else
        list.insert(std::upper_bound(list.begin(), list.end(), &object, bySerial), &object);
}

// Looks under the object's current name, so a rename must call this before changing it.
void Scene::RemoveName(GameObject& object) {
    auto it = byName_.find(object.name());
    if (it == byName_.end()) return;
    auto& list = it->second;
    if (auto at = std::find(list.rbegin(), list.rend(), &object); at != list.rend()) list.erase(std::next(at).base());
}

void Scene::Compact() {
    // Waits until a quarter of the slots are holes: of 100, 24 holes return here and 25 compact.
    if (holes_ == 0 || holes_ * 4 < objects_.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        objects_[r]->sceneSlot_ = int32_t(w);
        if (w != r) objects_[w] = std::move(objects_[r]);
        ++w;
    }
    objects_.resize(w);
    holes_ = 0;
    if (!ordered_)
        ordered_ = std::is_sorted(objects_.begin(), objects_.end(),
                                  [](const auto& a, const auto& b) { return a->serial() < b->serial(); });
}

std::string SceneNameFromPath(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // A leading dot starts no extension: "a/.b" gives ".b", while "a/b.c" gives "b".
    auto dot = path.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return std::string(path);
}

}  // namespace hf
