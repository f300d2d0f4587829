#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/bakers.h"

namespace eggshelf {

struct BakeOptions {
  std::filesystem::path assets;
  std::filesystem::path out;
  std::filesystem::path cache;  // Optional: bundles shared between checkouts.
  unsigned threads = 1;
  bool force = false;  // Bake even what is up to date.
};

struct BakeReport {
  int baked = 0;
  int fromCache = 0;
  int upToDate = 0;
  int removed = 0;
  std::vector<std::string> errors;  // Each starts with the source's path.
};

/// Brings the bundles in `out` into line with the sources in `assets`. A faulty source is reported
/// and leaves no bundle; the others are baked all the same.
BakeReport BakeFolder(const BakeOptions& options, const std::vector<Baker>& bakers);

}  // namespace eggshelf
