// Every screen state of every scene, in English and in Turkish, on the phone's reference frame
// (1125 x 2436, 9 : 19.5): nothing a player can tap shares its spot with another such thing, no
// text spills out of its box or lies on something else, nothing sits outside the safe area, and an
// open panel has nothing but other panels and the overlays drawn over it. Phones with a notch and
// a home bar, a small one and the deepest a full-size phone has, run a representative set of the
// states again, their safe area short of both ends.
//
// HF_LAYOUT_SHOTS=DIR also writes each state's frame there as a PNG, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/sdl/Offscreen.h"
#include "content/prefabs/SortingOrders.h"
#include "game/battle/Base.h"
#include "game/battle/Dragon.h"
#include "game/battle/EnemyBase.h"
#include "game/board/Slot.h"
#include "game/board/TapTarget.h"
#include "game/meta/LevelPoint.h"
#include "game/meta/MissionManager.h"
#include "game/meta/MissionTrigger.h"
#include "game/meta/QuestManager.h"
#include "game/meta/SideRewardedRenderer.h"
#include "game/ui/ButtonRow.h"
#include "game/village/Builder.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/CanvasPainter.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/services/DesktopDeviceInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvents.h"
#include "support/Program.h"

namespace hf::test {
namespace {

constexpr Vec2 kFrame{1125, 2436};
constexpr float kSlack = 2;
// Letters about a millimetre high on the phone laid out for: the least a label on a slot carries.
constexpr float kMinTextPixels = 17;
constexpr float kIconGap = 12;  // pixels between a label and the glyph beside it  // pixels two boxes may share, or a text may pass its box by

struct ScreenState {
    const char* scene;
    const char* state;
    /// Played through the pointer from the scene's start (app/Script.h); the state is what it leaves.
    const char* script;
    std::vector<std::pair<std::string, std::string>> prefs = {};
    /// What no tap can bring about (a base hit hard), done once the script has played.
    std::function<void(Engine&)> then = {};
    float settle = 1.2f;  // seconds after the script (and `then`) for panels to finish growing in
    bool offline = false;  // the device has no connection
};

void HitPlayerBase(Engine& engine, float fraction) {
    for (Base* base : engine.FindObjectsOfType<Base>())
        if (!dynamic_cast<EnemyBase*>(base)) base->TakeDamage(base->health * fraction);
}

void DestroyEnemyBase(Engine& engine) {
    for (EnemyBase* base : engine.FindObjectsOfType<EnemyBase>()) base->TakeDamage(base->health * 10);
}

/// A button's click where the state's own check is not the point (it is reached again in its state).
void Click(Engine& engine, const char* name) {
    if (GameObject* go = engine.FindObjectByName(name))
        if (auto* button = go->GetComponent<Button>()) button->onClick.Emit();
}

const char* const kOpened = "wait 2.6\n";  // the loading curtain has opened

std::vector<ScreenState> States() {
    const std::vector<std::pair<std::string, std::string>> rich = {{"money", "5000"}, {"resource", "400"}};
    std::vector<ScreenState> s = {
        {"Splash", "splash", "wait 1.5\n", {{"Tutorial", "1"}}},
        {"Level_1", "before start", kOpened},
        {"Level_1", "under way", "wait 2.6\ntap StartButton\nwait 1.5\n"},
        {"Level_1", "settings open", "wait 2.6\ntap SettingsButton\n"},
        {"Level_1", "missions open", "wait 2.6\ntap MissionsButton\n"},
        {"Level_1", "quests open", "wait 2.6\ntap QuestsButton\n"},
        {"Level_1", "missions to claim", "wait 2.6\n", {},
         [](Engine& e) {
             MissionManager::Instance().Progress(MissionTrigger::Spawn, 5);
             MissionManager::Instance().Progress(MissionTrigger::Merge, 5);
             e.Tick(0.02f);
             Click(e, "MissionsButton");
         }},
        {"Level_1", "quest to claim", "wait 2.6\n", {},
         [](Engine& e) {
             QuestManager::Instance().Progress(MissionTrigger::Spawn, 3);
             e.Tick(0.02f);
             Click(e, "QuestsButton");
         }},
        {"Level_1", "daily spin open", "wait 2.6\ntap SpinButton\n"},
        {"Level_1", "daily rewards open", "wait 2.6\ntap DailyRewardsButton\n"},
        {"Level_1", "leaderboard open", "wait 2.6\ntap LeaderboardButton\n"},
        {"Level_1", "name being edited", "wait 2.6\ntap LeaderboardButton\nwait 0.8\ntap EditNameButton\n"},
        {"Level_1", "slot upgrades open", "wait 2.6\ntap UpgradeButton\n", rich},
        {"Level_1", "side offers", "wait 2.6\ntap StartButton\nwait 1\n", {},
         [](Engine& e) {
             for (SideRewardedRenderer* r : e.FindObjectsOfType<SideRewardedRenderer>())
                 for (auto& side : r->relatedOffers) r->OnOfferShow(side.offer);
         }},
        {"Level_1", "base in danger", "wait 2.6\ntap StartButton\nwait 1\n", {},
         [](Engine& e) { HitPlayerBase(e, 0.6f); }},
        // The revive offer comes a while after the base falls.
        {"Level_1", "revive offer", "wait 2.6\ntap StartButton\nwait 1\n", {}, [](Engine& e) { HitPlayerBase(e, 2); },
         3.5f},
        {"Level_1", "defeat", "wait 2.6\ntap StartButton\nwait 1\n", {},
         [](Engine& e) {
             HitPlayerBase(e, 2);
             for (int i = 0; i < 175; ++i) e.Tick(0.02f);
             Click(e, "NoThanks");
         },
         3},
        {"Level_1", "success", "wait 2.6\ntap StartButton\nwait 1\n", {}, [](Engine& e) { DestroyEnemyBase(e); }, 6},
        {"Level_1", "progress panel", "wait 2.6\ntap StartButton\nwait 1\n", {},
         [](Engine& e) {
             DestroyEnemyBase(e);
             for (int i = 0; i < 300; ++i) e.Tick(0.02f);
             Click(e, "SuccessNoThanks");
         },
         4},
        {"Level_1", "a late level", kOpened, {{"CurrentLevel", "1234"}}},
        {"Level_5_Boss", "boss before start", kOpened},
        {"Level_5_Boss", "boss under way", "wait 2.6\ntap StartButton\nwait 0.6\n", {}, {}, 0.2f},
        {"Village", "village", kOpened, rich},
        {"Village", "construction", "wait 2.6\ntap ConstructionButton\n", rich},
        {"Village", "upgrades", "wait 2.6\ntap UpgradesButton\n", rich},
        {"Village", "store skins", "wait 2.6\ntap StoreButton\n", rich},
        {"Village", "store pets", "wait 2.6\ntap StoreButton\nwait 0.8\ntap StoreTab_Pets\n", rich},
        {"Village", "card book", "wait 2.6\ntap CardBookButton\n",
         {{"card_CHICK", "1"}, {"card_KITTEN", "1"}, {"card_PUP", "1"}}},
        {"Village", "settings open", "wait 2.6\ntap SettingsButton\n"},
        {"Village", "quests open", "wait 2.6\ntap QuestsButton\n"},
        {"Village", "daily spin open", "wait 2.6\ntap SpinButton\n"},
        {"Village", "daily reward", "wait 2.6\n", {{"ShowDailyReward", "1"}}},
        {"Village", "spin prize", "wait 2.6\ntap SpinButton\nwait 0.6\ntap SpinWheelButton\nwait 8\n"},
        {"Village", "out of bricks", "wait 2.6\ntap ConstructionButton\nwait 0.8\npress BuildHoldButton 2\n",
         {{"resource", "20"}}},
        {"Village", "no connection", "wait 2.6\ntap SpinButton\n", {}, {}, 1.2f, true},
        {"Village", "offline earnings", "wait 2.6\n", {{"LastRemoteTime", "1000"}}},
        {"Village", "every village built", kOpened, rich,
         [](Engine& e) {
             for (Builder* b : e.FindObjectsOfType<Builder>()) b->OnAllVillagesCompleted();
         }},
        {"Map", "map", "wait 3\n", {{"CurrentLevel", "3"}, {"LastLevel", "2"}}},
        {"Map", "map setting off", "wait 2.6\n", {{"CurrentLevel", "3"}, {"LastLevel", "2"}}},
        {"Map", "map further on", "wait 3\n", {{"CurrentLevel", "8"}, {"LastLevel", "7"}}},
        {"Splash", "tutorial first egg", "wait 4\n", {{"Tutorial", "0"}}},
        {"Splash", "tutorial merge", "wait 2.5\ntap LockedSlot1\nwait 0.4\ntap SpawnerMergeSlot0\nwait 0.3\ntap SpawnerMergeSlot1\n",
         {{"Tutorial", "0"}}, {}, 1.3f},
        {"Tutorial_2", "tutorial village", "wait 3\n", {{"resource", "74"}}},
    };
    for (auto& state : s) {
        bool tutorial = false;
        for (auto& [key, value] : state.prefs) tutorial = tutorial || key == "Tutorial";
        if (!tutorial) state.prefs.push_back({"Tutorial", "1"});
    }
    return s;
}

// ---- what the frame shows

std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

bool IsAncestorOrSelf(const GameObject& a, const GameObject& b) {
    for (const Transform* t = &b.transform(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlap(const Rect& a, const Rect& b) {
    Rect i = Intersection(a, b);
    return i.width > kSlack && i.height > kSlack;
}

/// The object that takes a press on `go`: it or the nearest one above it with a pointer handler.
GameObject* HandlerOf(GameObject* go) {
    for (; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        for (auto& c : go->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* selectable = dynamic_cast<Selectable*>(c.get())) {
                if (selectable->IsInteractable() || dynamic_cast<Button*>(c.get())) return go;
                continue;
            }
            if (dynamic_cast<PointerClickHandler*>(c.get()) || dynamic_cast<DragHandler*>(c.get()) ||
                dynamic_cast<PointerDownHandler*>(c.get()))
                return go;
        }
    return nullptr;
}

struct Target {
    GameObject* go;
    Rect rect;  // screen pixels, y up
    bool world;
    size_t order = 0;  // of its first graphic in the draw list (UI)
    bool scenery = false;  // seen, not touched: the part on screen counts, and it may lie under a notch
};

struct Ink {
    const Text* text;
    Rect rect;  // where its lines are, screen pixels, y up
    size_t order;
};

/// Screen rectangle of a world object's colliders (or, with none, of its shapes) through the camera.
std::optional<Rect> WorldRect(Engine& engine, GameObject& go) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    bool any = false;
    auto add = [&](Vec3 p) {
        auto s = engine.input().WorldToScreenPoint(p);
        if (!s || s->z <= 0) return;
        lo = {std::min(lo.x, s->x), std::min(lo.y, s->y)};
        hi = {std::max(hi.x, s->x), std::max(hi.y, s->y)};
        any = true;
    };
    auto box = [&](Vec3 min, Vec3 max) {
        for (int i = 0; i < 8; ++i) add({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    };
    for (Collider* c : go.GetComponentsInChildren<Collider>()) box(c->bounds().min(), c->bounds().max());
    if (!any)
        for (ShapeRenderer* shape : go.GetComponentsInChildren<ShapeRenderer>()) {
            const Vec3 s = shape->size;
            const Vec3 half{s.x / 2, (shape->shape == Shape::Sphere ? s.x : s.y) / 2,
                            (shape->shape == Shape::Box || shape->shape == Shape::Plane ? s.z : s.x) / 2};
            const Mat4 m = shape->transform().localToWorld();
            for (int i = 0; i < 8; ++i)
                add(m.MultiplyPoint(shape->offset + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                                         i & 4 ? half.z : -half.z}));
        }
    if (!any) return std::nullopt;
    return Rect::MinMax(lo, hi);
}

/// A label printed on a box (a slot, a block) whose lines run past the box's edges, seen from above.
std::optional<std::string> SpillsOffSurface(const Text& text, float left, float right, float y) {
    const ShapeRenderer* surface = nullptr;
    for (const Transform* t = text.transform().parent(); t && !surface; t = t->parent())
        if (auto* shape = t->gameObject().GetComponent<ShapeRenderer>(); shape && shape->shape == Shape::Box)
            surface = shape;
    if (!surface) return std::nullopt;
    const Mat4 m = surface->transform().localToWorld();
    const Vec3 half = surface->size * 0.5f;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 p = m.MultiplyPoint(surface->offset + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                                               i & 4 ? half.z : -half.z});
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
    }
    const Mat4 label = text.transform().localToWorld();
    const float a = label.MultiplyPoint({left, y, 0}).x, b = label.MultiplyPoint({right, y, 0}).x;
    constexpr float kEdge = 0.01f;  // world units
    if (std::min(a, b) >= lo - kEdge && std::max(a, b) <= hi + kEdge) return std::nullopt;
    std::ostringstream why;
    why << "'" << text.text << "' runs off the edge of " << PathOf(surface->gameObject()) << " (spans "
        << std::min(a, b) << " to " << std::max(a, b) << ", the surface " << lo << " to " << hi << ")";
    return why.str();
}

class Frame {
public:
    Frame(Engine& engine, TextFonts& fonts) : engine_(engine), fonts_(fonts) {
        engine.ui().CollectDrawList(items_);
        const Rect screen{0, 0, kFrame.x, kFrame.y};
        for (size_t i = 0; i < items_.size(); ++i) {
            const UIDrawItem& item = items_[i];
            Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
            if (!root || root->renderMode == RenderMode::WorldSpace || item.alpha <= 0.01f) continue;
            const Rect covered = Intersection(item.rect, screen);
            const bool fills = covered.width * covered.height >= 0.9f * screen.width * screen.height;
            if (fills && item.graphic->raycastTarget && item.blocksRaycasts) {
                backdrops_.push_back(i);
                panels_.push_back(item.canvas);
            }
        }
    }

    /// Whether a later graphic fills the screen and catches the pointer: what lies under it is shut away.
    bool Hidden(size_t order) const {
        for (size_t b : backdrops_)
            if (b > order) return true;
        return false;
    }
    bool IsPanel(const Canvas* canvas) const { return std::find(panels_.begin(), panels_.end(), canvas) != panels_.end(); }

    std::vector<Target> Targets() {
        std::vector<Target> out;
        std::vector<GameObject*> seen;
        for (size_t i = 0; i < items_.size(); ++i) {
            const UIDrawItem& item = items_[i];
            if (!item.graphic->raycastTarget || !item.blocksRaycasts || Overlay(item) || Hidden(i)) continue;
            if (std::find(backdrops_.begin(), backdrops_.end(), i) != backdrops_.end()) continue;
            GameObject* handler = HandlerOf(&item.graphic->gameObject());
            if (!handler || std::find(seen.begin(), seen.end(), handler) != seen.end()) continue;
            seen.push_back(handler);
            Rect rect = RectTransform::ScreenRectOf(*handler);
            if (rect.width <= 0 || rect.height <= 0) rect = item.rect;
            if (rect.width * rect.height >= 0.9f * kFrame.x * kFrame.y) continue;  // a backdrop that closes its panel
            out.push_back({handler, rect, false, i});
        }
        auto world = [&](GameObject& go) {
            if (!go.activeInHierarchy()) return;
            if (auto r = WorldRect(engine_, go)) out.push_back({&go, *r, true});
        };
        for (TapTarget* t : engine_.FindObjectsOfType<TapTarget>())
            if (t->enabled()) world(t->gameObject());
        for (Base* b : engine_.FindObjectsOfType<Base>())
            if (!dynamic_cast<EnemyBase*>(b)) world(b->gameObject());  // the player drops eggs on it
        for (Slot* s : engine_.FindObjectsOfType<Slot>()) world(s->gameObject());
        for (Dragon* d : engine_.FindObjectsOfType<Dragon>()) world(d->gameObject());
        // The map's numbered stops are what the player reads the road by.
        for (LevelPoint* p : engine_.FindObjectsOfType<LevelPoint>()) {
            if (!p->gameObject().activeInHierarchy()) continue;
            auto r = WorldRect(engine_, p->gameObject());
            if (!r) continue;
            const Rect seen = Intersection(*r, {0, 0, kFrame.x, kFrame.y});
            if (seen.width > 0 && seen.height > 0) out.push_back({&p->gameObject(), seen, true, 0, true});
        }
        return out;
    }

    /// Where the texts on screen have their lines, as the renderer lays them out.
    std::vector<Ink> Texts(std::vector<std::string>& overflows) {
        std::vector<Ink> out;
        DrawList list;
        ScreenMap map(kFrame, kFrame);
        for (size_t i = 0; i < items_.size(); ++i) {
            const UIDrawItem& item = items_[i];
            auto* text = ComponentCast<const Text>(item.graphic);
            if (!text || text->runs().empty() || item.alpha <= 0.01f || text->color.a <= 0.01f || Hidden(i)) continue;
            Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
            const bool world = root && root->renderMode == RenderMode::WorldSpace;
            list.Clear();
            PaintGraphic(item, map, 0, list);
            if (list.commands().empty()) continue;
            DrawCommand c = list.commands().back();
            if (world) {
                // Fit does not depend on where the world puts the box: measure it at the canvas's own scale.
                c.rect = item.rect;
                c.pixelsPerPoint = std::abs(RectTransform::FrameOf(text->gameObject()).scale.y);
            }
            LayoutText(c, fonts_, lines_);
            if (auto small = TooSmallToRead(*text, c, world)) overflows.push_back(*small);
            float width = 0, height = 0;
            for (auto& line : lines_) {
                width = std::max(width, line.width);
                height += line.height;
            }
            if (width > c.rect.width + kSlack || height > c.rect.height + kSlack) {
                std::ostringstream why;
                why << "'" << text->text << "' leaves its box " << PathOf(text->gameObject()) << " (needs "
                    << std::lround(width) << " x " << std::lround(height) << ", has " << std::lround(c.rect.width)
                    << " x " << std::lround(c.rect.height) << ")";
                overflows.push_back(why.str());
            }
            // The lines' box, y up, from the alignment the renderer applies.
            const int column = int(text->alignment) % 3, row = int(text->alignment) / 3;
            const Rect& r = item.rect;
            if (world) {
                const float left = r.x + (column == 0 ? 0 : column == 1 ? (r.width - width) / 2 : r.width - width);
                if (auto spill = SpillsOffSurface(*text, left, left + width, r.y + r.height / 2)) overflows.push_back(*spill);
            }
            if (world || Overlay(item) || Passing(item)) continue;
            const float top = r.y + r.height - (row == 0 ? 0 : row == 1 ? (r.height - height) / 2 : r.height - height);
            const float left = r.x + (column == 0 ? 0 : column == 1 ? (r.width - width) / 2 : r.width - width);
            out.push_back({text, {left, top - height, width, height}, i});
        }
        return out;
    }

    /// A text whose letters come out smaller on the phone's screen than a player reads at arm's
    /// length; a world label is measured where the camera puts it.
    std::optional<std::string> TooSmallToRead(const Text& text, const DrawCommand& c, bool world) const {
        float size = 1e9f;
        for (const TextRun& run : text.runs()) size = std::min(size, run.size);
        float pixels = size * c.pixelsPerPoint;
        if (world) {
            const Mat4 m = text.transform().localToWorld();
            auto a = engine_.input().WorldToScreenPoint(m.MultiplyPoint({0, -size / 2, 0}));
            auto b = engine_.input().WorldToScreenPoint(m.MultiplyPoint({0, size / 2, 0}));
            if (!a || !b || a->z <= 0 || b->z <= 0) return std::nullopt;
            pixels = (Vec2{a->x, a->y} - Vec2{b->x, b->y}).Length();
        }
        if (pixels >= kMinTextPixels) return std::nullopt;
        std::ostringstream why;
        why << "'" << text.text << "' is too small to read: " << PathOf(text.gameObject()) << " (letters "
            << std::lround(pixels) << " pixels high)";
        return why.str();
    }

    /// Who takes a press at `p`: a UI handler, a UI graphic that only blocks, or nothing (the world).
    const Graphic* HitAt(Vec2 p) const { return engine_.ui().Raycast(p); }

    bool Overlay(const UIDrawItem& item) const {
        return item.canvas && item.canvas->effectiveSortingOrder() >= content::order::kOverlay;
    }
    /// Feedback that floats over the field for a moment may cross what it passes.
    bool Passing(const UIDrawItem& item) const {
        const int order = item.canvas ? item.canvas->effectiveSortingOrder() : 0;
        return order >= content::order::kFeedback && order < content::order::kFeedbackEnd;
    }
    const std::vector<UIDrawItem>& items() const { return items_; }
    const std::vector<size_t>& backdrops() const { return backdrops_; }

private:
    Engine& engine_;
    TextFonts& fonts_;
    std::vector<UIDrawItem> items_;
    std::vector<size_t> backdrops_;
    std::vector<const Canvas*> panels_;
    std::vector<TextLine> lines_;
};

/// Whether `p` lies in the rectangle `r` with its corners rounded by `radius`, as a panel is drawn.
bool InsideRounded(Vec2 p, const Rect& r, float radius) {
    const Vec2 nearest{std::clamp(p.x, r.x + radius, r.x + r.width - radius),
                       std::clamp(p.y, r.y + radius, r.y + r.height - radius)};
    return (p - nearest).Length() <= radius + kSlack;
}

bool Inside(const Rect& r, const ScreenRect& area) {
    return r.x >= area.x - kSlack && r.y >= area.y - kSlack && r.x + r.width <= area.x + area.width + kSlack &&
           r.y + r.height <= area.y + area.height + kSlack;
}

/// Every fault of the frame, one line each, naming the objects.
std::vector<std::string> Faults(Engine& engine, Frame& frame) {
    std::vector<std::string> faults;
    const std::vector<Target> targets = frame.Targets();

    // Which targets a finger reaches, and what else takes a press meant for them.
    constexpr int kSamples = 9;
    std::vector<bool> reachable(targets.size(), false);
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        std::vector<const GameObject*> blockers;
        for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx) {
                const Vec2 p{t.rect.x + t.rect.width * (float(sx) + 0.5f) / kSamples,
                             t.rect.y + t.rect.height * (float(sy) + 0.5f) / kSamples};
                const Graphic* hit = frame.HitAt(p);
                const GameObject* by = hit ? &hit->gameObject() : nullptr;
                if (t.world ? !by : (by && IsAncestorOrSelf(*t.go, *by))) {
                    reachable[i] = true;
                } else if (by) {
                    const GameObject* owner = HandlerOf(const_cast<GameObject*>(by));
                    if (!owner) owner = by;
                    if (std::find(blockers.begin(), blockers.end(), owner) == blockers.end()) blockers.push_back(owner);
                }
            }
        if (!reachable[i]) continue;
        for (const GameObject* b : blockers) {
            // A target over a target is an overlap, reported below.
            if (std::any_of(targets.begin(), targets.end(), [b](const Target& o) { return o.go == b; })) continue;
            // A panel that fills the screen shuts away all of it; only part of a target is a fault.
            const Rect br = RectTransform::ScreenRectOf(*b);
            if (br.width * br.height >= 0.9f * kFrame.x * kFrame.y) continue;
            faults.push_back(PathOf(*b) + " covers part of " + PathOf(*t.go));
        }
    }
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const Target &a = targets[i], &b = targets[j];
            if (!reachable[i] || !reachable[j] || (a.world && b.world)) continue;
            if (IsAncestorOrSelf(*a.go, *b.go) || IsAncestorOrSelf(*b.go, *a.go)) continue;
            if (Overlap(a.rect, b.rect)) faults.push_back(PathOf(*a.go) + " overlaps " + PathOf(*b.go));
        }

