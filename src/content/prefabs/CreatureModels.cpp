/*
 * Builds creatures, pets and their skins out of primitive shapes. Each maker function returns a
 * Figure, a plain list of parts with the points where a hat and a back piece attach. FigureOf
 * picks the maker by the kind's icon name, and BuildCreatureModel turns the list into objects
 * under a "Figure" node scaled to the kind's height. DressCreatureModel works out the same Figure
 * again to find the attachment points, then tints the body and adds the skin's pieces. The tables
 * of makers and skins are built on first use and not changed afterwards.
 */
#include "content/prefabs/CreatureModels.h"

#include <cmath>
#include <map>

namespace content {
namespace {

using hf::Color;
using hf::Shape;
using hf::Vec3;

constexpr Color kWhite = Color::Rgb(0xF7F4EE);
constexpr Color kInk = Color::Rgb(0x222226);
constexpr Color kGold = Color::Rgb(0xF2C230);
constexpr Color kBeak = Color::Rgb(0xF39A1E);
constexpr Color kPink = Color::Rgb(0xF4A6C6);
constexpr Color kWood = Color::Rgb(0x7A4E2D);
constexpr Color kSteel = Color::Rgb(0xA9B3BF);
constexpr Color kGlow = Color::Rgb(0xFF4D3D);
// Used as the pet's CreatureStats height, and so directly as the scale of its figure.
constexpr float kPetHeight = 0.55f;

// Moves 45% of the way to white: a channel of 0.2 becomes 0.56.
Color Light(Color c) { return hf::Lerp(c, Color::White(), 0.45f); }
// Scales the colour channels and leaves alpha alone: 0.5 becomes 0.31.
Color Dark(Color c) { return {c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, c.a}; }

/// A figure: its parts, where a hat sits (top of the head) and how wide the head is.
struct Figure {
    // Order matters for the first entry only: BuildCreatureModel returns its renderer and lets it
    // alone cast a shadow.
    std::vector<ModelPart> parts;
    // In the figure's own units, before scaling by height. The feet stand at about y = 0 and +z is
    // forward.
    Vec3 headTop{0, 1, 0};
    // Hat pieces are measured in head widths, so this factor fits one hat to every figure.
    float headWidth = 0.45f;
    // Where a cape or pack is attached. The makers from Ghost onwards leave this default; the ones
    // before it set their own.
    Vec3 backAt{0, 0.5f, -0.3f};
};

// Takes the rotation last so that unturned parts can leave it out; ModelPart itself stores it
// before the colour.
ModelPart P(Shape shape, Vec3 at, Vec3 size, Color color, Vec3 euler = {}) { return {shape, at, size, euler, color}; }
// Sizes are full widths, not radii: a ball of 0.46 is a head of radius 0.23.
ModelPart Ball(Vec3 at, Vec3 size, Color color) { return P(Shape::Sphere, at, size, color); }

/// A pair of eyes looking forward from a head centred at `head` of radius `r`.
void Eyes(std::vector<ModelPart>& p, Vec3 head, float r, float spread, Color iris, float size = 0.18f) {
    for (float side : {-1.0f, 1.0f}) {
        // Everything scales with the radius. For the Chick's head at y 0.8, z 0.06, with r = 0.23
        // and spread 0.42, the eyes land at x = ±0.097, y = 0.841, z = 0.258.
        Vec3 at{head.x + side * spread * r, head.y + 0.18f * r, head.z + 0.86f * r};
        p.push_back(Ball(at, {size * r * 1.3f, size * r * 1.3f, size * r * 0.7f}, kWhite));
        // The iris is smaller than the white and set forward by 0.06 r, so its front stands out of
        // the white instead of being buried in it.
        p.push_back(Ball(at + Vec3{0, 0, 0.06f * r}, {size * r * 0.75f, size * r * 0.75f, size * r * 0.5f}, iris));
    }
}

void Legs4(std::vector<ModelPart>& p, float x, float z, float height, float thick, Color c) {
    // Four legs mirrored in x and z. Each cylinder is centred at half its height, so its foot
    // rests on y = 0: a height of 0.26 puts the centre at 0.13.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) p.push_back(P(Shape::Cylinder, {sx * x, height * 0.5f, sz * z}, {thick, height, thick}, c));
}

// Serves the "chick" kind and also any icon name without a maker, so it has to suit every colour.
Figure Chick(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.36f, 0}, {0.72f, 0.66f, 0.72f}, b));
    p.push_back(Ball({0, 0.8f, 0.06f}, {0.46f, 0.46f, 0.46f}, b));
    Eyes(p, {0, 0.8f, 0.06f}, 0.23f, 0.42f, eye, 0.3f);
    // A cone points up by itself; 90 degrees about x tips it forward into a beak.
    p.push_back(P(Shape::Cone, {0, 0.77f, 0.33f}, {0.13f, 0.16f, 0.13f}, kBeak, {90, 0, 0}));
    for (float s : {-1.0f, 1.0f}) {
        p.push_back(Ball({s * 0.35f, 0.42f, -0.02f}, {0.12f, 0.32f, 0.3f}, Light(b)));
        p.push_back(P(Shape::Box, {s * 0.13f, 0.03f, 0.08f}, {0.12f, 0.06f, 0.2f}, kBeak));
    }
    p.push_back(P(Shape::Cone, {0, 1.06f, 0.04f}, {0.08f, 0.12f, 0.08f}, b, {-20, 0, 0}));
    // Slightly inside the skull rather than on top of it (the head ball reaches 1.03, the tuft
    // higher), so that a hat rests on the head and not on the tuft.
    f.headTop = {0, 1.03f, 0.06f};
    f.headWidth = 0.42f;
    f.backAt = {0, 0.42f, -0.34f};
    return f;
}

