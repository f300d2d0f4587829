/*
 * Turns the promotion server's JSON into lines and derives the file name of each line's creative.
 * Parse is strict about the outer shape but lenient about fields, so one odd field does not cost
 * the whole response.
 */
#include "kit/promo/cross_promo_response.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace eggshelf {
namespace {

using Json = nlohmann::json;

// A number becomes its JSON text, so an id of 42 reads "42". Missing fields and other types give
// an empty text.
std::string TextOf(const Json& line, const char* name) {
  const auto field = line.find(name);
  if (field == line.end()) return {};
  return field->is_string() ? field->get<std::string>() : field->is_number() ? field->dump() : "";
}

CrossPromoResponseLine ParseLine(const Json& line) {
  // Only a literal true sets HasCatalog; 1 or "true" does not. An entry that is no object yields
  // empty fields, and HasSafeId then refuses its empty id.
  return {.ExternalId = TextOf(line, "external_id"),
          .AppTitle = TextOf(line, "app_title"),
          .AppStoreId = TextOf(line, "app_store_id"),
          .AppScheme = TextOf(line, "app_scheme"),
          .ClickUrl = TextOf(line, "click_url"),
          .ImpressionUrl = TextOf(line, "impression_url"),
          .ResultUrl = TextOf(line, "result_url"),
          .CreativeType = TextOf(line, "creative_type"),
          .CreativeUrl = TextOf(line, "creative_url"),
          .HasCatalog = line.contains("hasCatalog") && line["hasCatalog"] == true,
          .CatalogParams = TextOf(line, "catalogParams")};
}

}  // namespace

// Id 42 gives crosspromo_42.mp4 for a video and crosspromo_42 for anything else.
std::string CrossPromoResponseLine::GetLocalName() const {
  return fmt::format("{}{}{}", CrossPromoResponse::kCreativePrefix, ExternalId,
                     CreativeType == "video" ? CrossPromoResponse::kVideoExtension : "");
}

bool CrossPromoResponseLine::HasSafeId() const {
  constexpr const char* kAllowed =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
  // The image of "a.mp4" would have the file of the video of "a".
  const bool looksLikeVideo =
      CreativeType != "video" && ExternalId.ends_with(CrossPromoResponse::kVideoExtension);
  // The test for empty must come first, as front and back need a character. "a.b" passes; ".a",
  // "a." and "a/b" do not.
  return !ExternalId.empty() && ExternalId.find_first_not_of(kAllowed) == std::string::npos &&
         ExternalId.front() != '.' && ExternalId.back() != '.' && !looksLikeVideo;
}

std::optional<CrossPromoResponse> CrossPromoResponse::Parse(const std::string& body) {
  const Json json = Json::parse(body);
  // No response at all is kept apart from a response whose list is empty.
  if (json.is_null()) return std::nullopt;
  if (!json.contains("lines") || !json["lines"].is_array()) throw Error("it has no lines");
  CrossPromoResponse response;
  for (const Json& line : json["lines"]) response.Lines.push_back(ParseLine(line));
  return response;
}

}  // namespace eggshelf
