// The stickers that the save holds for a toy, and putting them on it again.
#pragma once

#include <functional>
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

/// In the order in which they were stuck on. The toy on the shelf wears those without
/// `isDuplicate`, wherever it is shown; the others are on a second copy that the player has yet to
/// choose between.
SavedStickers SavedStickersOf(std::string_view toyName, int shelfId, bool isDuplicate = false);
/// Forgets the records for which `isDropped` holds, and the files of their meshes. Gives how many
/// there were.
size_t DropSavedStickers(const std::function<bool(const saved::SavedSticker&)>& isDropped);
/// Forgets what an unfinished level left on this toy: everything if the player does not own it,
/// else what is on its second copy.
void DropLeftoverStickers(std::string_view toyName, int shelfId);
/// At the start: forgets the stickers of a second copy that a kill left unchosen and those whose
/// mesh files are gone.
void DropStrayStickers();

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
