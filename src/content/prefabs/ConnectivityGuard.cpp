#include "content/prefabs/ConnectivityGuard.h"

#include "content/prefabs/UiBuild.h"
#include "game/meta/NetworkZone.h"
#include "game/ui/WifiMonitor.h"
#include "platform/ui/Button.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

constexpr int kGuardOrder = order::kGuard;  // over every screen, under the payout pieces
constexpr hf::Color kWindow = hf::Color::Rgb(0x2B3A55);
constexpr hf::Color kGo = hf::Color::Rgb(0x3FBF5A);

WifiMonitor* Build() {
    hf::GameObject* canvas = ui::Overlay("ConnectivityGuardCanvas", kGuardOrder);
    auto* guard = canvas->AddComponent<WifiMonitor>();
    hf::GameObject* panel = ui::Fill("OfflinePanel", canvas);
    ui::AddImage(panel, {0, 0, 0, 0.75f}, {}, true);
    hf::GameObject* window = ui::Element("OfflineWindow", ui::SafeRoot(panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 700});
    ui::AddImage(window, kWindow, "panel", true);
    ui::AddImage(ui::Element("OfflineIcon", window, {0.5f, 1}, {0.5f, 1}, {0, -60}, {160, 160}), hf::Color::White(),
                 "icon:cloud");
    ui::Label(window, "OfflineText", {0, 20}, {800, 220}, 52, "No internet connection.\nConnect and restart.",
              "İnternet bağlantısı yok.\nBağlanıp yeniden başlatın.", hf::Color::White());
    hf::Button* restart =
        ui::PillButton(window, "OfflineRestart", {0, -220}, {560, 160}, kGo, "RESTART", "YENİDEN BAŞLAT", false);
    hf::Ref<WifiMonitor> ref = guard;
    restart->onClick.Connect([ref] {
        if (ref) ref->OnRestartClicked();
    });
    guard->wifiPanel = panel;
    panel->SetActive(false);
    guard->SetEnabled(false);  // watches only while a screen that needs the network is open
    return guard;
}

}  // namespace

WifiMonitor* SceneConnectivityGuard() {
    // Scene objects go with their scene, so a guard left from an earlier scene reads as empty.
    static hf::Ref<WifiMonitor> guard;
    if (!guard) guard = Build();
    return guard.get();
}

void NeedsNetwork(hf::GameObject* screen) { screen->AddComponent<NetworkZone>()->guard = SceneConnectivityGuard(); }

}  // namespace content