Figure Kitten(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.33f, -0.05f}, {0.56f, 0.52f, 0.72f}, b));
    p.push_back(Ball({0, 0.2f, 0.2f}, {0.3f, 0.26f, 0.3f}, Light(b)));
    p.push_back(Ball({0, 0.72f, 0.22f}, {0.52f, 0.46f, 0.48f}, b));
    Eyes(p, {0, 0.72f, 0.22f}, 0.25f, 0.42f, eye, 0.3f);
    p.push_back(Ball({0, 0.66f, 0.46f}, {0.06f, 0.05f, 0.05f}, kPink));
    for (float s : {-1.0f, 1.0f}) {
        // Turning by -s leans each ear outwards on its own side; the same sign for both would tilt
        // them in parallel.
        p.push_back(P(Shape::Cone, {s * 0.15f, 0.98f, 0.22f}, {0.16f, 0.2f, 0.14f}, b, {0, 0, -s * 14}));
        p.push_back(Ball({s * 0.12f, 0.05f, 0.24f}, {0.14f, 0.1f, 0.18f}, Light(b)));
        p.push_back(Ball({s * 0.25f, 0.64f, 0.42f}, {0.14f, 0.01f, 0.01f}, kInk));  // whiskers
    }
    p.push_back(P(Shape::Cylinder, {0, 0.55f, -0.46f}, {0.08f, 0.5f, 0.08f}, Dark(b), {-28, 0, 0}));
    f.headTop = {0, 0.95f, 0.22f};
    f.headWidth = 0.46f;
    f.backAt = {0, 0.4f, -0.38f};
    return f;
}

// The muzzle, the nose and the eyes are all placed by hand against the head ball at z = 0.32, so
// moving the head means moving them and headTop too.
Figure Pup(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.4f, -0.05f}, {0.5f, 0.46f, 0.82f}, b));
    Legs4(p, 0.15f, 0.24f, 0.26f, 0.13f, Dark(b));
    p.push_back(Ball({0, 0.76f, 0.32f}, {0.48f, 0.46f, 0.46f}, b));
    p.push_back(Ball({0, 0.68f, 0.56f}, {0.26f, 0.2f, 0.24f}, Light(b)));
    p.push_back(Ball({0, 0.73f, 0.68f}, {0.09f, 0.07f, 0.06f}, kInk));
    Eyes(p, {0, 0.78f, 0.32f}, 0.24f, 0.45f, eye, 0.28f);
    for (float s : {-1.0f, 1.0f})
        p.push_back(P(Shape::Box, {s * 0.26f, 0.74f, 0.3f}, {0.08f, 0.3f, 0.17f}, Dark(b), {0, 0, s * 16}));
    // A negative turn about x leans the upper end backwards, which makes the tail stand up and
    // away from the body.
    p.push_back(P(Shape::Cylinder, {0, 0.62f, -0.48f}, {0.08f, 0.3f, 0.08f}, Dark(b), {-35, 0, 0}));
    f.headTop = {0, 0.99f, 0.32f};
    f.headWidth = 0.46f;
    f.backAt = {0, 0.62f, -0.2f};
    return f;
}

Figure Fox(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.42f, -0.04f}, {0.46f, 0.42f, 0.86f}, b));
    p.push_back(Ball({0, 0.44f, 0.24f}, {0.3f, 0.3f, 0.3f}, kWhite));
    Legs4(p, 0.13f, 0.25f, 0.28f, 0.1f, kInk);
    p.push_back(Ball({0, 0.8f, 0.34f}, {0.44f, 0.4f, 0.42f}, b));
    p.push_back(P(Shape::Cone, {0, 0.74f, 0.62f}, {0.22f, 0.26f, 0.2f}, kWhite, {90, 0, 0}));
    p.push_back(Ball({0, 0.74f, 0.76f}, {0.07f, 0.06f, 0.06f}, kInk));
    Eyes(p, {0, 0.82f, 0.34f}, 0.22f, 0.45f, eye, 0.28f);
    for (float s : {-1.0f, 1.0f})
        p.push_back(P(Shape::Cone, {s * 0.13f, 1.08f, 0.3f}, {0.16f, 0.3f, 0.1f}, b, {0, 0, -s * 10}));
    p.push_back(Ball({0, 0.56f, -0.56f}, {0.26f, 0.26f, 0.66f}, b));
    // Overlaps the end of the tail, which reaches z = -0.89, and extends past it to -0.97, so the
    // tip shows white.
    p.push_back(Ball({0, 0.66f, -0.86f}, {0.18f, 0.18f, 0.22f}, kWhite));
    f.headTop = {0, 1.0f, 0.34f};
    f.headWidth = 0.42f;
    f.backAt = {0, 0.64f, -0.2f};
    return f;
}

