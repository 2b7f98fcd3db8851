#pragma once
// Pays for time spent away. At start it asks the server-time retriever for a trusted time; the
// span since the player was last seen ("LastRemoteTime") pays 25 per hour plus 25 per completed
// structure per hour, from minNeededOfflineHours and for at most maxOfflineHours, raised as
// "ShowOfflineEarnings" for the panel to pay. The device clock is never read: a clock moved forward
// pays at most the cap, one moved back pays nothing (and the earlier time seen becomes the point
// later absences count from). Without a trusted time nothing is paid or stored. What a visit earns
// is stored as owed with the time it was measured at, and stays owed until the panel pays it: a
// game stopped before the player answers the panel finds it again at the next start.
#include <cstdint>

#include "game/framework/SingletonComponent.h"

class OfflineEarning final : public ZarnokGame::Singleton::SingletonComponent<OfflineEarning> {
public:
    static constexpr const char* kLastRemoteTimeKey = "LastRemoteTime";
    /// Earnings raised and not yet paid (>= 0).
    static constexpr const char* kOwedKey = "OfflineEarningsOwed";

    /// The stored owed earnings; a damaged value is reported by key and reads as 0.
    static int Owed();

    float minNeededOfflineHours = 1;
    float maxOfflineHours = 4;

    /// The retriever's answer: a Unix time in seconds, or nothing when it failed.
    void OnTimeRetrieved(bool success, int64_t unixSeconds);

    void Start() override;
    void OnDestroy() override;

private:
    /// What the span since `previous` earns (0: nothing), with the log lines that say why.
    int Earned(int64_t previous, int64_t unixSeconds) const;

    int64_t time_ = 0;
    int64_t lastAppTime_ = 0;
    bool isTimeRetrieved_ = false;
};