    std::vector<std::string> overflows;
    std::vector<Ink> texts = frame.Texts(overflows);
    // A text that a later opaque picture hides entirely (the wheel under its prize) is not seen.
    const auto& drawn = frame.items();
    auto unseen = [&](const Ink& ink) {
        for (size_t j = ink.order + 1; j < drawn.size(); ++j) {
            const UIDrawItem& item = drawn[j];
            if (ComponentCast<const Text>(item.graphic) || item.alpha < 0.95f || item.graphic->color.a < 0.95f) continue;
            if (!ComponentCast<const Image>(item.graphic) || frame.Overlay(item)) continue;
            const Rect i = Intersection(ink.rect, item.rect);
            if (i.width >= ink.rect.width && i.height >= ink.rect.height) return true;
        }
        return false;
    };
    texts.erase(std::remove_if(texts.begin(), texts.end(), unseen), texts.end());
    faults.insert(faults.end(), overflows.begin(), overflows.end());
    for (size_t i = 0; i < texts.size(); ++i) {
        const GameObject& go = texts[i].text->gameObject();
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (Overlap(texts[i].rect, texts[j].rect))
                faults.push_back("the text of " + PathOf(go) + " runs into that of " +
                                 PathOf(texts[j].text->gameObject()));
        for (size_t k = 0; k < targets.size(); ++k) {
            const Target& t = targets[k];
            // Over a UI target only when drawn above it: under it, the target hides the text.
            if (!reachable[k] || IsAncestorOrSelf(*t.go, go) || (!t.world && t.order > texts[i].order)) continue;
            if (Overlap(texts[i].rect, t.rect)) faults.push_back("the text of " + PathOf(go) + " lies on " + PathOf(*t.go));
        }
    }

