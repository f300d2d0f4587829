#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/assets/bundle_writer.h"

namespace eggshelf {

/// A fault in a source file. Say where in the file and which field ("line 4, radius: must be
/// positive"); the bake puts the file's name in front.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One source file on its way to becoming one bundle. Jobs run on several threads at once, so a
/// baker keeps no state outside its job.
class BakeJob {
 public:
  BakeJob(std::filesystem::path assetsFolder, std::string path, std::string source);

  /// The source's path under assets/, such as "toys/monsters/blob.toy".
  const std::string& path() const { return path_; }
  const std::string& source() const { return source_; }

  /// The text of another file under assets/. A change to it bakes this source again.
  std::string Include(const std::string& path);
  const std::set<std::string>& includes() const { return includes_; }

  BundleWriter bundle;

 private:
  std::filesystem::path assetsFolder_;
  std::string path_;
  std::string source_;
  std::set<std::string> includes_;
};

}  // namespace eggshelf
