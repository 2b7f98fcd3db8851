#pragma once
// Sprites by key, filled in configuration (the daily rewards' popup looks its icons up here).
#include <map>
#include <string>

#include "platform/core/AssetDatabase.h"

namespace ZarnokGame::StoreSystem {

class IconDataSO : public hf::Asset {
public:
    std::map<std::string, std::string> icons;

    /// The sprite of `key`; empty when none.
    std::string Icon(const std::string& key) const {
        auto it = icons.find(key);
        return it == icons.end() ? std::string{} : it->second;
    }
};

}  // namespace ZarnokGame::StoreSystem
