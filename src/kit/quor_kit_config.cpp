/*
 * Turns a JSON file into the kit's settings. The file is parsed into one object, and type-checked
 * helpers then move each known field out of it into the config, game fields first. What is left in
 * the object at the end has an unknown name and is logged. A missing field, or one of the wrong
 * type, leaves the default in place, while an unreadable file throws.
 */
#include "kit/quor_kit_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace eggshelf {
namespace {

using Json = nlohmann::json;

bool Fits(const Json& json, bool) { return json.is_boolean(); }
bool Fits(const Json& json, const std::string&) { return json.is_string(); }

// Parsed whole numbers from zero up are stored unsigned and negative ones signed, so each kind is
// range checked in its own type. 3000000000 is refused as too large for an int, and 3.0 because it
// is a floating-point number.
bool Fits(const Json& json, int) {
  return json.is_number_unsigned()
             ? std::in_range<int>(json.get<uint64_t>())
             : json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
}

// An empty array fits; a single element that is not a string refuses the whole list.
bool Fits(const Json& json, const std::vector<std::string>&) {
  return json.is_array() && std::ranges::all_of(json, &Json::is_string);
}

/// Moves the field out of `fields`, so that those nobody took are left over.
template <typename T>
void Take(Json& fields, const char* name, T& field) {
  const auto found = fields.find(name);
  if (found == fields.end()) return;
  if (Fits(*found, field)) {
    field = found->get<T>();
  } else {
    LogWarning("Configuration field '{}' has the wrong type and keeps its default", name);
  }
  // Erased after a mismatch too, so that the same field is not reported again as unknown.
  fields.erase(found);
}

// The member's name doubles as the JSON key, so renaming a member changes what the file must say.
#define EGGSHELF_TAKE(field) Take(fields, #field, config.field)

void TakeGameFields(Json& fields, QuorKitGameConfig& config) {
  EGGSHELF_TAKE(quorPromoEnabled);
  EGGSHELF_TAKE(quorPromoIdleTimeSecond);
  EGGSHELF_TAKE(someProperty);
  EGGSHELF_TAKE(rewardNewCollection);
  EGGSHELF_TAKE(eggFlow1);
  EGGSHELF_TAKE(rewardStickers);
  EGGSHELF_TAKE(endlessGame);
  EGGSHELF_TAKE(achieveLevelStep);
  EGGSHELF_TAKE(interAfterChooseEgg);
  EGGSHELF_TAKE(interAfterStickerPhase);
  EGGSHELF_TAKE(noThanksEpic);
  EGGSHELF_TAKE(levelInterAfterChooseEgg);
  EGGSHELF_TAKE(levelInterAfterStickerPhase);
  EGGSHELF_TAKE(levelInterComplete);
  EGGSHELF_TAKE(bannerActive);
  EGGSHELF_TAKE(completeFullKeeper);
  EGGSHELF_TAKE(scrollStickers);
  EGGSHELF_TAKE(epicFlowType);
  EGGSHELF_TAKE(epicModelsType0);
  EGGSHELF_TAKE(epicLevelsType1);
  EGGSHELF_TAKE(enableFight);
  EGGSHELF_TAKE(interFinalScreen);
  EGGSHELF_TAKE(interAfterAmazing);
  EGGSHELF_TAKE(interNextEggButton);
  EGGSHELF_TAKE(adsOnButtons);
}

void TakeKitSettings(Json& fields, QuorKitConfig& config) {
  EGGSHELF_TAKE(appKey);
  EGGSHELF_TAKE(appSecret);
  EGGSHELF_TAKE(promoKey);
  EGGSHELF_TAKE(internetReachable);
  EGGSHELF_TAKE(rewardedAvailable);
  EGGSHELF_TAKE(interstitialAvailable);
  EGGSHELF_TAKE(gdprApplicable);
  EGGSHELF_TAKE(kitLogging);
  EGGSHELF_TAKE(language);
  EGGSHELF_TAKE(supportUrl);
  EGGSHELF_TAKE(catalogueUrl);
  EGGSHELF_TAKE(promoEndpoint);
  EGGSHELF_TAKE(installedApps);
  EGGSHELF_TAKE(inplay_id);
  EGGSHELF_TAKE(qk_interstitial_popup_delay);
  EGGSHELF_TAKE(canvasSortingOrder);
}

#undef EGGSHELF_TAKE

Json ReadObject(const std::filesystem::path& file) {
  const auto failure = [&](const std::string& reason) {
    return Error("The configuration file {} {}", file.string(), reason);
  };
  std::ifstream stream(file);
  // Opening a directory as a stream succeeds on some platforms, so that case is ruled out
  // separately.
  if (!stream || std::filesystem::is_directory(file)) throw failure("cannot be read");
  // The parser's own message would quote the text around the mistake, which may be a secret.
  Json json = Json::parse(stream, nullptr, false);
  // With exceptions turned off, a parse error comes back as a discarded value.
  if (json.is_discarded()) throw failure("is not valid JSON");
  if (!json.is_object()) throw failure("does not hold a JSON object");
  return json;
}

}  // namespace

QuorKitConfig LoadQuorKitConfig(const std::filesystem::path& file) {
  Json fields = ReadObject(file);
  QuorKitConfig config;
  TakeGameFields(fields, config.game);
  TakeKitSettings(fields, config);
  // Only the name is logged, because a misspelt key may carry a secret value.
  for (const auto& unknown : fields.items()) {
    LogWarning("Configuration field '{}' is not known", unknown.key());
  }
  return config;
}

}  // namespace eggshelf
