#pragma once

namespace eggshelf {

class ModelSetData;

/// Makes a save playable whose values are well-formed but impossible: edited by hand, or left by
/// another order of the sets. Each change is logged as a warning; a sound save is left alone. Also
/// tidies what a kill may leave of the stickers.
void MendSave(const ModelSetData& collection);

/// Unlocks every wall that holds a reachable set.
void UnlockWallsOfReachableSets(const ModelSetData& collection);

}  // namespace eggshelf
