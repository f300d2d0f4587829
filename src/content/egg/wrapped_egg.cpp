#include "content/egg/wrapped_egg.h"

#include "content/catalogue/catalogue_parts.h"
#include "content/egg/coats.h"

namespace eggshelf {
namespace {

struct Wrapper {
  std::string model;
  /// For the heap; when empty, the model's own light meshes serve.
  std::string lightModel;
  /// The set's foil materials, in the order in which the variant paints with them.
  std::vector<std::string> coats;
};

/// By the name of the foil variant.
const Wrapper& WrapperOf(const SetLook& set) {
  static const std::map<std::string, Wrapper> kWrappers = {
      {"Standart", {"props/foil#whole", "props/foil#light", {"foil"}}},
  };
  return kWrappers.at(kWrappers.contains(set.foil) ? set.foil : "Standart");
}

}  // namespace

Node* AddWrappedEgg(Node* parent, const SetLook& set, WrapperDetail detail) {
  const Wrapper& wrapper = WrapperOf(set);
  const bool isLight = detail == WrapperDetail::Light;
  const bool hasOwnModel = isLight && !wrapper.lightModel.empty();
  return AddStillModel(parent, hasOwnModel ? wrapper.lightModel : wrapper.model, set, isLight);
}

std::vector<std::string> WrappedEggBundles(const SetLook& set) {
  const std::string& model = WrapperOf(set).model;
  std::vector<std::string> bundles = CoatBundles(set);
  bundles.push_back(model.substr(0, model.find('#')));
  return bundles;
}

std::vector<MaterialPtr> FoilMaterials(const SetLook& set) {
  std::vector<MaterialPtr> materials;
  for (const std::string& coat : WrapperOf(set).coats) materials.push_back(Coat(set, coat));
  return materials;
}

}  // namespace eggshelf