// Draws its own flat eyes in place of Eyes(), since the discs have to lie on the front of a body
// that has no separate head.
Figure Owl(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.46f, 0}, {0.7f, 0.9f, 0.62f}, b));
    p.push_back(Ball({0, 0.4f, 0.16f}, {0.46f, 0.56f, 0.36f}, Light(b)));
    for (float s : {-1.0f, 1.0f}) {
        Vec3 at{s * 0.15f, 0.7f, 0.25f};
        p.push_back(P(Shape::Cylinder, at, {0.26f, 0.04f, 0.26f}, kWhite, {90, 0, 0}));
        // Set 0.03 ahead of the white disc. Both are 0.04 thick, so the iris ends at z = 0.30
        // against 0.27 and stays visible.
        p.push_back(P(Shape::Cylinder, at + Vec3{0, 0, 0.03f}, {0.12f, 0.04f, 0.12f}, eye, {90, 0, 0}));
        p.push_back(P(Shape::Cone, {s * 0.2f, 0.98f, 0.05f}, {0.12f, 0.2f, 0.12f}, Dark(b), {0, 0, -s * 22}));
        p.push_back(Ball({s * 0.36f, 0.46f, -0.04f}, {0.14f, 0.58f, 0.4f}, Dark(b)));
        p.push_back(P(Shape::Box, {s * 0.12f, 0.03f, 0.12f}, {0.14f, 0.06f, 0.14f}, kGold));
    }
    // At 160 degrees the cone points mostly down and a little forward, a hooked beak rather than a
    // straight one.
    p.push_back(P(Shape::Cone, {0, 0.6f, 0.31f}, {0.1f, 0.14f, 0.1f}, kGold, {160, 0, 0}));
    f.headTop = {0, 0.9f, 0.02f};
    f.headWidth = 0.55f;
    f.backAt = {0, 0.5f, -0.3f};
    return f;
}

Figure Wolf(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.55f, -0.05f}, {0.5f, 0.46f, 0.98f}, b));
    p.push_back(Ball({0, 0.6f, 0.3f}, {0.4f, 0.42f, 0.36f}, Light(b)));
    Legs4(p, 0.15f, 0.3f, 0.38f, 0.13f, Dark(b));
    p.push_back(Ball({0, 0.9f, 0.46f}, {0.4f, 0.38f, 0.4f}, b));
    p.push_back(P(Shape::Box, {0, 0.84f, 0.7f}, {0.18f, 0.16f, 0.3f}, Light(b)));
    p.push_back(Ball({0, 0.88f, 0.86f}, {0.08f, 0.07f, 0.06f}, kInk));
    Eyes(p, {0, 0.93f, 0.46f}, 0.2f, 0.5f, eye, 0.28f);
    for (float s : {-1.0f, 1.0f})
        p.push_back(P(Shape::Cone, {s * 0.12f, 1.15f, 0.42f}, {0.14f, 0.24f, 0.1f}, b, {0, 0, -s * 8}));
    // Past the horizontal at -120 degrees, so the tail slopes backwards and down, unlike the
    // raised one of the Pup.
    p.push_back(P(Shape::Cylinder, {0, 0.55f, -0.62f}, {0.12f, 0.5f, 0.12f}, Dark(b), {-120, 0, 0}));
    f.headTop = {0, 1.08f, 0.46f};
    f.headWidth = 0.4f;
    f.backAt = {0, 0.78f, -0.2f};
    return f;
}

Figure Unicorn(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    // The coat is white whatever the kind's colour. As a skin tints only parts equal to
    // stats.color, the tint falls on the mane and the tail here and leaves a white coat alone
    // unless the kind itself is white.
    const Color coat = kWhite;
    p.push_back(Ball({0, 0.58f, -0.05f}, {0.48f, 0.46f, 0.96f}, coat));
    Legs4(p, 0.14f, 0.3f, 0.4f, 0.12f, coat);
    // Hooves at the feet of the same four legs, with x and z repeated from the Legs4 call. At 0.14
    // they are wider than the 0.12 legs, so they show around them.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) p.push_back(P(Shape::Cylinder, {sx * 0.14f, 0.04f, sz * 0.3f}, {0.14f, 0.08f, 0.14f}, Dark(b)));
    p.push_back(P(Shape::Cylinder, {0, 0.86f, 0.32f}, {0.2f, 0.42f, 0.2f}, coat, {35, 0, 0}));
    p.push_back(Ball({0, 1.06f, 0.5f}, {0.32f, 0.3f, 0.44f}, coat));
    Eyes(p, {0, 1.08f, 0.46f}, 0.16f, 0.8f, eye, 0.32f);
    p.push_back(P(Shape::Cone, {0, 1.3f, 0.58f}, {0.08f, 0.32f, 0.08f}, kGold, {25, 0, 0}));
    // The mane and the tail carry the kind's colour.
    for (int i = 0; i < 4; ++i)
        p.push_back(Ball({0, 1.14f - 0.13f * float(i), 0.34f - 0.11f * float(i)}, {0.12f, 0.16f, 0.14f}, b));
    p.push_back(Ball({0, 0.6f, -0.6f}, {0.16f, 0.4f, 0.18f}, b));
    f.headTop = {0, 1.2f, 0.46f};
    f.headWidth = 0.32f;
    f.backAt = {0, 0.82f, -0.2f};
    return f;
}

