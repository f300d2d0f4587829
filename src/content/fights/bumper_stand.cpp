/*
 * Builds the stand that fighters are placed on, and a looping ring effect to lay around one.
 */
#include "content/effects/effect_parts.h"
#include "content/fights/fights_scene.h"
#include "content/models/model_nodes.h"
#include "engine/render/mesh_renderer.h"

namespace eggshelf {

MeshRenderer* AddBumperStand(Node* parent, Color color) {
  Node* stand = AddModel(parent, "fights/props#stand", {.castsShadows = false});
  MeshRenderer* ring = stand->Find("ring")->Get<MeshRenderer>();
  // A new material for this ring alone, so recolouring one stand leaves the others as they are.
  ring->SetSharedMaterial(Material::Create("Toon", color));
  return ring;
}

Template RipplesEffect(Color color) {
  return {"Ripples", [color](Node* root) {
            ParticleSystem& rings = effects::AddLayer(root, {effects::Picture::Ring}, color);
            root->SetLocalEuler({90, 0, 0});
            rings.loops = true;
            rings.duration = 0.6f;
            rings.bursts = {{0, 2}};
            rings.space = Space::Local;
            rings.facesCamera = false;
            rings.startSpeed = 0;
            // Twice the duration, so the rings of one loop are still fading when the next come
            // out.
            rings.lifetime = 1.2f;
            rings.startSize = 3.05f;
            // The rings have no speed; this growth alone, from about 2.6 to 3.2 across, makes the
            // wave.
            rings.sizeOverLife = Curve::Linear(0.85f, 1.05f);
            rings.colorOverLife = effects::FadeOut(0.4f);
          }};
}

}  // namespace eggshelf
