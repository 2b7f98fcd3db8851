// Write cost of the on-disk preference store: every Set* is one commit to a real file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/SqlitePreferenceStore.h"

namespace {

constexpr int kKeys = 64;

// A store in a fresh temp folder with a realistic number of keys, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hf-bench-storage-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        store_ = std::make_unique<hf::SqlitePreferenceStore>(dir_ + "/prefs.db");
        for (int i = 0; i < kKeys; ++i) keys_.push_back("key_" + std::to_string(i));
        for (const auto& k : keys_) store_->SetString(k, "initial");
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    hf::SqlitePreferenceStore& store() { return *store_; }
    const std::string& key(int64_t i) const { return keys_[static_cast<size_t>(i % kKeys)]; }

private:
    std::string dir_;
    std::unique_ptr<hf::SqlitePreferenceStore> store_;
    std::vector<std::string> keys_;
};

void BM_SetInt(benchmark::State& state) {
    BenchStore b;
    if (!b.store().IsPersistent()) state.SkipWithError("store fell back to memory");
    int64_t i = 0;
    for (auto _ : state) {
        b.store().SetInt(b.key(i), static_cast<int32_t>(i));
        ++i;
    }
}

void BM_SetFloat(benchmark::State& state) {
    BenchStore b;
    if (!b.store().IsPersistent()) state.SkipWithError("store fell back to memory");
    int64_t i = 0;
    for (auto _ : state) {
        b.store().SetFloat(b.key(i), static_cast<float>(i) * 0.5f);
        ++i;
    }
}

void BM_SetString(benchmark::State& state) {
    BenchStore b;
    if (!b.store().IsPersistent()) state.SkipWithError("store fell back to memory");
    // About the size of the largest preference the game keeps (a JSON list of missions).
    std::string value(200, 'm');
    int64_t i = 0;
    for (auto _ : state) {
        value[static_cast<size_t>(i % 200)] = static_cast<char>('a' + i % 26);
        b.store().SetString(b.key(i), value);
        ++i;
    }
}

// The median of repetitions is the figure to compare with the goal of 50 us per write.
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetFloat)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
