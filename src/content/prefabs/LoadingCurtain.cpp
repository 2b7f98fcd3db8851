#include "content/prefabs/LoadingCurtain.h"

#include "content/prefabs/UiBuild.h"
#include "game/framework/CanvasLoading.h"
#include "game/framework/Cloud.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace content {
namespace {

struct CloudDef {
    float closedX, openX, y, width, height, seconds;
};

// Centred on the 1125 x 2436 reference screen: two columns of overlapping clouds that cover it,
// leaving sideways, the middle ones a little later so the curtain parts unevenly.
constexpr CloudDef kClouds[] = {
    {-300, -1650, 850, 1150, 1000, 0.55f}, {300, 1650, 820, 1150, 1000, 0.6f},
    {-280, -1650, 0, 1150, 1000, 0.65f},   {280, 1650, 30, 1150, 1000, 0.7f},
    {-300, -1650, -840, 1150, 1000, 0.6f}, {300, 1650, -860, 1150, 1000, 0.55f},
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
                              {d.width, d.height});
        ui::AddImage(c, hf::Color::White(), "cloud", true);  // a closed curtain takes the taps
        auto* cloud = c->AddComponent<Cloud>();
        cloud->closePos = {d.closedX, d.y};
        cloud->openPos = {d.openX, d.y};
        cloud->delay = d.seconds;
        curtain->clouds.emplace_back(cloud);
    }
}

}  // namespace content
