#pragma once
// Pays for time spent away. At start it asks the server-time retriever for a trusted time; the
// span since the player was last seen ("LastRemoteTime") pays 25 per hour plus 25 per completed
// structure per hour, from minNeededOfflineHours and for at most maxOfflineHours, raised as
// "ShowOfflineEarnings" for the panel to pay. The device clock is never read: a clock moved forward
// pays at most the cap, one moved back pays nothing (and the earlier time seen becomes the point
// later absences count from). Without a trusted time nothing is paid or stored.
#include <cstdint>

#include "game/framework/SingletonComponent.h"

class OfflineEarning final : public ZarnokGame::Singleton::SingletonComponent<OfflineEarning> {
public:
    static constexpr const char* kLastRemoteTimeKey = "LastRemoteTime";

    float minNeededOfflineHours = 1;
    float maxOfflineHours = 4;

    /// The retriever's answer: a Unix time in seconds, or nothing when it failed.
    void OnTimeRetrieved(bool success, int64_t unixSeconds);

    void Start() override;
    void OnDestroy() override;

private:
    int64_t time_ = 0;
    int64_t lastAppTime_ = 0;
    bool isTimeRetrieved_ = false;
};
