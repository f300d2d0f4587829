#include "content/catalogue/catalogue_parts.h"

namespace eggshelf {

AssetRef<Template> RoomTemplate(const WallLook& wall) {
  return Template{"Room_" + wall.name, [](Node*) {}};
}

AssetRef<Sprite> WallUnlockPicture(const WallLook& wall) { return "art/walls#" + wall.name; }

}  // namespace eggshelf