Figure Dragon(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.52f, -0.05f}, {0.58f, 0.56f, 0.9f}, b));
    p.push_back(Ball({0, 0.48f, 0.2f}, {0.42f, 0.42f, 0.4f}, kGold));
    Legs4(p, 0.2f, 0.25f, 0.28f, 0.14f, Dark(b));
    p.push_back(P(Shape::Cylinder, {0, 0.8f, 0.3f}, {0.22f, 0.4f, 0.22f}, b, {30, 0, 0}));
    p.push_back(Ball({0, 1.0f, 0.46f}, {0.4f, 0.36f, 0.44f}, b));
    p.push_back(P(Shape::Box, {0, 0.94f, 0.7f}, {0.24f, 0.16f, 0.22f}, b));
    Eyes(p, {0, 1.03f, 0.46f}, 0.2f, 0.5f, eye, 0.3f);
    for (float s : {-1.0f, 1.0f}) {
        p.push_back(P(Shape::Cone, {s * 0.12f, 1.22f, 0.36f}, {0.08f, 0.24f, 0.08f}, kWhite, {-35, 0, 0}));
        // The turn about z takes the sign of the side, which raises both outer wing edges.
        p.push_back(P(Shape::Box, {s * 0.5f, 0.9f, -0.08f}, {0.7f, 0.04f, 0.44f}, Dark(b), {0, s * 10, s * 28}));
    }
    // Three spikes along the back at z = 0.05, -0.17 and -0.39, each 0.02 lower than the one
    // before.
    for (int i = 0; i < 3; ++i)
        p.push_back(P(Shape::Cone, {0, 0.82f - 0.02f * float(i), 0.05f - 0.22f * float(i)}, {0.1f, 0.16f, 0.1f}, kGold));
    p.push_back(P(Shape::Cone, {0, 0.42f, -0.68f}, {0.2f, 0.6f, 0.2f}, b, {-105, 0, 0}));
    f.headTop = {0, 1.16f, 0.46f};
    f.headWidth = 0.38f;
    f.backAt = {0, 0.78f, -0.3f};
    return f;
}

Figure Ghost(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(P(Shape::Capsule, {0, 0.58f, 0}, {0.66f, 0.9f, 0.66f}, b));
    for (int i = 0; i < 5; ++i) {
        // A fifth of a full turn in radians, which spaces the five balls of the hem evenly around
        // the body.
        float a = float(i) * 1.2566f;
        p.push_back(Ball({0.24f * std::sin(a), 0.14f, 0.24f * std::cos(a)}, {0.2f, 0.2f, 0.2f}, b));
    }
    for (float s : {-1.0f, 1.0f}) {
        // Plain tall eyes in the passed colour with no whites, so the side still shows in them.
        p.push_back(Ball({s * 0.12f, 0.78f, 0.3f}, {0.12f, 0.18f, 0.06f}, eye));
        p.push_back(Ball({s * 0.34f, 0.5f, 0.05f}, {0.14f, 0.22f, 0.14f}, b));
    }
    p.push_back(Ball({0, 0.58f, 0.32f}, {0.14f, 0.1f, 0.04f}, kInk));
    f.headTop = {0, 1.02f, 0};
    f.headWidth = 0.6f;
    return f;
}

/// A figure on two legs: legs, torso, arms and a round head; returns the head's centre and radius.
void Biped(std::vector<ModelPart>& p, Color skin, Color clothes, float headY, float headR, float width) {
    for (float s : {-1.0f, 1.0f}) {
        // Limbs are spaced by the torso's width. At 0.46 the legs stand at x = ±0.10 and the arms
        // at ±0.29, just outside a torso that ends at 0.23.
        p.push_back(P(Shape::Cylinder, {s * width * 0.22f, 0.16f, 0}, {0.13f, 0.32f, 0.13f}, Dark(clothes)));
        p.push_back(P(Shape::Cylinder, {s * width * 0.62f, 0.48f, 0.02f}, {0.1f, 0.34f, 0.1f}, skin, {0, 0, s * 12}));
    }
    p.push_back(Ball({0, 0.5f, 0}, {width, 0.46f, width * 0.72f}, clothes));
    p.push_back(Ball({0, headY, 0.02f}, {headR * 2, headR * 2, headR * 2}, skin));
}