    // A picture drawn after a text hides the part of the text it lies on. One over all of it is a
    // shade on purpose (a day not yet reached, a locked card), and the tutorial's hand points at it.
    for (const Ink& ink : texts) {
        const GameObject& go = ink.text->gameObject();
        for (size_t j = ink.order + 1; j < drawn.size(); ++j) {
            const UIDrawItem& item = drawn[j];
            const GameObject& over = item.graphic->gameObject();
            if (ComponentCast<const Text>(item.graphic) || item.alpha <= 0.01f || item.graphic->color.a <= 0.01f) continue;
            Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
            if (!root || root->renderMode == RenderMode::WorldSpace || frame.Overlay(item) || frame.Passing(item)) continue;
            if (IsAncestorOrSelf(over, go) || IsAncestorOrSelf(go, over)) continue;
            if (item.canvas->effectiveSortingOrder() == content::order::kTutorialHand) continue;
            if (Intersection(ink.rect, item.rect).width >= ink.rect.width - kSlack &&
                Intersection(ink.rect, item.rect).height >= ink.rect.height - kSlack)
                continue;
            if (Overlap(ink.rect, item.rect))
                faults.push_back("the text of " + PathOf(go) + " is covered by " + PathOf(over));
        }
        // A button's label keeps a finger's breadth of air from the video glyph beside it.
        GameObject* button = HandlerOf(const_cast<GameObject*>(&go));
        for (size_t j = 0; j < drawn.size() && button; ++j) {
            auto* glyph = ComponentCast<const Image>(drawn[j].graphic);
            if (!glyph || glyph->sprite != "icon:video" || drawn[j].alpha <= 0.01f) continue;
            if (HandlerOf(const_cast<GameObject*>(&glyph->gameObject())) != button) continue;
            const Rect& g = drawn[j].rect;
            const Rect around{g.x - kIconGap, g.y, g.width + 2 * kIconGap, g.height};
            if (Overlap(ink.rect, around))
                faults.push_back("the text of " + PathOf(go) + " crowds the video glyph " + PathOf(glyph->gameObject()));
        }
        // A text set beside an icon (aligned to one side, as an amount by its coin) keeps clear of
        // it; a centred one may be a badge on its picture.
        if (int(ink.text->alignment) % 3 == 1) continue;
        for (size_t j = 0; j < ink.order; ++j) {
            const UIDrawItem& item = drawn[j];
            auto* icon = ComponentCast<const Image>(item.graphic);
            if (!icon || (icon->sprite.rfind("icon:", 0) != 0 && icon->sprite != "coin")) continue;
            if (item.alpha <= 0.01f || frame.Hidden(j) || IsAncestorOrSelf(icon->gameObject(), go)) continue;
            Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
            if (!root || root->renderMode == RenderMode::WorldSpace) continue;
            if (Overlap(ink.rect, item.rect))
                faults.push_back("the text of " + PathOf(go) + " runs over the icon " + PathOf(icon->gameObject()));
        }
    }

