/*
 * Builds a wall's room from three models of one bundle: the room, its sign and its items. The sign
 * and the title's labels are separate children of the root, and `SetRoom` holds pointers to both
 * so that it can reach them later. The wall's name leads to the model keys and to the keeper's
 * text key.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/models/model_nodes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/shelves/room_item.h"
#include "game/shelves/set_room.h"
#include "game/shelves/shelf_keeper_title.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {
namespace {

constexpr Vec3 kSignSpot{0, 15.33f, 0};
// The shelves are viewed from negative z, so this puts the text in front of the sign's origin.
constexpr float kSignFace = -0.35f;

/// The sweep and the dissolve write to materials, so a room shares none with anything else.
Node* AddWithOwnMaterials(Node* parent, const std::string& key, std::string_view shader) {
  Node* model = AddModel(parent, key, {.castsShadows = false});
  for (MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>()) {
    renderer->material()->SetShader(shader);
  }
  return model;
}

Text* AddSignLabel(Node* title, float height, float fontSize, const std::string& key) {
  // The text starts empty, and the `LocalizationText` added below carries the key for it. The box
  // follows the font: size 0.8 gives a height of 1.04.
  Text* label = Text::AddToWorld(title, "", fontSize, {4.7f, 1.3f * fontSize});
  label->node()->SetLocalPosition({0, height, kSignFace});
  label->node()->Add<LocalizationText>()->key = key;
  return label;
}

ShelfKeeperTitle* AddTitle(Node* root, const WallLook& wall) {
  Node* node = root->AddChild("Title", kSignSpot);
  ShelfKeeperTitle* title = node->Add<ShelfKeeperTitle>();
  title->nameLabel = AddSignLabel(node, -0.17f, 0.8f, "keeper_" + wall.name);
  // `AddSignLabel` returns the text alone, so its localization component is fetched from the same
  // node.
  title->localizationTitle = title->nameLabel->node()->Get<LocalizationText>();
  title->secondLabel = AddSignLabel(node, 0.43f, 0.33f, "keeper_caption");
  title->secondLabel->color = Rgb(0xffe27a);
  title->closeColor = Rgb(0xc9c2dd);
  return title;
}

void BuildRoom(Node* root, const WallLook& wall, const std::string& bundle) {
  SetRoom* room = root->Add<SetRoom>();
  AddWithOwnMaterials(root, bundle + "#room", "Room");
  Node* sign = AddWithOwnMaterials(root, bundle + "#sign", "Room");
  // The same spot as the title's node. The two are siblings, so moving one does not carry the
  // other along.
  sign->SetLocalPosition(kSignSpot);
  room->titleObjects = {sign};
  room->keeperTitle = AddTitle(root, wall);
  AddWithOwnMaterials(root, bundle + "#items", "Dissolve")->Add<RoomItem>();
  room->edgeColour2 = Rgb(0xffd23d);
}

}  // namespace

AssetRef<Template> RoomTemplate(const WallLook& wall) {
  const std::string bundle = "rooms/" + wall.name;
  // The capture copies the wall and the bundle name, so the template does not depend on the
  // caller's `wall` staying alive.
  return {Template{"Room_" + wall.name, [=](Node* root) { BuildRoom(root, wall, bundle); }},
          {bundle + "#room", "art/rooms"}};
}

AssetRef<Sprite> WallUnlockPicture(const WallLook& wall) { return "art/walls#" + wall.name; }

}  // namespace eggshelf
