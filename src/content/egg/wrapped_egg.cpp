/*
 * Maps a set's foil variant to its wrapper through one table. The same row decides what is shown,
 * which bundles are listed and which materials the foil step gets, so these stay in step when a
 * variant is added or changed. All three functions go through `WrapperOf` and therefore throw for
 * a variant without a row.
 */
#include "content/egg/wrapped_egg.h"

#include "content/catalogue/catalogue_parts.h"
#include "content/egg/coats.h"
#include "content/phases/foil/packet.h"
#include "engine/core/error.h"

namespace eggshelf {
namespace {

struct Wrapper {
  // Stays empty where `build` is given.
  std::string model;
  /// For the heap; when empty, the model's own light meshes serve.
  std::string lightModel;
  /// The set's foil materials, in the order in which the variant paints with them.
  std::vector<std::string> coats;
  /// In place of the models, for a shape that is made in code.
  Node* (*build)(Node* parent, const SetLook& set, bool isLight) = nullptr;
};

/// By the name of the foil variant.
const Wrapper& WrapperOf(const SetLook& set) {
  // Built on the first call and kept until the program ends, so references to its rows stay valid.
  // "Skull" names no light model and no coats: its heap look falls back on `model`, and its list
  // of foil materials is empty.
  static const std::map<std::string, Wrapper> kWrappers = {
      {"Skull", {"props/skull", "", {}}},
      {"Standart", {"props/foil#whole", "props/foil#light", {"foil"}}},
      {"Halloween",
       {"props/pumpkin#pumpkin",
        "props/pumpkin#pumpkin_light",
        {"paint", "plain", "plain", "plain"}}},
      {"Physalis", {"props/garden#planter", "props/garden#planter_light", {"print", "paint"}}},
      {"Prize",
       {"props/dessert#cupcake", "props/dessert#cupcake_light", {"print", "paint", "plain"}}},
      {"Christmass",
       {"props/shells#bauble", "props/shells#bauble_light", {"paint", "print", "paint"}}},
      {"Fresca", {"props/shells#urn", "props/shells#urn_light", {"print", "paint"}}},
      {"Loza", {"props/shells#vines", "props/shells#vines_light", {"paint", "paint"}}},
      {"LozaNest", {"props/shells#twigs", "props/shells#twigs_light", {"paint", "paint"}}},
      {"Voxels", {"props/shells#pixels", "props/shells#pixels_light", {"paint"}}},
      {"Robo", {"props/tap_balls#robot", "props/tap_balls#robot_light", {"paint"}}},
      {"RoboAnimation",
       {"props/tap_balls#crab_ball", "props/tap_balls#crab_ball_light",
        std::vector<std::string>(6, "paint")}},
      {"Dragon", {"props/scales#egg", "props/scales#egg_light", {"paint"}}},
      {"Packet", {"", "", {"foil", "foil"}, AddClosedPacket}},
      {"Pokeball",
       {"props/holders#orb", "props/holders#orb_light", {"print", "paint", "paint", "paint"}}},
      {"Roblox", {"props/holders#stack", "props/holders#stack_light", {"paint", "paint", "paint"}}},
  };
  // Checked first so that the error names the variant, which the exception from `at` would not.
  if (!kWrappers.contains(set.foil)) throw Error("the foil variant {} has no wrapper", set.foil);
  return kWrappers.at(set.foil);
}

}  // namespace

Node* AddWrappedEgg(Node* parent, const SetLook& set, WrapperDetail detail) {
  const Wrapper& wrapper = WrapperOf(set);
  const bool isLight = detail == WrapperDetail::Light;
  if (wrapper.build) return wrapper.build(parent, set, isLight);
  const bool hasOwnModel = isLight && !wrapper.lightModel.empty();
  // `isLight` is passed on even with a light model of its own, because it also selects the foil
  // without a back. In the light look, "Standart" shows "props/foil#light" and "Skull" shows
  // "props/skull" with its light meshes.
  return AddStillModel(parent, hasOwnModel ? wrapper.lightModel : wrapper.model, set, isLight);
}

std::vector<std::string> WrappedEggBundles(const SetLook& set) {
  const std::string& model = WrapperOf(set).model;
  std::vector<std::string> bundles = CoatBundles(set);
  // Cuts "props/foil#whole" to "props/foil"; a key without # stays whole. The light model is not
  // listed, so it has to share the bundle of the full one, as it does in every row above.
  if (!model.empty()) bundles.push_back(model.substr(0, model.find('#')));
  return bundles;
}

std::vector<MaterialPtr> FoilMaterials(const SetLook& set) {
  std::vector<MaterialPtr> materials;
  // Order and repeats are kept: "Packet" gives the same foil material twice.
  for (const std::string& coat : WrapperOf(set).coats) materials.push_back(Coat(set, coat));
  return materials;
}

}  // namespace eggshelf