    // What a window holds keeps inside its rounded shape. A close button sits on the corner on
    // purpose: only what is centred inside the shape must fit in it.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const UIDrawItem& item = drawn[i];
        Canvas* root = item.canvas ? item.canvas->rootCanvas() : nullptr;
        if (!root || root->renderMode == RenderMode::WorldSpace || ComponentCast<const Text>(item.graphic)) continue;
        if (item.alpha <= 0.01f || item.graphic->color.a <= 0.01f || frame.Overlay(item) || frame.Hidden(i)) continue;
        const GameObject& go = item.graphic->gameObject();
        const Image* window = nullptr;
        for (const Transform* t = go.transform().parent(); t && !window; t = t->parent())
            if (auto* image = t->gameObject().GetComponent<Image>(); image && image->isActiveAndEnabled() &&
                                                                      image->sprite == "panel")
                window = image;
        if (!window) continue;
        const Rect w = RectTransform::ScreenRectOf(window->gameObject());
        if (w.width < 600 || w.height < 600) continue;  // a card or a row, not a window
        const float radius = std::min(w.width, w.height) * 0.22f;
        const Rect& r = item.rect;
        if (!InsideRounded(r.center(), w, radius)) continue;
        // A page arrow may stand out of the window's side like a tab.
        if (GameObject* handler = HandlerOf(const_cast<GameObject*>(&go))) {
            const Rect h = RectTransform::ScreenRectOf(*handler);
            if (h.x < w.x || h.y < w.y || h.x + h.width > w.x + w.width || h.y + h.height > w.y + w.height) continue;
        }
        // A pill's or a circle's outline is short of its rectangle's corners.
        float inset = 0;
        if (auto* image = ComponentCast<const Image>(item.graphic))
            if (image->sprite == "pill" || image->sprite == "bar" || image->sprite == "circle" || image->sprite == "dot")
                inset = std::min(r.width, r.height) * 0.5f * (1 - std::sqrt(0.5f));
        const Rect shape{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
        for (Vec2 corner : {shape.min(), shape.max(), Vec2{shape.x, shape.y + shape.height}, Vec2{shape.x + shape.width, shape.y}})
            if (!InsideRounded(corner, w, radius)) {
                faults.push_back(PathOf(go) + " leaves the window " + PathOf(window->gameObject()));
                break;
            }
    }