Figure Goblin(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    // Biped draws the head but no face. The head height and radius given here have to be repeated
    // in the Eyes call, with the same z of 0.02, or the eyes leave the head.
    Biped(p, b, Color::Rgb(0x8A5A32), 0.86f, 0.22f, 0.46f);
    Eyes(p, {0, 0.86f, 0.02f}, 0.22f, 0.42f, eye, 0.3f);
    p.push_back(P(Shape::Cone, {0, 0.82f, 0.26f}, {0.08f, 0.16f, 0.08f}, Dark(b), {90, 0, 0}));
    // Ears turned 70 degrees outwards, so they stick out almost level.
    for (float s : {-1.0f, 1.0f})
        p.push_back(P(Shape::Cone, {s * 0.27f, 0.9f, 0}, {0.1f, 0.3f, 0.06f}, b, {0, 0, -s * 70}));
    p.push_back(P(Shape::Cone, {0.3f, 0.5f, 0.22f}, {0.06f, 0.3f, 0.04f}, kSteel, {70, 0, 0}));
    f.headTop = {0, 1.06f, 0.02f};
    f.headWidth = 0.44f;
    return f;
}

Figure Skull(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    for (float s : {-1.0f, 1.0f}) {
        p.push_back(P(Shape::Cylinder, {s * 0.1f, 0.18f, 0}, {0.06f, 0.36f, 0.06f}, b));
        p.push_back(P(Shape::Cylinder, {s * 0.24f, 0.48f, 0}, {0.05f, 0.32f, 0.05f}, b, {0, 0, s * 15}));
    }
    // Ribs 0.09 apart that narrow upwards: 0.36, 0.32, then 0.28 wide.
    for (int i = 0; i < 3; ++i)
        p.push_back(P(Shape::Box, {0, 0.38f + 0.09f * float(i), 0}, {0.36f - 0.04f * float(i), 0.04f, 0.22f}, b));
    p.push_back(P(Shape::Cylinder, {0, 0.5f, -0.08f}, {0.05f, 0.36f, 0.05f}, b));
    p.push_back(Ball({0, 0.86f, 0}, {0.5f, 0.46f, 0.48f}, b));
    p.push_back(P(Shape::Box, {0, 0.67f, 0.08f}, {0.26f, 0.1f, 0.22f}, b));
    for (float s : {-1.0f, 1.0f}) {
        p.push_back(Ball({s * 0.1f, 0.88f, 0.2f}, {0.13f, 0.14f, 0.06f}, kInk));
        // A small spot in the side's colour in front of each dark socket; on a player's creature
        // it is as dark as the socket.
        p.push_back(Ball({s * 0.1f, 0.88f, 0.23f}, {0.04f, 0.04f, 0.02f}, eye));
    }
    f.headTop = {0, 1.08f, 0};
    f.headWidth = 0.48f;
    return f;
}

Figure Ogre(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    Biped(p, b, Color::Rgb(0x6B4F3A), 0.92f, 0.17f, 0.74f);
    Eyes(p, {0, 0.92f, 0.02f}, 0.17f, 0.45f, eye, 0.3f);
    for (float s : {-1.0f, 1.0f})
        p.push_back(P(Shape::Cone, {s * 0.07f, 0.84f, 0.16f}, {0.05f, 0.1f, 0.05f}, kWhite));
    // The belt is 0.78 wide against a torso of 0.74, so it shows all the way round at its height.
    p.push_back(P(Shape::Box, {0, 0.4f, 0}, {0.78f, 0.08f, 0.56f}, kInk));
    p.push_back(P(Shape::Cylinder, {0.5f, 0.62f, 0.18f}, {0.12f, 0.56f, 0.12f}, kWood, {30, 0, 0}));
    f.headTop = {0, 1.08f, 0.02f};
    f.headWidth = 0.34f;
    return f;
}

Figure Monster(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    p.push_back(Ball({0, 0.46f, 0}, {0.8f, 0.78f, 0.72f}, b));
    for (float s : {-1.0f, 1.0f}) {
        p.push_back(P(Shape::Cone, {s * 0.24f, 0.88f, 0}, {0.12f, 0.3f, 0.12f}, kWhite, {0, 0, -s * 25}));
        p.push_back(P(Shape::Cylinder, {s * 0.18f, 0.08f, 0}, {0.18f, 0.16f, 0.18f}, Dark(b)));
        p.push_back(Ball({s * 0.42f, 0.42f, 0.05f}, {0.16f, 0.34f, 0.16f}, Dark(b)));
    }
    p.push_back(Ball({0, 0.6f, 0.3f}, {0.3f, 0.3f, 0.16f}, kWhite));
    // A single eye, so only this ball carries the side's colour.
    p.push_back(Ball({0, 0.6f, 0.37f}, {0.14f, 0.14f, 0.06f}, eye));
    p.push_back(P(Shape::Box, {0, 0.34f, 0.34f}, {0.34f, 0.08f, 0.06f}, kInk));
    // Turned by 180 degrees, the cones hang point down from the mouth.
    for (float x : {-0.1f, 0.1f})
        p.push_back(P(Shape::Cone, {x, 0.36f, 0.37f}, {0.06f, 0.08f, 0.04f}, kWhite, {180, 0, 0}));
    f.headTop = {0, 0.86f, 0};
    f.headWidth = 0.6f;
    return f;
}

