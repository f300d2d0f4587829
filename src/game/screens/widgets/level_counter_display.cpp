/*
 * Writes the saved level plus addValueToLevel into a label: a saved 4 with 1 added reads "Level
 * 5", or "5" without the prefix.
 */
#include "game/screens/widgets/level_counter_display.h"

#include "engine/ui/text.h"
#include "game/save/player_data.h"

namespace eggshelf {

void LevelCounterDisplay::Enabled() {
  if (!_levelNumberDisplay) _levelNumberDisplay = node()->GetInChildren<Text>();
  if (!_levelNumberDisplay) throw Error("Tamsor there is no reference for _levelNumberDisplay");
  const int level = PlayerData::Instance().level.Value + addValueToLevel;
  _levelNumberDisplay->text = (usePrefix ? "Level " : "") + std::to_string(level);
}

}  // namespace eggshelf
