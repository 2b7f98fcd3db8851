/*
 * Moves component state between scenes and the record store. Once attached, a scene load hands
 * records out, while unloading, pause, quit and an autosave timer gather texts and pass them to
 * Write. Loading and saving share lastWritten_, which lets Write drop texts that have not changed.
 * Both sides must derive the same identity for a component, or its record is not found again.
 */
#include "platform/storage/SaveService.h"

#include <vector>

#include "platform/core/ComponentCast.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace hf {

// A null store is replaced by one in memory, so records_ is never null.
SaveService::SaveService(std::unique_ptr<SaveRecordStore> records, float autosaveSeconds)
    : records_(records ? std::move(records) : std::make_unique<SaveRecordStore>()), autosaveSeconds_(autosaveSeconds) {}

SaveService::~SaveService() { Detach(); }

// Detaching first keeps a second call from leaving two sets of handlers. The handlers capture
// this, so they must be disconnected before the service goes.
void SaveService::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    connections_[0] = engine.sceneLoaded.Connect([this](Scene& s) { LoadScene(s); });
    connections_[1] = engine.sceneUnloading.Connect([this](Scene& s) {
        std::vector<std::pair<std::string, std::string>> out;
        Collect(s, out);
        Write(out);
    });
    connections_[2] = engine.applicationPaused.Connect([this](bool paused) {
        if (!paused) return;
        SaveAll();
        // Comes after SaveAll so that the sync covers the records just written. Autosaves skip
        // this step.
        records_->Save();
    });
    connections_[3] = engine.applicationQuitting.Connect([this] {
        SaveAll();
        records_->Save();
    });
    connections_[4] = engine.frameEnded.Connect([this] {
        // With a 5 second interval, a frame that brings the sum to 5.02 saves and restarts from 0;
        // the extra 0.02 is dropped. An interval of zero or less turns autosave off.
        sinceAutosave_ += engine_->time().unscaledDeltaTime;
        if (autosaveSeconds_ <= 0 || sinceAutosave_ < autosaveSeconds_) return;
        sinceAutosave_ = 0;
        SaveAll();
    });
}

void SaveService::Detach() {
    if (!engine_) return;
    // The engine may already be gone at shutdown; only disconnect from a live one.
    if (Engine::TryCurrent() == engine_) {
        engine_->sceneLoaded.Disconnect(connections_[0]);
        engine_->sceneUnloading.Disconnect(connections_[1]);
        engine_->applicationPaused.Disconnect(connections_[2]);
        engine_->applicationQuitting.Disconnect(connections_[3]);
        engine_->frameEnded.Disconnect(connections_[4]);
    }
    engine_ = nullptr;
}

// The second root named "Barn" in scene "Farm", with its first child "Door", gives
// "Farm/Barn[1]/Door[0]/#0" for the child's first Saveable. Renaming or reordering objects changes
// the identity, so content that may move needs a saveId.
std::string SaveService::DefaultId(Component& component) {
    GameObject& go = component.gameObject();
    std::vector<std::string> parts;
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        int index = 0;
        if (t->parent()) {
            index = t->GetSiblingIndex();
        } else {
            // Position among the scene's roots with the same name keeps twins apart.
            for (GameObject* root : t->gameObject().scene().GetRootGameObjects()) {
                if (root == &t->gameObject()) break;
                if (root->name() == t->gameObject().name()) ++index;
            }
        }
        parts.push_back(t->gameObject().name() + "[" + std::to_string(index) + "]");
    }
    std::string id = go.scene().name();
    // The walk went from the object up to its root, so the parts are joined in reverse.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) id += "/" + *it;
    int k = 0;
    for (auto& c : go.components()) {
        if (c.get() == &component) break;
        // Counts Saveable components only, so adding another kind of component does not shift the
        // identity.
        if (ComponentCast<Saveable>(c.get())) ++k;
    }
    return id + "/#" + std::to_string(k);
}

std::string SaveService::IdOf(Component& component) {
    auto* s = ComponentCast<Saveable>(&component);
    return s && !s->saveId.empty() ? s->saveId : DefaultId(component);
}

void SaveService::LoadScene(Scene& scene) {
    // Gathered before any OnLoad runs, so a handler that adds objects or components does not
    // disturb the walk.
    std::vector<std::pair<Component*, Saveable*>> saveables;
    scene.ForEachObject([&](GameObject& go) {
        for (auto& c : go.components())
            if (auto* s = ComponentCast<Saveable>(c.get())) saveables.emplace_back(c.get(), s);
    });
    for (auto [component, saveable] : saveables) {
        std::string id = IdOf(*component);
        auto record = records_->Get(id);
        if (!record) continue;
        // Remembering the loaded text keeps the first save from rewriting a component that has not
        // changed since.
        lastWritten_[id] = *record;
        if (!saveable->OnLoad(*record))
            Log::Info("Save record " + id + " could not be read; the scene's defaults are kept.");
    }
}

void SaveService::Collect(Scene& scene, std::vector<std::pair<std::string, std::string>>& out) {
    scene.ForEachObject([&](GameObject& go) {
        for (auto& c : go.components()) {
            auto* s = ComponentCast<Saveable>(c.get());
            if (!s || !s->OnSaveCondition()) continue;
            out.emplace_back(IdOf(*c), s->OnSave());
        }
    });
}

// Removes unchanged entries from the caller's list itself; if none remain, no transaction is
// opened.
void SaveService::Write(std::vector<std::pair<std::string, std::string>>& records) {
    std::erase_if(records, [&](const auto& r) {
        auto it = lastWritten_.find(r.first);
        return it != lastWritten_.end() && it->second == r.second;
    });
    if (records.empty()) return;
    records_->PutMany(records);
    for (auto& [id, text] : records) lastWritten_[id] = text;
}

void SaveService::SaveScene(Scene& scene) {
    std::vector<std::pair<std::string, std::string>> out;
    Collect(scene, out);
    Write(out);
}

void SaveService::SaveNow(Component& component) {
    auto* s = ComponentCast<Saveable>(&component);
    if (!s || !s->OnSaveCondition()) return;
    std::vector<std::pair<std::string, std::string>> out{{IdOf(component), s->OnSave()}};
    Write(out);
}

void SaveService::SaveAll() {
    if (!engine_) return;
    std::vector<std::pair<std::string, std::string>> out;
    // Both scenes go into one list, so their changed records land in a single PutMany.
    if (Scene* active = engine_->activeScene()) Collect(*active, out);
    Collect(engine_->survivors(), out);
    Write(out);
}

}  // namespace hf