// The eye colour is left unnamed because the visor is one fixed colour for both sides. The
// parameter must stay, as every maker has to fit the Maker signature.
Figure Robot(Color b, Color) {
    Figure f;
    auto& p = f.parts;
    for (float s : {-1.0f, 1.0f}) {
        p.push_back(P(Shape::Box, {s * 0.12f, 0.15f, 0}, {0.14f, 0.3f, 0.16f}, Dark(b)));
        p.push_back(P(Shape::Box, {s * 0.33f, 0.46f, 0}, {0.1f, 0.34f, 0.12f}, Dark(b)));
    }
    p.push_back(P(Shape::Box, {0, 0.48f, 0}, {0.5f, 0.38f, 0.34f}, b));
    p.push_back(P(Shape::Box, {0, 0.5f, 0.17f}, {0.2f, 0.12f, 0.02f}, kGold));
    p.push_back(P(Shape::Box, {0, 0.84f, 0}, {0.38f, 0.3f, 0.32f}, Light(b)));
    p.push_back(P(Shape::Box, {0, 0.86f, 0.16f}, {0.28f, 0.08f, 0.02f}, Color::Rgb(0x39D5FF)));
    p.push_back(P(Shape::Cylinder, {0, 1.06f, 0}, {0.03f, 0.14f, 0.03f}, kSteel));
    p.push_back(Ball({0, 1.14f, 0}, {0.08f, 0.08f, 0.08f}, kGlow));
    f.headTop = {0, 0.99f, 0};
    f.headWidth = 0.38f;
    return f;
}

Figure Wizard(Color b, Color eye) {
    Figure f;
    auto& p = f.parts;
    const Color skin = Color::Rgb(0xE9C4A0);
    // Skin is fixed, and the kind's colour goes to the robe. The brim and the hat use a darker
    // shade of it, so a skin's tint reaches the robe but not them.
    p.push_back(P(Shape::Cone, {0, 0.36f, 0}, {0.64f, 0.72f, 0.64f}, b));
    p.push_back(Ball({0, 0.76f, 0.02f}, {0.34f, 0.34f, 0.34f}, skin));
    Eyes(p, {0, 0.76f, 0.02f}, 0.17f, 0.42f, eye, 0.3f);
    p.push_back(P(Shape::Cone, {0, 0.6f, 0.14f}, {0.22f, 0.3f, 0.1f}, kWhite, {180, 0, 0}));
    p.push_back(P(Shape::Cylinder, {0, 0.92f, 0.02f}, {0.5f, 0.03f, 0.5f}, Dark(b)));
    p.push_back(P(Shape::Cone, {0, 1.12f, 0}, {0.32f, 0.4f, 0.32f}, Dark(b), {-12, 0, 0}));
    p.push_back(P(Shape::Cylinder, {0.34f, 0.5f, 0.12f}, {0.05f, 0.9f, 0.05f}, kWood));
    p.push_back(Ball({0.34f, 0.98f, 0.12f}, {0.12f, 0.12f, 0.12f}, Color::Rgb(0x9C6BFF)));
    // The level of the brim, not the tip of the built-in hat, so a hat from a skin goes over that
    // one.
    f.headTop = {0, 0.93f, 0.02f};
    f.headWidth = 0.34f;
    return f;
}

using Maker = Figure (*)(Color body, Color eye);

// Maps an icon name to its maker. A new figure needs its entry here, or its kind is drawn as a
// Chick.
const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers = {
        {"chick", Chick}, {"cat", Kitten},   {"dog", Pup},     {"fox", Fox},       {"owl", Owl},
        {"wolf", Wolf},   {"unicorn", Unicorn}, {"dragon", Dragon}, {"ghost", Ghost}, {"goblin", Goblin},
        {"skull", Skull}, {"ogre", Ogre},    {"monster", Monster}, {"robot", Robot}, {"wizard", Wizard},
    };
    return makers;
}

bool HasFigure(const std::string& name) { return Makers().contains(name); }

// Depends on the icon, the colour and the side alone, so calling it again with the same stats
// gives the same parts and attachment points. DressCreatureModel relies on that.
Figure FigureOf(const CreatureStats& s) {
    const auto& makers = Makers();
    // Enemies look back with glowing eyes; the player's creatures with dark ones.
    const Color eye = s.side == Alliance::Enemy ? kGlow : kInk;
    auto it = makers.find(s.icon);
    if (it != makers.end()) return it->second(s.color, eye);
    // A kind without a figure of its own: a ball with eyes, as tall as the kind.
    return Chick(s.color, eye);
}

