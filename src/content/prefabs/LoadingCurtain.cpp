#include "content/prefabs/LoadingCurtain.h"

#include "content/prefabs/UiBuild.h"
#include "game/framework/CanvasLoading.h"
#include "game/framework/Cloud.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace content {
namespace {

struct CloudDef {
    float closedX, openX, y, seconds;
};

constexpr hf::Vec2 kCloudSize{1300, 1250};

// Centred on the 1125 x 2436 reference screen: four rows of three overlapping clouds that cover
// it, each leaving sideways; the timings differ a little so the curtain parts unevenly.
constexpr CloudDef kClouds[] = {
    {0, 1700, 1000, 0.7f},    {-480, -1700, 1000, 0.55f}, {420, 1700, 960, 0.6f},
    {0, -1700, 330, 0.65f},   {-460, -1700, 330, 0.65f},  {400, 1700, 360, 0.7f},
    {0, 1700, -330, 0.6f},    {-480, -1700, -330, 0.6f},  {420, 1700, -360, 0.65f},
    {0, -1700, -1000, 0.55f}, {-460, -1700, -1000, 0.7f}, {400, 1700, -960, 0.55f},
};

}  // namespace

void BuildLoadingCurtain() {
    auto* go = hf::GameObject::Create("CanvasLoading");
    go->AddComponent<hf::RectTransform>();
    go->AddComponent<hf::Canvas>()->sortingOrder = kLoadingCurtainOrder;
    go->AddComponent<hf::CanvasScaler>();
    auto* curtain = go->AddComponent<CanvasLoading>();
    int i = 0;
    for (const CloudDef& d : kClouds) {
        auto* c = ui::Element("Cloud" + std::to_string(++i), go, {0.5f, 0.5f}, {0.5f, 0.5f}, {d.closedX, d.y},
                              kCloudSize);
        ui::AddImage(c, hf::Color::White(), "cloud", true);  // a closed curtain takes the taps
        auto* cloud = c->AddComponent<Cloud>();
        cloud->closePos = {d.closedX, d.y};
        cloud->openPos = {d.openX, d.y};
        cloud->delay = d.seconds;
        curtain->clouds.emplace_back(cloud);
    }
}

}  // namespace content
