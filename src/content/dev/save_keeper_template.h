#pragma once

#include "engine/scene/template.h"

namespace eggshelf {

/// The list of snapshots, and the page that makes a new one.
Template SaveKeeperTemplate();

}  // namespace eggshelf
