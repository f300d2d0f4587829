/*
 * Copies a fixed set of preference keys into a snapshot and back. One table gives both the names
 * and the tests of readability, so a key added there is saved, checked and restored alike.
 * Restoring checks all values before it writes the first.
 */
#include "game/dev/keeper/save_provider.h"

#include "engine/storage/preferences.h"
#include "game/save/player_data.h"

namespace eggshelf {
namespace {

template <class T>
bool Holds(const std::string& text) {
  // Empty text passes without being decoded; any other has to decode as `T`.
  return text.empty() || saved::Decode<T>(text).has_value();
}

struct SnapshotKey {
  std::string_view name;
  bool (*isReadable)(const std::string& text) = nullptr;
};

constexpr SnapshotKey kKeys[] = {{"level", Holds<int>},
                                 {"shelfKeepers", Holds<std::vector<saved::SavedShelfKeeper>>},
                                 {"activeSetRoom", Holds<int>},
                                 {"levelPhase", Holds<int>},
                                 {"tutorials", Holds<saved::Tutorial>},
                                 {"items", Holds<std::vector<saved::NewItem>>},
                                 {"savedStickers", Holds<std::vector<saved::SavedSticker>>},
                                 {"settings", Holds<saved::Settings>}};

// Goes in table order and throws at the first failure, so the message names one key. Keys outside
// the table are ignored.
void Check(const SaveValues& data) {
  for (const SnapshotKey& key : kKeys) {
    const auto found = data.find(std::string(key.name));
    if (found == data.end()) throw Error("'{}' is missing", key.name);
    // The pointer form of `any_cast` gives null, not an exception, for another type or an empty
    // `any`.
    const auto* text = std::any_cast<std::string>(&found->second);
    if (!text) throw Error("'{}' is not a text", key.name);
    if (!key.isReadable(*text)) throw Error("'{}' cannot be read", key.name);
  }
}

}  // namespace

std::vector<std::string> ZandleSaveProvider::Keys() const {
  std::vector<std::string> names;
  for (const SnapshotKey& key : kKeys) names.emplace_back(key.name);
  return names;
}

SaveValues ZandleSaveProvider::CreateSave() {
  SaveValues data;
  for (const std::string& key : Keys()) data[key] = Service<Preferences>().GetString(key);
  return data;
}

void ZandleSaveProvider::RestoreSave(const SaveValues& data) {
  // Has to come first: after it, neither `at` nor the `any_cast` below can throw, as each key is
  // there and holds a string.
  Check(data);
  for (const std::string& key : Keys()) {
    Service<Preferences>().SetString(key, std::any_cast<std::string>(data.at(key)));
  }
  // How far each set has got is no part of a snapshot. A first launch that finds toys without such
  // records works them out from the toys.
  PlayerData& player = PlayerData::Instance();
  player.savedModelSets.Dispose();
  player.isFirstLaunch.Dispose();
}

}  // namespace eggshelf
