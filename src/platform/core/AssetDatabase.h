#pragma once
// Data assets: authored definitions (and, for some, run-time state) owned for the whole run and
// referenced by pointer. Loaded from assets/data/*.json by content code.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace hf {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

class AssetDatabase {
public:
    /// Takes ownership; assets of one type keep the order they were added in.
    template <class T>
    T* Add(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        tables_[typeid(T)].push_back(std::move(asset));
        return raw;
    }
    template <class T>
    T* Find(std::string_view name) const {
        auto it = tables_.find(typeid(T));
        if (it == tables_.end()) return nullptr;
        for (auto& a : it->second)
            if (a->name == name) return static_cast<T*>(a.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        auto it = tables_.find(typeid(T));
        if (it != tables_.end())
            for (auto& a : it->second) out.push_back(static_cast<T*>(a.get()));
        return out;
    }
    void Clear() { tables_.clear(); }

private:
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<Asset>>> tables_;
};

}  // namespace hf
