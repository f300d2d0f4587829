/*
 * Gathers the device's model, system, language and memory from the kernel, the firmware's files
 * and SDL, with a fallback where a source may be empty.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>

namespace eggshelf {
namespace {

std::string PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales->language ? locales->language : "";
  SDL_free(locales);
  // A three-letter code such as "fil", or no locale at all, becomes "en".
  return language.size() == 2 ? language : "en";
}

}  // namespace

SystemInfo ReadSystemInfo() {
  utsname system{};
  uname(&system);
  std::string model;
  // An unreadable file leaves the model empty, which then reads like "x86_64 computer".
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return {.deviceModel = model.empty() ? fmt::format("{} computer", system.machine) : model,
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .language = PreferredLanguage(),
          .memoryMegabytes = SDL_GetSystemRAM()};
}

}  // namespace eggshelf
