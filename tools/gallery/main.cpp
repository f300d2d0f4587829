/*
 * Reads from the command line what to draw, and draws each sheet, model or picture in a world of
 * its own. The shared Gallery carries the options in and the counts and file names out, which are
 * printed as JSON at the end. An exception ends only the drawing it came from; the log sink counts
 * it, and the exit code tells of it.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "gallery/gallery.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace eggshelf {
namespace {

// With all three lists empty, every sheet is drawn. Naming a model or a picture alone draws no
// sheets.
struct Choice {
  std::vector<std::string> sheets;
  std::vector<std::string> models;
  std::vector<std::string> pictures;
};

void InNewWorld(const Gallery& gallery, const std::string& name,
                const std::function<void()>& draw) {
  World world;
  // Set again for each drawing, after its world has been made.
  Service<StudioSettings>().showsGuides = gallery.guides;
  try {
    draw();
  } catch (const std::exception& error) {
    // Swallowed here so that the remaining drawings still get their turn.
    LogError("{}: {}", name, error.what());
  }
}

void Draw(Gallery& gallery, const Choice& choice) {
  const bool wantsAll = choice.sheets.empty() && choice.models.empty() && choice.pictures.empty();
  for (const SheetMaker& sheet : kSheets) {
    if (wantsAll || std::ranges::count(choice.sheets, sheet.name) > 0) {
      InNewWorld(gallery, sheet.name, [&] { sheet.draw(gallery); });
    }
  }
  for (const std::string& key : choice.models)
    InNewWorld(gallery, key, [&] { DrawModel(gallery, key); });
  for (const std::string& key : choice.pictures) {
    InNewWorld(gallery, key, [&] { DrawPictures(gallery, key); });
  }
}

}  // namespace
}  // namespace eggshelf

int main(int argc, char** argv) {
  using namespace eggshelf;
  Gallery gallery;
  Choice choice;
  std::vector<std::string> sheetNames;
  // Gathered before the options are declared, as --sheet is checked against these names.
  for (const SheetMaker& sheet : kSheets) sheetNames.push_back(sheet.name);

  CLI::App app("Draws contact sheets of the game's content with the game's renderer.");
  app.add_option("--out", gallery.out, "The folder for the sheets")->required();
  app.add_option("--set", gallery.set, "Only this set type");
  app.add_flag("--guides", gallery.guides, "Add the authoring outlines");
  app.add_option("--sheet", choice.sheets, "Only these sheets")->check(CLI::IsMember(sheetNames));
  app.add_option("--model", choice.models, "Only the models of these keys, from several sides");
  app.add_option("--picture", choice.pictures, "Only the pictures of these keys or folders");
  // Returns from main on --help or on a bad argument, before anything is drawn.
  CLI11_PARSE(app, argc, argv);

  int errors = 0;
  // Must be in place before Draw, since errors are counted nowhere else. Messages go to stderr and
  // leave stdout to the JSON.
  const LogSink sink([&](LogLevel level, std::string_view message) {
    // The sheets skip the preloading and the save that the game warns about.
    if (level == LogLevel::Error) std::cerr << message << '\n';
    errors += level == LogLevel::Error;
  });
  Draw(gallery, choice);
  std::cout << nlohmann::ordered_json{{"sets", gallery.sets},
                                      {"toys", gallery.toys},
                                      {"stickers", gallery.stickers},
                                      {"sheets", gallery.files}}
            << '\n';
  // Not the count itself: an exit status keeps only 8 bits, so 256 errors would pass for success.
  return errors == 0 ? 0 : 1;
}
