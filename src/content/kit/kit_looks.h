#pragma once

namespace eggshelf {

/// Gives the kit the looks of its house cards and of its countdown.
void InstallKitLooks();

}  // namespace eggshelf