    // Nothing but another panel or an overlay draws over an open panel.
    const auto& items = frame.items();
    for (size_t b : frame.backdrops()) {
        const Canvas* panel = items[b].canvas;
        std::vector<const GameObject*> named;
        for (size_t i = b + 1; i < items.size(); ++i) {
            const UIDrawItem& item = items[i];
            if (item.canvas == panel || frame.IsPanel(item.canvas) || frame.Overlay(item) || item.alpha <= 0.01f) continue;
            // The quest's claim offer is part of the quest screen, drawn over it.
            if (item.canvas->effectiveSortingOrder() == content::order::kMetaOffer) continue;
            if (frame.Hidden(i)) continue;  // a later panel covers both
            const GameObject& go = item.canvas->gameObject();
            if (std::find(named.begin(), named.end(), &go) != named.end()) continue;
            named.push_back(&go);
            faults.push_back(PathOf(item.graphic->gameObject()) + " draws over the open panel " +
                             PathOf(panel->gameObject()));
        }
    }

    // Every window's corner close button looks the same: a disc with a cross (a labelled pill,
    // CLOSE or LATER, is a button of another kind).
    for (const Target& t : targets) {
        const std::string& name = t.go->name();
        auto* image = t.go->GetComponent<Image>();
        if (t.world || !name.ends_with("Close") || !image || image->sprite == "pill") continue;
        const Transform* cross = t.go->transform().Find("X");
        const Text* mark = cross ? cross->gameObject().GetComponent<Text>() : nullptr;
        if (image->sprite != "circle" || !mark || mark->text != "X")
            faults.push_back(PathOf(*t.go) + " is not the close button every window has");
    }

