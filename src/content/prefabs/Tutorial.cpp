/*
 * Creates the tutorial's objects and hands them to the caller, which decides when each one
 * appears. The buttons and the arrow come back inactive, the confetti does not play by itself and
 * the message starts empty, so building them ahead of time starts nothing. Message, buttons and
 * hands live on separate canvases, each with its own sorting order, so they can be layered and
 * hidden independently.
 */
#include "content/prefabs/Tutorial.h"

#include "content/prefabs/UiBuild.h"
#include "game/framework/Platform.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialHand.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "content/prefabs/SortingOrders.h"

namespace content {
namespace {

using ZarnokGame::TutorialSystem::TutorialArrow;
using ZarnokGame::TutorialSystem::TutorialHand;

// Over the board, the HUD and the tutorial's own buttons; under the screens that pause the play
// (settings, offers, level ends), so a hand never points through them.
constexpr int kTutorialOrder = order::kTutorial;
constexpr int kTutorialButtonOrder = order::kTutorialButton;
constexpr int kHandOrder = order::kTutorialHand;

constexpr float kFingerSize = 190;
// Between the columns of side offers at the screen's edges.
constexpr float kMessageWidth = 660;
// Finger pointing down at the spot it shows; the other pressing into the screen.
constexpr const char* kFingerLifted = "👇";
constexpr const char* kFingerPressed = "🫵";

constexpr hf::Color kMessagePanel{1, 0.98f, 0.93f, 0.94f};
constexpr hf::Color kTutorialButton = hf::Color::Rgb(0x4FA34A);
constexpr hf::Color kArrow = hf::Color::Rgb(0xFFD54A);

}  // namespace

// A null `tr` falls back to English even on a Turkish device, so `en` must never be null. The
// language is read at each call and the result is a plain copy, which will not follow a later
// change.
std::string Localized(const char* en, const char* tr) {
    return Platform::IsTurkish() && tr ? tr : en;
}

// The static is made on the first call, and later calls return the same template. The lambda
// captures nothing and works just on the root it is given, so hands built from it share no state.
const hf::Prefab& TutorialHandPrefab() {
    static const hf::Prefab prefab{"TutorialHand", [](hf::GameObject& root) {
        auto* rect = root.AddComponent<hf::RectTransform>();
        // With no size the root is a single point, so the finger's anchor and the root's pivot
        // coincide and the offset below is exact.
        rect->sizeDelta = {0, 0};
        auto* hand = root.AddComponent<TutorialHand>();
        // The order counts: lifted first, pressed second. The image starts with the lifted one.
        hand->fingerSprites = {kFingerLifted, kFingerPressed};
        // The fingertip (the glyph's bottom centre) lands kFingertipOffset down-left of the pivot.
        const hf::Vec2 tip = TutorialHand::kFingertipOffset;
        // The offset runs from fingertip to pivot, hence the minus signs: a root placed at a
        // target plus the offset has its fingertip on the target.
        hf::GameObject* finger = ui::Element("Finger", &root, {0.5f, 0.5f}, {0.5f, 0}, {-tip.x, -tip.y}, {kFingerSize, kFingerSize});
        hand->handImage = ui::AddImage(finger, hf::Color::White(), kFingerLifted);
    }};
    return prefab;
}

// The canvas is returned active, so the empty panel is there until the caller hides it or writes a
// message.
TutorialOverlay BuildTutorialOverlay(float messageTop) {
    TutorialOverlay o;
    hf::GameObject* canvas = ui::Overlay("CanvasTutorial", kTutorialOrder);
    o.canvas = canvas;
    // Anchor and pivot are both the top middle and y points up, so with messageTop 300 the panel
    // runs from -300 down to -540. Under a HUD root it moves down together with the HUD when a
    // notch is deep.
    hf::GameObject* panel = ui::Element("MessagePanel", ui::HudRoot(canvas), {0.5f, 1}, {0.5f, 1}, {0, -messageTop}, {kMessageWidth, 240});
    ui::AddImage(panel, kMessagePanel, "panel");
    o.message = ui::AddText(ui::Fill("TutorialMessage", panel, 30), "", 44, hf::TextAnchor::MiddleCenter, ui::kInk);
    o.handCanvas = ui::Overlay("CanvasHand", kHandOrder);
    return o;
}

// The button has no action yet: the caller connects its onClick and activates the canvas to show
// it.
TutorialButton BuildTutorialButton(const char* canvasName, const char* buttonName, const char* en, const char* tr,
                                   hf::Vec2 position) {
    hf::GameObject* canvas = ui::Overlay(canvasName, kTutorialButtonOrder);
    hf::Button* button = ui::PillButton(ui::SafeRoot(canvas), buttonName, position, {560, 180}, kTutorialButton, en, tr, false);
    canvas->SetActive(false);
    return {canvas, button};
}

// Starts inactive, and its parts are children of one object, so moving, turning or hiding that
// object takes both along.
hf::GameObject* BuildTutorialArrow(hf::Vec3 at, hf::GameObject* target) {
    hf::GameObject* arrow = hf::GameObject::Create("TutorialArrow");
    arrow->transform().SetPosition(at);
    arrow->AddComponent<TutorialArrow>()->target = target;
    // The cone's tip along the arrow's forward axis, with a shaft behind it.
    hf::GameObject* head = hf::GameObject::Create("Head", arrow);
    head->transform().SetLocalPosition({0, 0, 0.45f});
    // A quarter turn about the right axis brings the cone's upward axis onto the arrow's forward
    // one.
    head->transform().SetLocalRotation(hf::Quat::AngleAxis(90, hf::Vec3::Right()));
    auto* cone = head->AddComponent<hf::ShapeRenderer>();
    cone->shape = hf::Shape::Cone;
    cone->size = {0.8f, 0.7f, 0.8f};
    cone->color = kArrow;
    hf::GameObject* shaft = hf::GameObject::Create("Shaft", arrow);
    auto* box = shaft->AddComponent<hf::ShapeRenderer>();
    box->size = {0.3f, 0.12f, 0.8f};
    // Moved back by 0.1, the shaft of length 0.8 spans -0.5 to 0.3 along z, behind the head placed
    // at 0.45.
    box->offset = {0, 0, -0.1f};
    box->color = kArrow;
    arrow->SetActive(false);
    return arrow;
}

// Returns one system per point in the same order, so an index fits both lists; no points give an
// empty list.
std::vector<hf::Ref<hf::ParticleSystem>> BuildConfetti(const std::vector<hf::Vec3>& points) {
    std::vector<hf::Ref<hf::ParticleSystem>> out;
    for (size_t i = 0; i < points.size(); ++i) {
        hf::GameObject* go = hf::GameObject::Create("Confetti" + std::to_string(i));
        go->transform().SetPosition(points[i]);
        auto* ps = go->AddComponent<hf::ParticleSystem>();
        ps->playOnAwake = false;
        // Runs on unscaled time, so the confetti still flies while the game's time is slowed or
        // stopped.
        ps->useUnscaledTime = true;
        ps->duration = 0.3f;
        ps->bursts = {{0, 70}};
        ps->startLifetime = {0.9f, 1.6f};
        ps->startSpeed = {4.0f, 7.0f};
        ps->startSize = {0.1f, 0.2f};
        // Pieces shrink as they age: one that starts at 0.2 ends at 0.06.
        ps->endSizeScale = 0.3f;
        ps->startColor = hf::Color::Rgb(0xFFE15A);
        ps->endColor = hf::Color::Rgb(0xFF6FB5);
        ps->gravityModifier = 0.6f;
        ps->coneAngle = 35;
        out.emplace_back(ps);
    }
    return out;
}

}  // namespace content
