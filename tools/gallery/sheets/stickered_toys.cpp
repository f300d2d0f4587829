// The toys of a set in stickers, re-created from the save: close up, turned, and as on the shelves.
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/models/model_nodes.h"
#include "content/stickers/sticker_templates.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/stickers/saved_stickers.h"
#include "game/stickers/sticker.h"
#include "game/stickers/sticker_model.h"

namespace eggshelf {
namespace {

// Where the rays are aimed, as x and y in front of the toy. The stickers of a pack use them in
// order, so a pack may have no more stickers than there are spots.
constexpr Vec2 kSpots[] = {{-0.3f, 1.7f}, {0.35f, 1.6f},  {-0.4f, 1.15f}, {0.42f, 1.1f},
                           {0.f, 0.7f},   {-0.5f, 0.55f}, {0.2f, 0.3f}};
// How far a sticker is turned from the surface towards the viewer: 0 would follow the surface, 1
// would face straight ahead.
constexpr float kFacing = 0.6f;

/// Leaves the stickers of its pack in the save.
void StickAll(const SetLook& set, const ToyLook& look) {
  const AssetRef<Template> source = ToyTemplate(set, look);
  AssetLoadUtility::PreloadAssetAsync(source);
  // A frame of no length after the request, before the preloaded template is fetched. The same is
  // done below once the stickers are requested.
  World::Current().RunFrame(0);
  const Ref<Node> toy = Instantiate(*AssetLoadUtility::GetPreloadedAsset(source));
  StickerModel* model = toy->Get<StickerModel>();
  model->PreloadStickers();
  World::Current().RunFrame(0);
  std::vector<Ref<Node>> parts;
  for (const Ref<MeshCollider>& collider : model->colliders) parts.push_back(collider->node());

  const Vec2* spot = kSpots;
  for (const StickerInfo& info : model->stickerSetData->stickerInfos) {
    // Shot from five units in front, straight into the toy. The spot is used up even on a miss, so
    // the later stickers keep their places.
    const auto hit = physics::Raycast({Vec3(*spot++, -5), kForward});
    if (!hit) continue;
    Sticker* sticker = Instantiate(StickerTemplate(), model->ProjectionBody())->Get<Sticker>();
    sticker->InitializeSticker(0, info, parts);
    sticker->SetAsZeroScale();
    // On a side facing right, the normal (1, 0, 0) blends with (0, 0, -1) to (0.4, 0, -0.6), or
    // about (0.55, 0, -0.83) at length 1. The sticker thus stays visible from the front.
    sticker->UpdateTransform(hit->point, Normalized(Lerp(hit->normal, kBack, kFacing)));
    sticker->SetAsOneScale();
    // Saved last, when position and scale are final.
    sticker->SaveActiveSticker(model, false);
  }
  // The toys are all created at the same place. Left active, this one would catch the rays meant
  // for the next and show up in the pictures.
  toy->SetActive(false);
}

}  // namespace

void DrawStickeredToys(Gallery& gallery) {
  const Catalogue& catalogue = Service<Catalogue>();
  catalogue.AddManagers(CreateNode("Managers"));
  // Comes before StickAll, which reads each model's sticker set.
  ModelSetSystem::Instance().PrepareStickerSet();
  const SetLook& set = catalogue.sets().front().look;
  // Every toy is done before the first picture, because the pictures are built from the save and
  // not from these toys.
  for (const ToyLook& toy : set.toys) StickAll(set, toy);

  // One column for each toy. The rows are full and light, each seen from the front and turned by
  // 40 degrees, which makes four.
  ContactSheet sheet(std::ssize(set.toys));
  for (const bool isLight : {false, true}) {
    for (const float turn : {0.f, 40.f}) {
      for (const ToyLook& toy : set.toys) {
        const auto build = [&](Node* root) {
          AddModel(root, toy.model, {.isLight = isLight});
          // Light models get their stickers by a different route, which takes no sticker template.
          if (isLight) {
            RecreateLightStickers(root, SavedStickersOf(toy.name, 0));
          } else {
            RecreateStickers(root, BakedStickerTemplate(), SavedStickersOf(toy.name, 0));
          }
        };
        sheet.Add(isLight ? "light" : "full", build, {.turn = turn});
      }
    }
  }
  sheet.Save(gallery, "stickered_toys");
}

}  // namespace eggshelf
