// Kills a writing child process at random moments and checks what the next open finds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <new>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/SaveRecordStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/storage/StorageDatabase.h"
#include "platform/storage/StorageTransaction.h"
#include "platform/storage/StorageTestSupport.h"

namespace hf {
namespace {

using storage_test::FileIn;
using test::TempDir;

// The child counts its finished writes here; the parent reads the count after the kill.
class SharedCounter {
public:
    SharedCounter() {
        // A shared mapping stays common to both processes after fork, whereas ordinary memory
        // would be copied and the parent would never see the child's counts.
        void* p = mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE,
                       MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        // A failed mapping leaves a null pointer, so check valid() before dereferencing.
        value_ = p == MAP_FAILED ? nullptr : new (p) std::atomic<int64_t>(0);
    }
    ~SharedCounter() {
        if (value_) munmap(value_, sizeof(*value_));
    }
    std::atomic<int64_t>& operator*() { return *value_; }
    bool valid() const { return value_ != nullptr; }

private:
    std::atomic<int64_t>* value_;
};

// Runs `work` in a child process and kills it with SIGKILL after a random delay of up to 20 ms.
template <typename Work>
void RunAndKill(Work work, std::mt19937& rng) {
    // Drawn before the fork, so the parent's generator advances and the next round gets a
    // different delay.
    int delay = std::uniform_int_distribution<int>(0, 20000)(rng);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Silences the child's log output on stderr; the parent's setting is unaffected.
        Log::SetStderr(false);
        work();
        // Skips destructors and test teardown, which in the child would act on state copied from
        // the parent, such as the temporary folder.
        _exit(0);
    }
    usleep(static_cast<useconds_t>(delay));
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so its file locks are released before the parent opens
    // the database.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
}

bool NoDamagedFiles(const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find("damaged") != std::string::npos) return false;
    return true;
}

// Write number s goes to key s % kKeys, as an int, a float, a string or a delete in turn, with a
// value made from s: the state after the first n writes is known exactly for every n.
constexpr int64_t kKeys = 16;

std::string KeyOf(int64_t k) {
    return "key" + std::to_string(k);
}
// Each key moves through the four kinds on successive writes, and neighbouring keys are out of
// step. Key 3 gets kind 3 at s = 3, kind 0 at s = 19 and kind 1 at s = 35.
int KindOf(int64_t s) {
    return static_cast<int>((s / kKeys + s % kKeys) % 4);
}
std::string TextOf(int64_t s) {
    std::string text = std::to_string(s);
    // The padding varies the length from write to write, so values of different sizes replace each
    // other.
    text.append(static_cast<size_t>(s % 200), 'p');
    return text;
}

void ApplyWrite(PreferenceStore& store, int64_t s) {
    std::string key = KeyOf(s % kKeys);
    switch (KindOf(s)) {
        case 0:
            store.SetInt(key, static_cast<int32_t>(s));
            break;
        case 1:
            store.SetFloat(key, static_cast<float>(s));
            break;
        case 2:
            store.SetString(key, TextOf(s));
            break;
        default:
            store.DeleteKey(key);
    }
}

// True when the store holds exactly the state after the first n writes.
bool HoldsFirstWrites(const PreferenceStore& store, int64_t n) {
    for (int64_t k = 0; k < kKeys; ++k) {
        std::string key = KeyOf(k);
        // Key k is first touched by write k, so it must be absent while n <= k.
        if (n <= k) {
            if (store.HasKey(key)) return false;
            continue;
        }
        // Finds the last write below n that went to key k. With n = 40 and k = 3 this is 3 + 36 /
        // 16 * 16 = 35; the next one, 51, has not happened yet.
        int64_t s = k + (n - 1 - k) / kKeys * kKeys;
        bool ok = false;
        switch (KindOf(s)) {
            case 0:
                ok = store.HasKey(key) && store.GetInt(key, -1) == s;
                break;
            case 1:
                // The same conversion was used when writing, so exact comparison works even where
                // the float rounds s.
                ok = store.HasKey(key) && store.GetFloat(key, -1.0f) == static_cast<float>(s);
                break;
            case 2:
                ok = store.HasKey(key) && store.GetString(key) == TextOf(s);
                break;
            default:
                ok = !store.HasKey(key);
        }
        if (!ok) return false;
    }
    return true;
}

TEST(StorageCrash, EveryPreferenceHoldsItsOldOrNewValueAfterAKill) {
    TempDir dir;
    // The file is kept across rounds, so each round continues from what the previous kill left.
    const std::string path = FileIn(dir, "prefs.db");
    SharedCounter counter;
    ASSERT_TRUE(counter.valid());
    std::mt19937 rng(20240611);
    int64_t durable = 0;  // writes known to be in the file
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        *counter = durable;
        RunAndKill(
            [&] {
                SqlitePreferenceStore store(path);
                // Continues at the first write not yet in the file and never ends by itself; the
                // kill stops it.
                for (int64_t s = durable;; ++s) {
                    ApplyWrite(store, s);
                    *counter = s + 1;
                }
            },
            rng);
        // The child raises the counter after a write returns, so a kill between the two leaves a
        // write that landed but was not counted. The file can therefore be one write ahead of this
        // number, but not behind it.
        const int64_t finished = *counter;
        LogCapture log;
        SqlitePreferenceStore store(path);
        ASSERT_TRUE(log.lines().empty()) << log.lines().front();
        ASSERT_TRUE(store.IsPersistent());
        // The write in flight at the kill may or may not have landed; every finished one has.
        if (HoldsFirstWrites(store, finished + 1))
            durable = finished + 1;
        else {
            // Some writes change nothing, such as write 3, which deletes a key that was never set.
            // Both counts then match, and either is a correct place to resume.
            ASSERT_TRUE(HoldsFirstWrites(store, finished)) << finished << " writes had finished";
            durable = finished;
        }
    }
    EXPECT_TRUE(NoDamagedFiles(dir.str()));
    EXPECT_GT(durable, 1000) << "the writer hardly ran; the kills tested little";
}

