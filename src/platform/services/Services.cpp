/*
 * Forwards the frame tick to the installed services that answer later. The special members are
 * defined here, where the service types are complete, because unique_ptr needs a complete type to
 * destroy what it owns.
 */
#include "platform/services/Services.h"

#include "platform/audio/AudioBackend.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/DailyStreak.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Haptics.h"
#include "platform/services/Leaderboard.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ServerTime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveService.h"

namespace hf {

Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

// StoredDailyStreak needs no tick here: its answers run inside the serverTime call.
void Services::Update(float unscaledDt) {
    if (serverTime) serverTime->Update(unscaledDt);
    if (notifications) notifications->Update(unscaledDt);
    if (ads) ads->Update(unscaledDt);
    if (leaderboard) leaderboard->Update(unscaledDt);
}

}  // namespace hf