// Makes one object with one renderer per part. `index` only goes into the name, so it starts again
// under each parent.
hf::ShapeRenderer* AddPart(hf::GameObject& parent, const ModelPart& part, int index) {
    hf::GameObject* go = hf::GameObject::Create("Part" + std::to_string(index), &parent);
    go->transform().SetLocalPosition(part.at);
    go->transform().SetLocalEulerAngles(part.euler);
    auto* look = go->AddComponent<hf::ShapeRenderer>();
    look->shape = part.shape;
    look->color = part.color;
    // A sphere is sized by its transform, which lets unequal axes make an ellipsoid; the other
    // shapes take their size in the renderer and keep a scale of one.
    if (part.shape == Shape::Sphere) {
        go->transform().SetLocalScale(part.size);
        look->size = {1, 1, 1};
    } else {
        look->size = part.size;
    }
    // One blob shadow per figure: the body's.
    look->castShadow = false;
    return look;
}

// The height serves as the scale unchanged, because the makers model figures roughly one unit
// tall. A height of 2 doubles every part and offset.
float FigureScale(const CreatureStats& s) { return s.height; }

}  // namespace

// Adds a "Figure" child to `parent` and returns the renderer of its first part. The result is null
// only if a maker returned no parts. A null `skin` leaves the creature undressed.
hf::ShapeRenderer* BuildCreatureModel(hf::GameObject& parent, const CreatureStats& stats, const SkinLook* skin) {
    const Figure f = FigureOf(stats);
    hf::GameObject* figure = hf::GameObject::Create("Figure", &parent);
    const float k = FigureScale(stats);
    // The scale sits on this node, so skin pieces placed under it later grow with the creature.
    figure->transform().SetLocalScale({k, k, k});
    hf::ShapeRenderer* body = nullptr;
    for (size_t i = 0; i < f.parts.size(); ++i) {
        hf::ShapeRenderer* look = AddPart(*figure, f.parts[i], int(i));
        if (i == 0) {
            body = look;
            body->castShadow = true;
        }
    }
    // Runs after the loop because the tint searches for renderers that already exist.
    if (skin) DressCreatureModel(*figure, stats, *skin);
    return body;
}

// `figure` must be the scaled "Figure" node itself, built from the same stats, since all offsets
// are in its units. It is expected to be undressed: an earlier "Skin" child would stay beside the
// new one, and parts already tinted no longer match stats.color.
void DressCreatureModel(hf::GameObject& figure, const CreatureStats& stats, const SkinLook& skin) {
    const Figure f = FigureOf(stats);
    // Still empty while the tint loop below runs, so a skin piece that happens to share the body's
    // colour is not tinted. Parts in a lighter or darker shade of the body colour do not match
    // either and keep their look.
    hf::GameObject* worn = hf::GameObject::Create("Skin", &figure);
    // The cast of colour falls on the parts that carry the body's own colour.
    if (skin.tintAmount > 0)
        for (hf::ShapeRenderer* look : figure.GetComponentsInChildren<hf::ShapeRenderer>(true))
            if (look->color == stats.color) look->color = hf::Lerp(stats.color, skin.tint, skin.tintAmount);
    int index = 0;
    for (const ModelPart& part : skin.head) {
        ModelPart p = part;
        // Offset and size are both in head widths. On the Chick, with its top at 1.03 and a width
        // of 0.42, the Knight's plume at 0.7 goes to y = 1.324 and its 0.25 width becomes 0.105.
        p.at = f.headTop + part.at * f.headWidth;
        p.size = part.size * f.headWidth;
        AddPart(*worn, p, index++);
    }
    for (const ModelPart& part : skin.back) {
        ModelPart p = part;
        // Back pieces are only moved to the attachment point; their offsets and sizes are in
        // figure units and ignore the head's width.
        p.at = f.backAt + part.at;
        AddPart(*worn, p, index++);
    }
}