constexpr int kRecords = 8;

std::string RecordId(int k) {
    return "Slot/" + std::to_string(k);
}
// The generation appears in the text and also sets the padding length, so a record left from
// another batch cannot match.
std::string RecordText(int64_t generation, int k) {
    return "{\"gen\":" + std::to_string(generation) + ",\"id\":" + std::to_string(k) + ",\"pad\":\"" +
           std::string(static_cast<size_t>(300 + generation % 100), 'x') + "\"}";
}

// True when every record is of `generation` (none at all for generation 0).
bool HoldsGeneration(const SaveRecordStore& store, int64_t generation) {
    if (generation == 0) return store.Ids().empty();
    // Checking the count first rules out extra ids, which the loop below would not notice.
    if (store.Ids().size() != kRecords) return false;
    for (int k = 0; k < kRecords; ++k)
        if (store.Get(RecordId(k)) != RecordText(generation, k)) return false;
    return true;
}

TEST(StorageCrash, ABatchOfRecordsLandsWholeOrNotAtAllAfterAKill) {
    TempDir dir;
    const std::string path = FileIn(dir, "saves.db");
    SharedCounter counter;
    ASSERT_TRUE(counter.valid());
    std::mt19937 rng(7);
    int64_t durable = 0;  // generation known to be in the file
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        *counter = durable;
        RunAndKill(
            [&] {
                SaveRecordStore store(path);
                // Generation 0 means an empty store, so the first batch is generation 1.
                for (int64_t g = durable + 1;; ++g) {
                    std::vector<std::pair<std::string, std::string>> batch;
                    for (int k = 0; k < kRecords; ++k) batch.emplace_back(RecordId(k), RecordText(g, k));
                    // The eight records go in as one batch. A kill may lose the batch as a whole,
                    // but must not leave records of two generations side by side.
                    store.PutMany(batch);
                    *counter = g;
                }
            },
            rng);
        const int64_t finished = *counter;
        LogCapture log;
        SaveRecordStore store(path);
        ASSERT_TRUE(log.lines().empty()) << log.lines().front();
        ASSERT_TRUE(store.IsPersistent());
        if (HoldsGeneration(store, finished + 1))
            durable = finished + 1;
        else {
            // A mixture of generations matches neither check and fails here.
            ASSERT_TRUE(HoldsGeneration(store, finished)) << finished << " batches had finished";
            durable = finished;
        }
    }
    EXPECT_TRUE(NoDamagedFiles(dir.str()));
    EXPECT_GT(durable, 50) << "the writer hardly ran; the kills tested little";
}

// One player action: a charge in the preferences, what it bought in a record, a counter beside.
TEST(StorageCrash, AnActionsPreferencesAndRecordsLandTogetherAfterAKill) {
    TempDir dir;
    const std::string path = FileIn(dir, "prefs.db");
    SharedCounter counter;
    ASSERT_TRUE(counter.valid());
    std::mt19937 rng(99);
    int64_t durable = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        *counter = durable;
        RunAndKill(
            [&] {
                // Both stores share one database, which lets a single transaction cover writes
                // made through either.
                auto database = StorageDatabase::Open(path);
                // StorageTransaction takes no argument, so the database has to be registered
                // before the first action.
                StorageTransaction::Register(database.get());
                SqlitePreferenceStore prefs(database);
                SaveRecordStore records(database);
                for (int64_t g = durable + 1;; ++g) {
                    {
                        // Covers the three writes below until the scope closes. The counter is
                        // raised after that, so it counts finished actions only.
                        StorageTransaction action;
                        // money is always the negative of bought, so values from two different
                        // actions would show.
                        prefs.SetInt("money", static_cast<int32_t>(-g));
                        records.Put("Board", RecordText(g, 0));
                        prefs.SetInt("bought", static_cast<int32_t>(g));
                    }
                    *counter = g;
                }
            },
            rng);
        const int64_t finished = *counter;
        LogCapture log;
        auto database = StorageDatabase::Open(path);
        SqlitePreferenceStore prefs(database);
        SaveRecordStore records(database);
        ASSERT_TRUE(log.lines().empty()) << log.lines().front();
        // Reads as 0 while no action has landed, which is why the record is compared only for g >
        // 0.
        const int64_t g = prefs.GetInt("bought");
        ASSERT_TRUE(g == finished || g == finished + 1) << g << " after " << finished;
        EXPECT_EQ(prefs.GetInt("money"), -g);
        if (g > 0) {
            EXPECT_EQ(records.Get("Board"), RecordText(g, 0));
        }
        // The next round resumes after the action actually found, which may be one more than was
        // counted.
        durable = g;
    }
    EXPECT_TRUE(NoDamagedFiles(dir.str()));
    EXPECT_GT(durable, 50) << "the writer hardly ran; the kills tested little";
}

}  // namespace
}  // namespace hf
