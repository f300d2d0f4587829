#include "bake/bakers.h"

#include "bake/model/model_baker.h"
#include "bake/pictures/svg_baker.h"
#include "bake/sets/catalogue_baker.h"
#include "bake/sound/sound_baker.h"
#include "bake/texts/text_baker.h"
#include "code_hashes.h"

namespace eggshelf {

// Each folder of tools/bake has its hash in `code_hash`, written by code_hashes.cmake.
std::vector<Baker> AllBakers() {
  return {
      {".model", BakeModels, code_hash::model},
      {".svg", BakeSvg, code_hash::pictures},
      {".sound", BakeSounds, code_hash::sound},
      {".json", BakeJson, code_hash::texts},
      {".txt", BakeText, code_hash::texts},
      {".catalogue", BakeCatalogue, std::string(code_hash::sets) + code_hash::model},
  };
}

}  // namespace eggshelf
