#pragma once

namespace eggshelf {

class BakeJob;

/// Synthesises every sound of a recipe file into the clips "name/0", "name/1" and so on.
void BakeSounds(BakeJob& job);

}  // namespace eggshelf
