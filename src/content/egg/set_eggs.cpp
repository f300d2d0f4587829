/*
 * Chooses the chocolate for a set and builds it when its template is used. The moulded egg,
 * crystal, cobweb and snowman share `AddShell` and differ in model, material, sound and the number
 * of parts that fall together at the end; the voxel egg is put together separately. Wherever a
 * builder changes a material's colours it does so on a clone, because the source is shared with
 * other models.
 */
#include "content/egg/set_eggs.h"

#include "content/catalogue/set_look.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/stage/stage.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/node.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/voxel_egg.h"

namespace eggshelf {
namespace {

/// The shells are modelled in key colours: red outside, green where broken, blue inside.
MaterialPtr Flavoured(const MaterialPtr& plain, Color chocolate) {
  // Scales the colour until its strongest channel is 1, so at least one channel must be above
  // zero. Chocolate (0.4, 0.2, 0.1) gives (1, 0.5, 0.25); the broken side below becomes (0.76,
  // 0.47, 0.325) and the inside (0.46, 0.23, 0.115).
  const Color bright{Vec3(chocolate) / std::max({chocolate.r, chocolate.g, chocolate.b}), 1};
  const MaterialPtr material = plain->Clone();
  material->SetFloat("_UsePalette", 1);
  material->SetColor("_PaletteMain", chocolate);
  material->SetColor("_PaletteSecond", Lerp(chocolate, Lerp(bright, kWhite, 0.3f), 0.6f));
  material->SetColor("_PaletteAccent", Lerp(chocolate, bright, 0.1f));
  return material;
}

// Gives back the egg, so that a builder can replace the chocolate sound set here.
ChocolateEgg* AddShell(Node* root, const std::string& modelKey, MaterialPtr material,
                       int minimumCount) {
  ChocolateEgg* egg = AddCrumblingEgg(root, EggPartSound::Chocolate, minimumCount);
  AddShellParts(*egg, modelKey, {.material = std::move(material)});
  return egg;
}

void BuildMoulded(Node* root, const SetLook& set) {
  AddShell(root, kChocolateCells, ChocolateMaterial(set.chocolate), 14);
}

void BuildCrystal(Node* root, const SetLook& set) {
  // Nothing is written into this coat, so the shared one serves without a clone.
  AddShell(root, "props/fillings#crystal", Coat(set, "paint"), 12)->hitSoundType =
      EggPartSound::Crystal;
}

void BuildCobweb(Node* root, const SetLook& set) {
  const MaterialPtr iced = Flavoured(SharedMaterial("Dissolve", "art/cobweb"), set.chocolate);
  iced->SetColor("_EdgeColour1", kWhite);
  iced->SetColor("_EdgeColour2", set.palette.accent);
  AddShell(root, "props/eggs#cobweb", iced, 9)->hitSoundType = EggPartSound::None;
}

/// Each trimming is fixed to the nearest part, and flies off with it.
void BuildSnowman(Node* root, const SetLook& set) {
  const MaterialPtr icing = Flavoured(SharedMaterial(), set.chocolate);
  // Replaces two of the colours derived by `Flavoured`: under the icing, the broken side and the
  // inside are milk chocolate whatever the set's colour.
  icing->SetColor("_PaletteSecond", Lerp(kMilkChocolate, kWhite, 0.2f));
  icing->SetColor("_PaletteAccent", kMilkChocolate);
  AddShell(root, "props/eggs#snowman", icing, 12)->hitSoundType = EggPartSound::AltChocolate;
  // Copied before the trimmings' root joins these children, or that root would itself count as a
  // part.
  const std::vector<Node*> parts = root->children();
  // Also a copy, since the loop takes each trimming away from the list it came from.
  const std::vector<Node*> trimmings =
      AddCoatedModel(root, "props/eggs#snowman_trimmings", set)->children();
  for (Node* trimming : trimmings) {
    Node* nearest = std::ranges::min(parts, {}, [&](const Node* part) {
      return glm::distance(part->localPosition(), trimming->localPosition());
    });
    // The kept numbers still count from the shell's middle, so the part's own position is taken
    // off next: a trimming at height 0.9 on a part at 0.7 ends up at 0.2. This holds while the
    // parts are neither turned nor scaled.
    trimming->SetParent(nearest, Keep::LocalPose);
    trimming->SetLocalPosition(trimming->localPosition() - nearest->localPosition());
  }
}

void BuildVoxels(Node* root, const SetLook& set) {
  auto* egg = root->Add<VoxelEgg>();
  egg->hitSoundType = EggPartSound::Voxel;
  egg->destroyableCount = 3;
  egg->maxDestroyedParts = 70;
  // Cloned because the ink becomes chocolate here, while the set's other painted models keep
  // theirs.
  const MaterialPtr material = Coat(set, "paint")->Clone();
  material->SetColor("_PaletteInk", set.chocolate);
  AddShellParts(*egg, "props/eggs#cubes", {.material = material});
  // A real shadow would draw every cube twice.
  for (Renderer* cube : root->GetAllInChildren<Renderer>()) cube->castShadows = false;
  auto* shadow = root->AddChild("Shadow", kDown * stage::kEggCenter.y)->Add<BlobShadow>();
  shadow->color.a = 0.3f;
  egg->OnAllPartKilled.Subscribe(shadow, [shadow] { shadow->SetEnabled(false); });
}

}  // namespace

MaterialPtr ChocolateMaterial(Color chocolate) {
  return Flavoured(SharedMaterial("Toon", {}, "art/chocolate_mould"), chocolate);
}

Template ChocolateEggTemplate(const SetLook& set) {
  // The crash variant is asked first: a "SkullWeb" set gets the cobweb even if its foil is
  // "Fresca". Names not listed here get the moulded egg.
  const auto build = set.crash == "Snowman"    ? BuildSnowman
                     : set.crash == "SkullWeb" ? BuildCobweb
                     : set.foil == "Fresca"    ? BuildCrystal
                                               : BuildMoulded;
  return {"ChocolateEgg", [build, set](Node* root) { build(root, set); }};
}

Template VoxelEggTemplate(const SetLook& set) {
  return {"VoxelEgg", [set](Node* root) { BuildVoxels(root, set); }};
}

}  // namespace eggshelf
