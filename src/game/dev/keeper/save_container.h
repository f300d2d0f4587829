#pragma once

#include <any>
#include <map>
#include <string>

namespace eggshelf {

/// A snapshot's data. Only texts can be restored, but a file may hold anything.
using SaveValues = std::map<std::string, std::any>;

/// One labelled snapshot of the player's progress.
struct SaveContainer {
  std::string id;
  std::string device;
  std::string version;
  std::string label;
  std::string description;
  std::string date;
  SaveValues values;
};

}  // namespace eggshelf
