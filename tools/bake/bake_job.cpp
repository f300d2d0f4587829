/*
 * Holds one source's text and notes each file its baker includes, before reading it, so that the
 * stamp can list them.
 */
#include "bake/bake_job.h"

#include "engine/core/files.h"

namespace eggshelf {

BakeJob::BakeJob(std::filesystem::path assetsFolder, std::string path, std::string source)
    : assetsFolder_(std::move(assetsFolder)), path_(std::move(path)), source_(std::move(source)) {}

std::string BakeJob::Include(const std::string& path) {
  includes_.insert(path);
  return ReadFile(assetsFolder_ / path);
}

}  // namespace eggshelf
