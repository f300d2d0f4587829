#pragma once

#include "content/stage/stage.h"
#include "engine/render/material.h"
#include "engine/scene/layer.h"
#include "engine/scene/template.h"

namespace eggshelf {

class MeshRenderer;
class ParticleSystem;

/// Team building in front of the shelves, and the fights at `stage::kArenaOrigin`.
void AddFights(Node* parent);

// Its pieces.
/// What the finger's ray meets in a fight.
inline constexpr Layer kFightLayer = FreeLayer(12);
inline constexpr Color kOwnColor = Rgb(0x35a4ff);
inline constexpr Color kRivalColor = Rgb(0xff5a78);
/// Where a toy's feet are on its stand.
inline constexpr Vec3 kStandTop{0, 0.37f, 0};

void BuildTeamBuilding(Node* root);

enum class Side { Own, Rival };
Template FightTeamTemplate(Side side);

/// Gives the ring, which takes the team's colour.
MeshRenderer* AddBumperStand(Node* parent, Color color);
/// Waves that spread over the ground around a stand, for as long as it plays.
Template RipplesEffect(Color color);

}  // namespace eggshelf
