#pragma once

#include <string>

namespace eggshelf {

/// What the device says about itself.
struct SystemInfo {
  std::string deviceModel;
  std::string operatingSystem;
  std::string language;  ///< Two letters, such as "en".
  int memoryMegabytes = 0;
};

SystemInfo ReadSystemInfo();

}  // namespace eggshelf
