#pragma once

namespace eggshelf {

class BakeJob;

/// Stores the text, with each `toys FILE` line followed by the name and the fight star of every toy
/// in that recipe file. The game thereby knows all its toys without loading one.
void BakeCatalogue(BakeJob& job);

}  // namespace eggshelf