namespace {

// A vector of pairs rather than a map, so the skins keep the order written here, and SkinKeys
// passes that order on.
const std::vector<std::pair<std::string, SkinLook>>& Skins() {
    static const std::vector<std::pair<std::string, SkinLook>> skins = [] {
        const Color red = Color::Rgb(0xD9343A), wizardBlue = Color::Rgb(0x3340A8);
        std::vector<std::pair<std::string, SkinLook>> s;
        // A known key with a default look: looking it up gives a valid pointer, not the null of an
        // unknown key.
        s.push_back({"Keeper", {}});
        // Each entry lists the tint, its strength, the head pieces and the back pieces. Here 0.25
        // moves the body colour a quarter of the way to steel.
        s.push_back({"Knight",
                     {kSteel, 0.25f,
                      {P(Shape::Cylinder, {0, 0.12f, 0}, {1.1f, 0.3f, 1.1f}, kSteel),
                       Ball({0, 0.26f, 0}, {1.1f, 0.6f, 1.1f}, kSteel),
                       P(Shape::Box, {0, 0.1f, 0.5f}, {0.8f, 0.12f, 0.1f}, kInk),
                       P(Shape::Cone, {0, 0.7f, -0.1f}, {0.25f, 0.6f, 0.25f}, red, {-25, 0, 0})},
                      {P(Shape::Box, {0, -0.05f, -0.05f}, {0.5f, 0.55f, 0.04f}, red, {-12, 0, 0})}}});
        // The brim is 1.5 head widths across: 0.825 on the Owl, whose head counts as 0.55, and
        // 0.48 on the Unicorn at 0.32.
        s.push_back({"Wizard",
                     {Color::Rgb(0x4F5BD5), 0.3f,
                      {P(Shape::Cylinder, {0, 0.03f, 0}, {1.5f, 0.06f, 1.5f}, wizardBlue),
                       P(Shape::Cone, {0, 0.75f, -0.05f}, {0.95f, 1.5f, 0.95f}, wizardBlue, {-10, 0, 0}),
                       P(Shape::Cylinder, {0, 0.14f, 0}, {1.0f, 0.14f, 1.0f}, kGold)},
                      {P(Shape::Box, {0, -0.08f, -0.05f}, {0.55f, 0.6f, 0.04f}, Color::Rgb(0x6A3FB5), {-10, 0, 0})}}});
        // The box is centred on the top of the head and 0.9 head widths high, so it reaches 0.45
        // below that point and encloses the upper head.
        s.push_back({"Robot",
                     {kSteel, 0.55f,
                      {P(Shape::Box, {0, 0.0f, 0.02f}, {1.15f, 0.9f, 1.15f}, kSteel),
                       P(Shape::Box, {0, -0.05f, 0.6f}, {0.9f, 0.22f, 0.06f}, Color::Rgb(0x39D5FF)),
                       P(Shape::Cylinder, {0, 0.6f, 0}, {0.08f, 0.4f, 0.08f}, kSteel),
                       Ball({0, 0.85f, 0}, {0.2f, 0.2f, 0.2f}, kGlow)},
                      {P(Shape::Box, {0, 0, -0.05f}, {0.32f, 0.3f, 0.12f}, Color::Rgb(0x5C6773))}}});
        // The ball is centred 0.28 head widths below the top and is wider than the head, so it
        // covers it like a sheet. The two dark balls at z = 0.55 then serve as eyes.
        s.push_back({"Ghost",
                     {kWhite, 0.65f,
                      {Ball({0, -0.28f, -0.02f}, {1.25f, 1.15f, 1.2f}, kWhite),
                       Ball({-0.2f, -0.3f, 0.55f}, {0.2f, 0.26f, 0.08f}, kInk),
                       Ball({0.2f, -0.3f, 0.55f}, {0.2f, 0.26f, 0.08f}, kInk)},
                      {P(Shape::Cone, {0, -0.15f, -0.05f}, {0.6f, 0.7f, 0.3f}, kWhite, {180, 0, 0})}}});
        // The horns turn in opposite directions, 35 and -35 degrees, so both lean outwards.
        s.push_back({"Ogre",
                     {Color::Rgb(0x6E9E4A), 0.6f,
                      {P(Shape::Cone, {-0.42f, 0.14f, 0}, {0.24f, 0.5f, 0.24f}, kWhite, {0, 0, 35}),
                       P(Shape::Cone, {0.42f, 0.14f, 0}, {0.24f, 0.5f, 0.24f}, kWhite, {0, 0, -35})},
                      {P(Shape::Cylinder, {0.05f, 0.05f, -0.05f}, {0.14f, 0.7f, 0.14f}, kWood, {0, 0, 30}),
                       Ball({0.22f, 0.33f, -0.05f}, {0.24f, 0.24f, 0.24f}, kWood)}}});
        return s;
    }();
    return skins;
}

}  // namespace

// Compares the key exactly and gives null when nothing matches. The pointer leads into the static
// table, so callers may keep it but do not own it.
const SkinLook* SkinLookFor(const std::string& key) {
    for (const auto& [k, look] : Skins())
        if (k == key) return &look;
    return nullptr;
}

// Copied once from the skin table, so a skin added there appears here in the same place.
const std::vector<std::string>& SkinKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto& s : Skins()) k.push_back(s.first);
        return k;
    }();
    return keys;
}

// Draws a pet with the creature builder by filling in only the stats that the builder reads: icon,
// colour, height and side.
bool BuildPetModel(hf::GameObject& parent, const std::string& figureName, hf::Color color) {
    CreatureStats kind;
    kind.icon = figureName;
    kind.color = color;
    kind.height = kPetHeight;
    // Gives the pet the dark eyes of the player's creatures.
    kind.side = Alliance::Player;
    // Checked before anything is created, because FigureOf would quietly draw a Chick for an
    // unknown name. On false, `parent` is left as it was.
    if (!HasFigure(figureName)) return false;
    BuildCreatureModel(parent, kind);
    return true;
}

}  // namespace content
