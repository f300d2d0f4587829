/*
 * Builds the node trees behind two sticker templates: one holds a flat quad and a mesh decal side
 * by side under a shared scaling node, the other a lone renderer on its scaling node.
 */
#include "content/stickers/sticker_templates.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/quad.h"
#include "engine/scene/node.h"
#include "game/stickers/baked_sticker.h"
#include "game/stickers/mesh_decal.h"
#include "game/stickers/sticker.h"

namespace eggshelf {
namespace {

void BuildSticker(Node* root) {
  Sticker* sticker = root->Add<Sticker>();
  sticker->scaleablePoint = root->AddChild("Scaleable");

  const MaterialPtr flat = Material::Create("FlatSticker");
  flat->SetDepthTest(false);  // It would sink into whatever stands out of the toy.
  sticker->stickerMeshRenderer =
      AddMesh(sticker->scaleablePoint->AddChild("Flat"), UnitQuad(), flat);
  sticker->stickerMeshRenderer->castShadows = false;

  // It starts switched off, so a new sticker shows the flat quad alone until this node is made
  // active.
  Node* decal = sticker->scaleablePoint->AddChild("Decal");
  decal->SetLocalScale(0.5f);  // Its box is then as wide as the quad.
  decal->SetActive(false);
  sticker->decalMesh = decal->Add<MeshDecal>();
  sticker->decalMesh->SetMaterial(Material::Create("Sticker"));
  sticker->decalMesh->meshRenderer()->castShadows = false;
}

void BuildBakedSticker(Node* root) {
  BakedSticker* sticker = root->Add<BakedSticker>();
  sticker->scalablePoint = root->AddChild("Scalable");
  // The renderer has its material from the start but a null mesh, so it has no shape until one is
  // assigned.
  sticker->meshRenderer = AddMesh(sticker->scalablePoint, nullptr, Material::Create("Sticker"));
  sticker->meshRenderer->castShadows = false;
}

}  // namespace

Template StickerTemplate() { return {"Sticker", BuildSticker}; }

Template BakedStickerTemplate() { return {"BakedSticker", BuildBakedSticker}; }

}  // namespace eggshelf
