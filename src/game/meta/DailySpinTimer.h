#pragma once
// When the daily spin may be taken: 24 hours of server time after the last spin. The server time
// is asked for once; the game clock (scaled, so it stops while the game is paused) carries it on.
// The device clock is never read, so moving it grants nothing. Without a server time the spin
// stays unavailable and the label says so. OnSpinReady fires when a spin becomes available: once
// the time has arrived, and again whenever a countdown runs out.
//
// Preference key: "LastSpinTime", the UTC moment of the last spin as "YYYY-MM-DDTHH:MM:SSZ"
// (absent: 2022-01-01T00:00:00Z, long enough ago for a first spin).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace hf {
class Text;
}

class DailySpinTimer : public hf::Component {
public:
    hf::Ref<hf::Text> timeText;
    /// Shown only while the spin is available.
    hf::Ref<hf::GameObject> spinButton;

    hf::WallTime lastTime{};
    hf::WallTime currentTime{};
    int64_t time = 0;       ///< server time at retrieval, unix seconds
    int64_t lastAppTime = 0;  ///< whole game-clock seconds at retrieval
    bool timeRetrieved = false;
    bool initialized = false;

    hf::Signal<> OnSpinReady;
    hf::Signal<> OnSpinTimeSet;

    static constexpr const char* kKey = "LastSpinTime";
    static constexpr int64_t kPeriodSeconds = 24 * 3600;

    /// Reads the last spin and asks for the server time; once only.
    void Init();
    bool IsSpinReady() const;
    /// Seconds until the next spin (<= 0: available); meaningful once the time is retrieved.
    double Remaining() const;
    /// Records a spin at the current server time; refused (false) when no spin is available.
    bool SetSpinTime();
    static hf::WallTime UnixTimeStampToDateTime(double unixTimeStamp);

    /// "hh:mm:ss" of a positive duration, days not shown.
    static std::string FormatRemaining(double seconds);
    /// Text form of a stored moment, and back (nullopt for text that is not one).
    static std::string FormatMoment(hf::WallTime t);
    static std::optional<hf::WallTime> ParseMoment(std::string_view text);

    void Start() override;
    void FixedUpdate() override;

private:
    void OnTimeRetrieved(std::optional<hf::WallTime> utcNow);
    double Now() const;  // current server time, unix seconds
    void Refresh();

    bool failed_ = false;
    bool readyAnnounced_ = false;
};
