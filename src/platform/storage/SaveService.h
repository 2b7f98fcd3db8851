#pragma once
// The per-component save service: components that implement Saveable have their state written as
// a small text record under a stable identity, and handed back when their scene loads again.
//
// When records move:
//   load  - when a scene has loaded, after its objects' Awake and OnEnable, before any Start;
//   save  - before a scene is unloaded, when the application pauses or quits, and every
//           `autosaveSeconds` of unscaled time (only records whose text changed are written).
// A record a component cannot read (OnLoad returns false) is logged with its identity and kept as
// it is until the component's next save replaces it; the component keeps its scene defaults.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/storage/SaveRecordStore.h"

namespace hf {

class Component;
class Engine;
class Scene;

/// Mixed into a Component whose state goes through the save service.
class Saveable {
public:
    virtual ~Saveable() = default;
    /// Whether to save now; false keeps the stored record as it is.
    virtual bool OnSaveCondition() { return true; }
    virtual std::string OnSave() = 0;
    /// Returns false when the record cannot be read (the component keeps its defaults).
    virtual bool OnLoad(const std::string& record) = 0;

    /// Stable identity of the record; set by content. Empty: derived from the scene and the
    /// object's place in the hierarchy (see SaveService::DefaultId).
    std::string saveId;
};

class SaveService {
public:
    explicit SaveService(std::unique_ptr<SaveRecordStore> records, float autosaveSeconds = 5.0f);
    ~SaveService();
    SaveService(const SaveService&) = delete;
    SaveService& operator=(const SaveService&) = delete;

    /// Follows the engine's scene loads, pauses, quit and frames. Call once after the engine exists.
    void Attach(Engine& engine);
    void Detach();

    /// Hands stored records to the scene's Saveable components.
    void LoadScene(Scene& scene);
    /// Saves the scene's Saveable components (those whose OnSaveCondition allows it).
    void SaveScene(Scene& scene);
    /// Saves every loaded scene's Saveable components in one write.
    void SaveAll();
    /// Writes this component's record now (a player action that changed it commits at once);
    /// inside a StorageTransaction it joins that commit. Nothing happens for a non-Saveable.
    void SaveNow(Component& component);

    /// "<scene>/<root>[i]/<child>[j]/.../#k": names with sibling positions, k = position among
    /// the Saveable components of the object.
    static std::string DefaultId(Component& component);
    static std::string IdOf(Component& component);

    SaveRecordStore& records() { return *records_; }

private:
    void Collect(Scene& scene, std::vector<std::pair<std::string, std::string>>& out);
    void Write(std::vector<std::pair<std::string, std::string>>& records);

    std::unique_ptr<SaveRecordStore> records_;
    float autosaveSeconds_;
    float sinceAutosave_ = 0;
    Engine* engine_ = nullptr;
    int connections_[5] = {};
    std::unordered_map<std::string, std::string> lastWritten_;
};

}  // namespace hf
