#pragma once
// A component that records its lifecycle calls into a shared journal, so order tests stay short.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace hf::test {

using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    Journal* journal = nullptr;
    std::string label = "p";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

/// A probe without Update: the engine must not tick it.
class QuietProbe : public Component {
public:
    Journal* journal = nullptr;
    void Start() override {
        if (journal) journal->push_back("quiet.Start");
    }
};

}  // namespace hf::test
