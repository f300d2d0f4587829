#pragma once

#include <string>
#include <vector>

namespace eggshelf {

class BakeJob;

/// Turns the sources with one file extension into bundles.
struct Baker {
  std::string extension;
  void (*bake)(BakeJob&) = nullptr;
  /// Changes whenever the baker's code does, which bakes all its sources again.
  std::string codeHash;
};

/// Files under assets/ that no baker claims are there to be included by others.
std::vector<Baker> AllBakers();

}  // namespace eggshelf
