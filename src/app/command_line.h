#pragma once

#include <optional>
#include <variant>

#include "engine/core/files.h"
#include "engine/core/math.h"

namespace eggshelf {

struct CommandLine {
  FilePath dataFolder;  ///< Empty: the player's own.
  FilePath configFile;  ///< Empty: the defaults.
  std::optional<glm::ivec2> windowSize;
  bool dev = false;
};

/// The options, or the status to end with once the help or a complaint has been printed.
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv);

}  // namespace eggshelf
