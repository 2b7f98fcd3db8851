/*
 * Fetches the server's time at start, turns the gap since the stored time into earnings and keeps
 * both in the save data. Start's answer reaches OnTimeRetrieved, which has Earned price the gap,
 * adds the result to what is already owed, commits and then raises the event. It also pairs the
 * server time with the engine's clock, so OnDestroy can work out the current server time without a
 * second request. The stored time must be read before it is overwritten, as it is the only record
 * of when the absence began.
 */
#include "game/village/OfflineEarning.h"
#include "game/framework/Platform.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <string>

#include "game/framework/EventManager.h"
#include "game/framework/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ServerTime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageTransaction.h"

using ZarnokGame::EventSystem::EventManager;

namespace {

constexpr float kPerHour = 25;
constexpr float kPerStructureHour = 25;

// Default stream formatting drops trailing zeros: 1.0 is logged as "1", where std::to_string would
// give "1.000000".
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Whole seconds on the engine's clock. Only differences between two readings are used, so where
// that clock starts does not matter.
int64_t SecondsSinceStart(hf::Engine& engine) { return int64_t(engine.time().time); }

// The store keeps 32-bit integers: a time past 2038 (a clock moved years ahead) is kept at the
// largest one, which later, true times simply read as a clock moved back.
int Stored(int64_t unixSeconds) {
    return int(std::clamp<int64_t>(unixSeconds, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void OfflineEarning::Start() {
    hf::ServerTime* retriever = Platform::ServerTime();
    if (!retriever) {
        OnTimeRetrieved(false, 0);
        return;
    }
    // The answer may come after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing a raw this.
    hf::Ref<OfflineEarning> self(this);
    retriever->Fetch([self](std::optional<hf::WallTime> now) {
        OfflineEarning* me = self.get();
        if (!me) return;
        if (!now) {
            me->OnTimeRetrieved(false, 0);
            return;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now->time_since_epoch()).count();
        me->OnTimeRetrieved(true, int64_t(seconds));
    });
}

int OfflineEarning::Owed() {
    return SaveData::GetIntWithin(kOwedKey, 0, std::numeric_limits<int>::max()).value_or(0);
}

void OfflineEarning::OnTimeRetrieved(bool success, int64_t unixSeconds) {
    if (!success) {
        hf::Log::Info("Time retrieval failed");
        hf::Log::Info("No offline earnings: the server's time is not available (no connection).");
        return;
    }
    hf::Log::Info("Time retrieved: " + std::to_string(unixSeconds));
    const int64_t previous = SaveData::GetInt(kLastRemoteTimeKey);
    const int earned = Earned(previous, unixSeconds);
    // Added in 64 bits and then capped: 2147483600 owed plus 100 earned would overflow an int, and
    // is kept as 2147483647.
    const int owed = int(std::min<int64_t>(int64_t(Owed()) + earned, std::numeric_limits<int>::max()));
    {
        // The time seen and what the span up to it earned: one commit, so the span is never both
        // counted and lost.
        hf::StorageTransaction transaction;
        SaveData::SetInt(kLastRemoteTimeKey, Stored(unixSeconds));
        // The time above is stored even when nothing was earned, so short absences do not add up:
        // two gaps of 40 minutes pay nothing with the one-hour minimum.
        if (earned > 0) SaveData::SetInt(kOwedKey, owed);
    }
    SaveData::Store().Save();
    // These two readings belong together: the server's time and the engine second at which it
    // arrived. OnDestroy relies on both being set before the flag.
    time_ = unixSeconds;
    lastAppTime_ = SecondsSinceStart(engine());
    isTimeRetrieved_ = true;
    // The event carries the whole debt, older unpaid earnings included, not just this visit's
    // share. It comes after the save, so listeners find the amount already stored.
    if (earned > 0) EventManager::TriggerEvent(Events::ShowOfflineEarnings, owed);
}

int OfflineEarning::Earned(int64_t previous, int64_t unixSeconds) const {
    if (previous == 0) {
        hf::Log::Info("Last offline time is 0, no offline earnings");
        return 0;
    }
    if (previous < 0) {
        // Never written by the game (it stores 0 or later): a damaged value would pay the cap.
        hf::Log::Info("OfflineEarning: the stored LastRemoteTime " + std::to_string(previous) +
                      " is not a time; it now holds the server's time, no offline earnings");
        return 0;
    }
    const int64_t seconds = unixSeconds - previous;
    hf::Log::Info("Offline time: " + std::to_string(seconds));
    // A clock moved back gives negative hours, which fall below the positive default minimum and
    // earn nothing.
    const float hours = float(seconds) / 3600.0f;
    hf::Log::Info("Offline time in hours: " + Number(hours));
    if (hours < minNeededOfflineHours) {
        hf::Log::Info("Offline time is less than " + Number(minNeededOfflineHours) + " hours, no offline earnings");
        return 0;
    }
    const int structures = SaveData::CompletedStructureCount();
    hf::Log::Info("Completed structure count: " + std::to_string(structures));
    // Away 2 hours with 3 structures: 2 * (25 * 3 + 25) = 200. Away 10 hours, the default cap of 4
    // applies and the result is 400.
    const float earnings = std::clamp(hours, 0.0f, maxOfflineHours) * (kPerStructureHour * float(structures) + kPerHour);
    hf::Log::Info("Offline earnings: " + Number(earnings));
    // The fraction is dropped: 1.5 hours without structures is 37.5 and pays 37.
    return int(earnings);
}

void OfflineEarning::OnDestroy() {
    // Without a server time, time_ is still 0 and the line below would store little more than the
    // running time. The next start would take that for an absence of decades and pay the cap.
    if (!isTimeRetrieved_) return;
    // Server time plus the seconds run since: 1000 received at engine second 5, destroyed at
    // second 65, stores 1060. Time spent playing is thus not counted as time away.
    SaveData::SetInt(kLastRemoteTimeKey, Stored(time_ + (SecondsSinceStart(engine()) - lastAppTime_)));
}
