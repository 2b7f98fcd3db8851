#pragma once
// A loaded scene: the owner of its game objects. Built by a builder function of the build list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hf {

class GameObject;

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// Asset path, e.g. "Scenes/Level_5_Boss.scene"; empty for the survivors' scene.
    const std::string& path() const { return path_; }
    /// Position in the build list; -1 for the survivors' scene.
    int buildIndex() const { return buildIndex_; }

    /// Root objects, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Every object of the scene, in creation order (skips destroyed slots).
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        for (auto& o : objects_)
            if (o) fn(*o);
    }
    size_t objectCount() const { return objects_.size() - holes_; }
    /// The objects of that name in the scene, in creation order, or nullptr when there are none.
    const std::vector<GameObject*>* ObjectsNamed(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() || it->second.empty() ? nullptr : &it->second;
    }

    /// Grows whenever an object or component comes or goes or an object changes scene,
    /// in any scene: searches keep what they found until it moves on.
    static uint64_t StructureVersion() { return structureVersion_; }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class ObjectFinder;
    friend class GameObject;
    friend class Transform;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void AddName(GameObject& object);
    void RemoveName(GameObject& object);
    void Compact();
    /// Frees every object still in the scene at once; links among them are dropped, not undone one by one.
    void DropAll();

    std::string name_;
    std::string path_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t holes_ = 0;
    // objects_ is in creation (serial) order: true unless an older object moved in from another scene.
    bool ordered_ = true;
    uint64_t lastSerial_ = 0;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    // Kept as objects come, go and are renamed: searches by name cost one lookup.
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
    static inline uint64_t structureVersion_ = 1;
};

/// One entry of the build list: a scene's asset path and the function that builds it.
struct SceneDef {
    std::string path;
    std::function<void(Scene&)> build;
};

/// Scene name from an asset path: the file name without directory and extension.
std::string SceneNameFromPath(std::string_view path);

}  // namespace hf
