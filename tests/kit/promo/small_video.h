#pragma once

#include <string>

#include "engine/core/files.h"

namespace eggshelf {

/// The bytes of an MP4 file of half a second: a dark picture, then ever brighter ones.
std::string MakeSmallVideo(const FilePath& scratchFolder);

}  // namespace eggshelf
