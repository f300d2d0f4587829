// The last step of a bake: sees that the fresh bundles hold all that the game will ask for.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_loader.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "inspect/inspection.h"

int main(int argc, char** argv) {
  using namespace eggshelf;
  std::string bundles;
  CLI::App app("Names what the baked catalogue lacks, and what is beyond its budget.");
  app.add_option("--bundles", bundles, "The folder of bundles; else the game's own")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  int errors = 0;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    ++errors;
    std::cerr << "error: " << line << '\n';
  });
  World world;
  if (!bundles.empty()) Service<AssetLoader>().folder = bundles;
  for (const std::string& fault : InspectCatalogue()) LogError("{}", fault);
  std::cout << nlohmann::json{{"errors", errors}} << '\n';
  return errors == 0 ? 0 : 1;
}
