/*
 * Builds the splash screen: a camera with a plain background and an overlay canvas holding the
 * egg, title and tagline. Everything is created in one call and nothing is kept or returned.
 */
#include "content/prefabs/Hub.h"

#include "content/prefabs/UiBuild.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

constexpr int kHubOrder = order::kHub;  // above the world, below the settings screen and the curtain
constexpr hf::Color kSky = hf::Color::Rgb(0x8FD3F4);

void Camera(hf::Vec3 position, hf::Vec3 lookAt, float fieldOfView) {
    hf::GameObject* go = hf::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition(position);
    // Follows SetPosition because the direction is worked out from where the camera stands.
    go->transform().LookAt(lookAt);
    auto* camera = go->AddComponent<hf::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->backgroundColor = kSky;
}

}  // namespace

void BuildSplashTitle() {
    Camera({0, 6, -10}, {0, 1, 0}, 40);
    hf::GameObject* canvas = ui::Overlay("SplashCanvas", kHubOrder);
    ui::AddImage(ui::Fill("Backdrop", canvas), hf::Color::Rgb(0xFFD36B));
    // From here on, canvas means the safe area. The backdrop was added before this, so it covers
    // the whole screen while the egg and texts keep clear of the edges.
    canvas = ui::SafeRoot(canvas);
    hf::GameObject* egg = ui::Element("TitleEgg", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 320}, {420, 420});
    ui::AddImage(egg, hf::Color::White(), "icon:egg");
    ui::Label(canvas, "Title", {0, -40}, {1000, 200}, 150, "HATCHFIELD", nullptr);
    ui::Label(canvas, "Tagline", {0, -190}, {1000, 100}, 56, "Merge. Hatch. Battle.", "Birleştir. Kır. Savaş.");
}

}  // namespace content
