/*
 * Turns a structure's progress into one number as text and back; restoring goes through
 * Structure::Activate, so no block positions are stored.
 */
#include "game/village/SaveStructure.h"

#include <charconv>
#include <string>

#include "game/village/Structure.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

std::string SaveStructure::OnSave() {
    Structure* s = gameObject().GetComponent<Structure>();
    return s ? std::to_string(s->CompletedBlocks()) : std::string();
}

bool SaveStructure::OnLoad(const std::string& data) {
    int count = 0;
    auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), count);
    // Checking the end as well rejects text such as "12x", where parsing stops early; empty or
    // overflowing text sets the error.
    if (error != std::errc() || end != data.data() + data.size()) {
        hf::Log::Info("SaveStructure " + hf::SaveService::IdOf(*this) + ": damaged record '" + data +
                      "' (not a whole number); the structure keeps the scene's defaults.");
        return false;
    }
    if (count < 0) {
        hf::Log::Info("SaveStructure " + hf::SaveService::IdOf(*this) + ": negative block count " + data +
                      "; the structure keeps the scene's defaults.");
        return false;
    }
    // Counts above the number of blocks are cut down by Activate.
    if (Structure* s = gameObject().GetComponent<Structure>()) s->Activate(count);
    return true;
}
