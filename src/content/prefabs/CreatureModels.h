#pragma once
// The looks of creatures, pets and skins, built from the renderer's primitive shapes. Each creature
// kind has its own figure (a chick is a round ball with a beak, a wolf stands on four legs, a robot
// is made of boxes), growing with its egg level; skins add clothes and a cast of colour to the
// player's creatures; pets are small companions of their own.
#include <string>
#include <vector>

#include "content/data/CreatureStats.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/ShapeRenderer.h"

namespace content {

/// One primitive of a figure, in the figure's units (about one unit tall, standing on y = 0,
/// facing +z). Spheres take `size` as the scale of their transform, so they can be squashed.
struct ModelPart {
    hf::Shape shape = hf::Shape::Sphere;
    hf::Vec3 at{};
    hf::Vec3 size{1, 1, 1};
    hf::Vec3 euler{};  ///< degrees
    hf::Color color = hf::Color::White();
};

/// What a skin changes on a figure: a cast of colour over its body and parts worn on the head
/// (in units of the head's width, from the top of the head) and on the back.
struct SkinLook {
    hf::Color tint = hf::Color::White();
    float tintAmount = 0;  ///< 0 keeps the body's colour, 1 replaces it
    std::vector<ModelPart> head;
    std::vector<ModelPart> back;
};

/// Builds a creature's figure under `parent`, scaled to the kind's height; returns the body (the
/// shape that flashes on hits and greys out on death). Only shape renderers are created.
hf::ShapeRenderer* BuildCreatureModel(hf::GameObject& parent, const CreatureStats& stats,
                                      const SkinLook* skin = nullptr);
/// Adds a skin's parts (under an object named "Skin") to an undressed figure that
/// BuildCreatureModel made of the kind `stats`, and casts the skin's colour over its body.
void DressCreatureModel(hf::GameObject& figure, const CreatureStats& stats, const SkinLook& skin);

/// The skins' looks, by store item key; unknown keys have none (the plain figure).
const SkinLook* SkinLookFor(const std::string& key);
/// Item keys with a look.
const std::vector<std::string>& SkinKeys();

/// Builds a pet under `parent`: the creature figure `figureName` ("dog", "owl", ...; a store
/// item's sprite) small, in `color`; false, building nothing, when there is no such figure.
bool BuildPetModel(hf::GameObject& parent, const std::string& figureName, hf::Color color);

}  // namespace content
