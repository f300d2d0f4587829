#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eggshelf {

/// One promoted app.
struct CrossPromoResponseLine {
  std::string ExternalId;
  std::string AppTitle;
  std::string AppStoreId;
  std::string AppScheme;
  std::string ClickUrl;
  std::string ImpressionUrl;
  std::string ResultUrl;
  std::string CreativeType;
  std::string CreativeUrl;
  bool HasCatalog = false;
  std::string CatalogParams;

  bool WasLoaded = false;     ///< A creative of this app is in the cache.
  bool WasInstalled = false;  ///< The player has the app already.

  /// The name of its creative's file in the data folder.
  std::string GetLocalName() const;
  /// Its id may become part of a file name that no other app's creative can have: letters, digits,
  /// '-', '_' and inner dots, and, unless the creative is a video, no ending of a video's name.
  bool HasSafeId() const;
};

struct CrossPromoResponse {
  static constexpr std::string_view kCreativePrefix = "crosspromo_";
  static constexpr std::string_view kVideoExtension = ".mp4";

  /// Nothing for the JSON text `null`. Throws when the body is not a response with "lines".
  static std::optional<CrossPromoResponse> Parse(const std::string& body);

  std::vector<CrossPromoResponseLine> Lines;
};

}  // namespace eggshelf
