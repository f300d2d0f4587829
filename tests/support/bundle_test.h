/*
 * Gives a test its own folder of bundles below the temporary folder; files written by
 * `WriteTextBundle` lie where the loader looks for their keys.
 */
#pragma once

#include "engine/assets/asset_loader.h"
#include "engine/assets/bundle_writer.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

namespace eggshelf {

/// A world whose loader reads from an empty folder.
class BundleTest : public WorldTest {
 protected:
  BundleTest() { Service<AssetLoader>().folder = TempFolder() / "bundles"; }

  // Slashes in a key become folders: "texts/en/one" is bundles/texts/en/one.bundle.
  FilePath FileOf(const std::string& key) { return TempFolder() / "bundles" / (key + ".bundle"); }

  void WriteTextBundle(const std::string& key, const std::string& text) {
    BundleWriter bundle;
    bundle.AddText("", text);
    WriteFile(FileOf(key), bundle.Finish());
  }

  // Matches only an `Error` whose message contains the words.
  static auto FailsSaying(const std::string& words) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(words));
  }
};

}  // namespace eggshelf
