/*
 * Stores each snapshot as a JSON object, with its texts at the top level and the progress under
 * "values". One table of names and member pointers serves both reading and writing, which keeps
 * them in step. The id gives the file its name.
 */
#include "game/dev/keeper/snapshot_files.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, std::string SaveContainer::*> kTexts[] = {
    {"id", &SaveContainer::id},
    {"device", &SaveContainer::device},
    {"version", &SaveContainer::version},
    {"label", &SaveContainer::label},
    {"description", &SaveContainer::description},
    {"date", &SaveContainer::date}};

FilePath Folder() { return Service<Application>().dataFolder / "Snapshots"; }
FilePath FileOf(const SaveContainer& snapshot) { return Folder() / (snapshot.id + ".json"); }

SaveContainer Read(const FilePath& file) {
  const Json json = Json::parse(ReadFile(file));
  SaveContainer snapshot;
  // A missing text reads as empty; one that is there but is no string throws.
  for (const auto& [name, field] : kTexts) snapshot.*field = json.value(name, "");
  snapshot.id = file.stem();  // So that what a file says can never point at another file.
  for (const auto& [key, value] : json.at("values").items()) {
    // Anything but a string becomes an empty `any`: the snapshot is still listed, and the provider
    // refuses it on restoring if it needs that key.
    snapshot.values[key] = value.is_string() ? std::any(value.get<std::string>()) : std::any();
  }
  return snapshot;
}

}  // namespace

std::vector<SaveContainer> ReadSnapshots() {
  std::vector<SaveContainer> snapshots;
  std::error_code noneYet;
  // With the error code, a folder that does not exist gives an empty range instead of an
  // exception.
  for (const auto& file : std::filesystem::directory_iterator(Folder(), noneYet)) {
    // Inside the loop, so that one bad file costs only itself.
    try {
      if (file.path().extension() == ".json") snapshots.push_back(Read(file));
    } catch (const std::exception& error) {
      LogWarning("The snapshot {} cannot be read: {}", file.path().string(), error.what());
    }
  }
  // Dates compare as text, from the year down to the second: on the same day, 10:00:00 stands
  // before 09:59:59. Equal dates fall back to the id.
  std::ranges::sort(snapshots, std::greater(),
                    [](const SaveContainer& save) { return std::tie(save.date, save.id); });
  return snapshots;
}

void WriteSnapshot(const SaveContainer& snapshot) {
  Json json;
  for (const auto& [name, field] : kTexts) json[name] = snapshot.*field;
  for (const auto& [key, value] : snapshot.values) {
    // Throws on a value that is not a string, before the file is touched.
    json["values"][key] = std::any_cast<std::string>(value);
  }
  WriteFile(FileOf(snapshot), json.dump(2));
}

void RemoveSnapshot(const SaveContainer& snapshot) { remove(FileOf(snapshot)); }

}  // namespace eggshelf
