#pragma once

namespace eggshelf {

class BakeJob;

/// Keeps the file as it is.
void BakeText(BakeJob& job);
/// Checks that the file parses, and drops its spacing.
void BakeJson(BakeJob& job);

}  // namespace eggshelf
