/*
 * Turns the program's arguments into a filled struct or, when the run should stop at once, an exit
 * status. The option callbacks and bindings write into a local struct while CLI11 parses, so it is
 * complete only after parsing returns.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace eggshelf {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size;
  char rest = 0;
  // The last conversion is a probe for leftovers: "540x960" fills two items and passes, "540x960p"
  // fills three and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
      size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}", text,
                              kSmallestSide, kLargestSide));
  }
  return size;
}

}  // namespace

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  CLI::App app("Eggshelf: open toy eggs and fill your shelves.", "eggshelf");
  app.add_option("--data-dir", line.dataFolder, "Folder for the save, the stickers and the log")
      ->type_name("D");
  app.add_option("--config", line.configFile,
                 "JSON object of remote-configuration fields and kit settings")
      ->type_name("F");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { line.windowSize = ParseSize(text); },
         "Size of the window (540x960, or smaller if the display is)")
      ->type_name("WxH");
  app.add_flag("--dev", line.dev, "Development run: cheats, frame counter, log console");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here too, as an exception whose status is 0.
    return app.exit(error);
  }
  return line;
}

}  // namespace eggshelf
