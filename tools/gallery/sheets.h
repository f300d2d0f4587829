// The sheets that the gallery draws; each has its file in sheets/.
#pragma once

#include <string>

namespace eggshelf {

struct Gallery;

void DrawInterface(Gallery& gallery);
void DrawRewards(Gallery& gallery);
void DrawProps(Gallery& gallery);
void DrawRooms(Gallery& gallery);
void DrawOverlays(Gallery& gallery);
void DrawToys(Gallery& gallery);
void DrawStickers(Gallery& gallery);
void DrawStickeredToys(Gallery& gallery);
void DrawDioramas(Gallery& gallery);
void DrawChoice(Gallery& gallery);
void DrawEffects(Gallery& gallery);
void DrawCrash(Gallery& gallery);
void DrawShooters(Gallery& gallery);
void DrawVoxelHammer(Gallery& gallery);
void DrawEggs(Gallery& gallery);
void DrawArenas(Gallery& gallery);
void DrawStreams(Gallery& gallery);

struct SheetMaker {
  const char* name;
  void (*draw)(Gallery&);
};

/// Each is drawn in a world of its own.
inline constexpr SheetMaker kSheets[] = {
    {"toys", DrawToys},
    {"dioramas", DrawDioramas},
    {"choice", DrawChoice},
    {"interface", DrawInterface},
    {"rewards", DrawRewards},
    {"props", DrawProps},
    {"rooms", DrawRooms},
    {"arenas", DrawArenas},
    {"overlays", DrawOverlays},
    {"effects", DrawEffects},
    {"crash", DrawCrash},
    {"shooters", DrawShooters},
    {"voxel_hammer", DrawVoxelHammer},
    {"eggs", DrawEggs},
    {"streams", DrawStreams},
    {"stickers", DrawStickers},
    {"stickered_toys", DrawStickeredToys},
};

/// One model from several sides or, for the key of a bundle, all its models from two.
void DrawModel(Gallery& gallery, const std::string& key);
/// One picture, all those of a bundle, or all those below a folder.
void DrawPictures(Gallery& gallery, const std::string& key);

}  // namespace eggshelf
