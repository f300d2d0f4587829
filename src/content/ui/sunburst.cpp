/*
 * Covers `parent` with one image whose material draws the glow and rays.
 */
#include "content/ui/sunburst.h"

#include "content/ui/kit.h"
#include "engine/render/material.h"
#include "game/screens/controls/curtain.h"

namespace eggshelf::ui {

void AddSunburst(Node* parent, const Sunburst& look) {
  const MaterialPtr material = Material::Create("Sunburst");
  material->SetColor("_GlowColor", look.glow);
  // Middle and radius travel packed in one vector; the rays use the last place for their alpha.
  material->SetVector("_Glow", {look.glowMiddle, look.glowRadius, 0});
  material->SetVector("_Rays", {look.raysMiddle, look.raysRadius, look.raysAlpha});
  Image* cover = AddDim(parent, look.rim);
  cover->material = material;
  cover->node()->Add<Curtain>();
}

}  // namespace eggshelf::ui
