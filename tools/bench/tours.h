// What the bench plays. Each runs in a world of its own, on the save in a data folder.
#pragma once

#include "bench/recorder.h"
#include "engine/core/files.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

/// From the launch until the first egg can be touched, in real time as the window would run it.
void TourStartUp(const FilePath& folder);
/// An egg of that set, from the heap until its capsule is open.
void TourEgg(const FilePath& folder, ModelSetType set, Recorder& recorder);
/// A whole level, paging through full walls, then the wheel and a fight.
void TourLevel(const FilePath& folder, Recorder& recorder);

}  // namespace eggshelf