    // A row of buttons stands about the screen's middle, whichever of them are shown.
    for (ButtonRow* row : engine.FindObjectsOfType<ButtonRow>()) {
        float lo = 1e9f, hi = -1e9f;
        for (auto& item : row->items)
            if (RectTransform* r = item.get(); r && r->gameObject().activeInHierarchy()) {
                const Rect box = RectTransform::ScreenRectOf(r->gameObject());
                lo = std::min(lo, box.x);
                hi = std::max(hi, box.x + box.width);
            }
        if (lo < hi && std::abs((lo + hi) / 2 - kFrame.x / 2) > 4 * kSlack)
            faults.push_back("the buttons of " + PathOf(row->gameObject()) + " stand off the screen's middle");
    }

    const ScreenRect safe = engine.services().device->safeArea();
    for (size_t i = 0; i < targets.size(); ++i)
        if (reachable[i] && !targets[i].scenery && !Inside(targets[i].rect, safe))
            faults.push_back(PathOf(*targets[i].go) + " is outside the safe area");
    for (const Ink& ink : texts)
        if (!Inside(ink.rect, safe)) faults.push_back("the text of " + PathOf(ink.text->gameObject()) + " is outside the safe area");
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

// ---- the states

/// A phone's insets in its pixels: a notch over the top, the home bar at the bottom.
struct Notch {
    float top = 0, bottom = 0;
    const char* name = "";
};
/// A small notch, and the tallest a full-size phone has: most of the HUD's height goes to it.
const Notch kNotches[] = {{44, 34, "notched"}, {132, 102, "full notch"}};

void CheckState(const ScreenState& state, const std::string& language, Notch notch = {}) {
    const bool notched = notch.top > 0 || notch.bottom > 0;
    TempDir dir;
    app::Options options;
    options.headless = true;
    options.dataDir = dir.str();
    options.scene = state.scene;
    options.prefs = state.prefs;
    options.offline = state.offline;
    std::string error;
    app::Game game(options, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(game.ApplyPreferences(options, error)) << error;
    Engine& engine = game.engine();
    auto* device = dynamic_cast<DesktopDeviceInfo*>(engine.services().device.get());
    ASSERT_TRUE(device);
    device->SetLanguage(language);
    device->SetScreenSize(kFrame);
    if (notched) device->SetSafeInsets(0, notch.top, 0, notch.bottom);
    engine.input().SetScreenSize(kFrame);
    app::Offscreen target(int(kFrame.x), int(kFrame.y));
    ASSERT_TRUE(target.ok()) << target.error();

    auto script = app::ParseScript(state.script, state.state, error);
    ASSERT_TRUE(script) << error;
    app::ScriptPlayer player(std::move(*script));
    game.Boot();
    const float step = engine.time().fixedDeltaTime;
    const std::string where =
        std::string(state.scene) + " / " + state.state + " / " + language + (notched ? " / " : "") + notch.name;
    for (int frame = 0; !player.finished(); ++frame) {
        ASSERT_TRUE(player.BeforeFrame(engine, error)) << where << ": " << error;
        ASSERT_LT(frame, 20000) << where << ": the script does not end";
        engine.Tick(step);
        game.AdvanceClock(step);
    }
    if (state.then) state.then(engine);
    for (float t = 0; t < state.settle; t += step) {
        engine.Tick(step);
        game.AdvanceClock(step);
    }

    if (const char* shots = std::getenv("HF_LAYOUT_SHOTS")) {
        std::string name = where;
        std::replace(name.begin(), name.end(), ' ', '-');
        name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
        target.Render(engine);
        EXPECT_TRUE(target.WritePng(std::filesystem::path(shots) / (name + ".png"), error)) << error;
    }
    Frame frame(engine, target.fonts());
    std::string report;
    for (const std::string& fault : Faults(engine, frame)) report += "\n  " + fault;
    EXPECT_TRUE(report.empty()) << where << ":" << report;
    game.Shutdown();
}

std::string StateName(const ::testing::TestParamInfo<std::tuple<size_t, const char*>>& info) {
    const std::vector<ScreenState> all = States();
    if (std::get<0>(info.param) >= all.size()) return "Unknown_" + std::to_string(info.index);
    const ScreenState& s = all[std::get<0>(info.param)];
    std::string name = std::string(s.scene) + "_" + s.state + "_" + std::get<1>(info.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class ScreenLayoutTest : public ::testing::TestWithParam<std::tuple<size_t, const char*>> {};

TEST_P(ScreenLayoutTest, NothingOverlapsOrSpillsOrLeavesTheSafeArea) {
    CheckState(States()[std::get<0>(GetParam())], std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest,
                         ::testing::Combine(::testing::Range(size_t(0), States().size()), ::testing::Values("en", "tr")),
                         StateName);

/// The states of every HUD and of the panels that reach furthest up or down.
std::vector<size_t> NotchedStates() {
    const std::pair<const char*, const char*> picked[] = {
        {"Splash", "splash"},           {"Level_1", "before start"},      {"Level_1", "under way"},
        {"Level_1", "settings open"},   {"Level_1", "quests open"},       {"Level_1", "slot upgrades open"},
        {"Level_1", "side offers"},     {"Level_1", "revive offer"},      {"Level_1", "defeat"},
        {"Level_1", "success"},         {"Level_1", "progress panel"},    {"Level_5_Boss", "boss under way"},
        {"Village", "village"},         {"Village", "construction"},      {"Village", "upgrades"},
        {"Village", "store skins"},     {"Village", "card book"},         {"Village", "daily reward"},
        {"Village", "offline earnings"}, {"Map", "map"},                  {"Splash", "tutorial merge"},
        {"Tutorial_2", "tutorial village"},
    };
    const std::vector<ScreenState> all = States();
    std::vector<size_t> out;
    for (auto [scene, name] : picked) {
        size_t i = 0;
        while (i < all.size() && (std::string(all[i].scene) != scene || std::string(all[i].state) != name)) ++i;
        out.push_back(i);  // past the end: a pick that names no state, failed by the test
    }
    return out;
}

using NotchedParam = std::tuple<size_t, const char*, size_t>;

std::string NotchedName(const ::testing::TestParamInfo<NotchedParam>& info) {
    const auto [state, language, notch] = info.param;
    std::string name = StateName({{state, language}, info.index}) + "_" + kNotches[notch].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class NotchedScreenLayoutTest : public ::testing::TestWithParam<NotchedParam> {};

TEST_P(NotchedScreenLayoutTest, EverythingStaysInsideTheSafeArea) {
    const auto [state, language, notch] = GetParam();
    const std::vector<ScreenState> all = States();
    ASSERT_LT(state, all.size()) << "a notched state that is not among the states";
    CheckState(all[state], language, kNotches[notch]);
}

INSTANTIATE_TEST_SUITE_P(NotchedPhone, NotchedScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(NotchedStates()), ::testing::Values("en", "tr"),
                                            ::testing::Range(size_t(0), std::size(kNotches))),
                         NotchedName);

}  // namespace
}  // namespace hf::test
