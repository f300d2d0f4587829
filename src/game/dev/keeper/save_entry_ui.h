#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/dev/keeper/save_container.h"

namespace eggshelf {

class SaveKeeper;
class Text;

struct ContainsExt {
  /// Whether `source` holds `part`, whatever the case of their Latin letters.
  static bool ContainsUniform(std::string_view source, std::string_view part);
};

/// One snapshot in the keeper's list.
class SaveEntryUI : public Component {
 public:
  Ref<Text> label, version, device, description, date;

  void Setup(const SaveContainer& container, SaveKeeper* keeper);
  bool InFilter(const std::string& filter) const;
  void Remove();
  /// On success the game quits: it reads its save only when it starts.
  void Restore();

 private:
  Ref<SaveKeeper> keeper_;
  SaveContainer saveData_;
};

}  // namespace eggshelf
