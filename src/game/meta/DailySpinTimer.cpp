/*
 * Works out when the daily spin is available by adding 24 hours to the stored moment of the last
 * spin and comparing the result with server time. Start leads to Init, which loads that moment and
 * requests the time; OnTimeRetrieved then fixes the pair of server and game-clock readings from
 * which Now derives the present. Until that answer arrives IsSpinReady stays false. Refresh, run
 * from FixedUpdate and after state changes, turns the same figures into the label, the button and
 * the ready signal.
 */
#include "game/meta/DailySpinTimer.h"
#include "game/framework/Platform.h"

#include <cmath>
#include <cstdio>

#include "game/framework/SaveData.h"
#include "game/meta/Localized.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServerTime.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kDefaultMoment = "2022-01-01T00:00:00Z";
}

std::string DailySpinTimer::FormatMoment(hf::WallTime t) { return hf::FormatIso(t) + "Z"; }

// sscanf must fill seven fields, so text without the closing 'Z' fails; the copy supplies the
// terminating null that a string_view need not have.
std::optional<hf::WallTime> DailySpinTimer::ParseMoment(std::string_view text) {
    int y, mo, d, h, mi, s;
    char z = 0;
    std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
        return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year(y), month(unsigned(mo)), day(unsigned(d))};
    // The calendar check rejects dates such as 2023-02-30, which the field widths alone let
    // through.
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return hf::WallTime(sys_days(ymd) + hours(h) + minutes(mi) + seconds(s));
}

hf::WallTime DailySpinTimer::UnixTimeStampToDateTime(double unixTimeStamp) {
    return hf::WallTime(std::chrono::milliseconds(int64_t(std::llround(unixTimeStamp * 1000.0))));
}

// Rounds down to whole seconds, so 3661.9 becomes 01:01:01.
std::string DailySpinTimer::FormatRemaining(double seconds) {
    const int64_t whole = int64_t(std::floor(seconds));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(whole / 3600 % 24), int(whole / 60 % 60), int(whole % 60));
    return buf;
}

void DailySpinTimer::Start() { Init(); }

void DailySpinTimer::Init() {
    if (initialized) return;
    initialized = true;
    const std::string stored = SaveData::GetString(kKey, kDefaultMoment);
    auto parsed = ParseMoment(stored);
    if (!parsed) {
        // Unreadable: the spin waits a full day from now rather than granting one.
        hf::Log::Info("DailySpinTimer: stored \"LastSpinTime\" '" + stored +
                      "' is not a moment; the next spin comes 24 h after the server time.");
    }
    // The maximum moment marks an unreadable record until OnTimeRetrieved replaces it with the
    // server time. It is set before the fetch because that callback reads it.
    lastTime = parsed.value_or(hf::WallTime::max());
    if (hf::ServerTime* server = Platform::ServerTime()) {
        server->Fetch(hf::IfAlive(this, &DailySpinTimer::OnTimeRetrieved));
    } else {
        OnTimeRetrieved(std::nullopt);
    }
    Refresh();
}

void DailySpinTimer::OnTimeRetrieved(std::optional<hf::WallTime> utcNow) {
    if (!utcNow) {
        hf::Log::Info("Time retrieval failed");
        failed_ = true;
        Refresh();
        return;
    }
    time = std::chrono::duration_cast<std::chrono::seconds>(utcNow->time_since_epoch()).count();
    hf::Log::Info("Time retrieved: " + std::to_string(time));
    lastAppTime = int64_t(engine().time().time);
    currentTime = UnixTimeStampToDateTime(double(time));
    if (lastTime == hf::WallTime::max()) lastTime = currentTime;  // the unreadable case above
    // Set only once lastTime and the clock pair are in place, since Refresh and IsSpinReady rely
    // on them from here on.
    timeRetrieved = true;
    Refresh();
}

// With time 1000 and lastAppTime 12, a game clock of 15.7 gives 1003.7.
double DailySpinTimer::Now() const { return double(time) + (engine().time().time - double(lastAppTime)); }

double DailySpinTimer::Remaining() const {
    const double last = double(std::chrono::duration_cast<std::chrono::milliseconds>(lastTime.time_since_epoch()).count()) / 1000.0;
    return last + double(kPeriodSeconds) - Now();
}

bool DailySpinTimer::IsSpinReady() const { return timeRetrieved && Remaining() <= 0; }

bool DailySpinTimer::SetSpinTime() {
    if (!IsSpinReady()) return false;
    // Kept to whole seconds, as ParseMoment reads no fractions. In the example at Now, lastTime
    // becomes 1003 and 86399.3 seconds remain, shown as 23:59:59.
    lastTime = UnixTimeStampToDateTime(double(time + int64_t(std::floor(engine().time().time - double(lastAppTime)))));
    SaveData::SetString(kKey, FormatMoment(lastTime));
    readyAnnounced_ = false;
    Refresh();
    OnSpinTimeSet.Emit();
    return true;
}

void DailySpinTimer::FixedUpdate() { Refresh(); }

void DailySpinTimer::Refresh() {
    hf::Text* label = timeText.get();
    hf::GameObject* button = spinButton.get();
    if (!timeRetrieved) {
        if (label)
            label->text = failed_ ? Localized("No server time: spin later", "Sunucu saati yok: sonra çevir")
                                  : Localized("Checking the time...", "Saat kontrol ediliyor...");
        if (button) button->SetActive(false);
        return;
    }
    const double r = Remaining();
    if (r <= 0) {
        if (label) label->text = Localized("Daily spin is available!", "Günlük çark hazır!");
        if (button) button->SetActive(true);
        // Once when the time arrives, and again when a countdown runs out while the game is open.
        if (!readyAnnounced_) {
            // Set before emitting: a listener that takes the spin at once makes SetSpinTime clear
            // this flag, and that reset must survive.
            readyAnnounced_ = true;
            OnSpinReady.Emit();
        }
    } else {
        if (label) label->text = FormatRemaining(r);
        if (button) button->SetActive(false);
    }
}
