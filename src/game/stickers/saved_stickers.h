// The stickers that the save holds for a toy, and putting them on it again.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"
#include "game/save/saved_records.h"

namespace eggshelf {

class BakedSticker;
class Node;
struct Template;

using SavedStickers = std::vector<saved::SavedSticker>;

/// In the order in which they were stuck on, those of a second copy of the toy included.
SavedStickers SavedStickersOf(std::string_view toyName, int shelfId);
/// Forgets what an unfinished level left on this toy: everything if the player does not own it,
/// else what is on its second copy.
void DropLeftoverStickers(std::string_view toyName, int shelfId);

/// Ends when the pictures that the records name are loaded; at once, if they are already.
Sequence LoadStickerPictures(SavedStickers records);
/// Shows the record once its pictures are loaded. If one is lost, the sticker is removed.
Sequence LoadStickerAsync(Ref<BakedSticker> sticker, int id, saved::SavedSticker savedSticker);

/// One copy of the template, which carries a `BakedSticker`, for each record; each fills itself in
/// by `LoadStickerAsync`. `body` has the space of the toy's model.
std::vector<Ref<Node>> RecreateStickers(Node* body, const Template& stickerTemplate,
                                        const SavedStickers& records);
/// The same for a toy in a crowd: one new child, which is one draw of a few dozen triangles a
/// sticker, and does not glitter. Null when there is nothing to show.
Node* RecreateLightStickers(Node* body, const SavedStickers& records);

}  // namespace eggshelf
