#pragma once

#include <string>

#include "content/catalogue/set_look.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// Each time that it appears, gives a step's banner the picture and words of the variant being
/// played: "art/ui/variants#crash_Staff" and the text "phase_crash_Staff", for example.
class VariantBanner : public Component {
 public:
  std::string step;
  std::string SetLook::*variant = nullptr;

 private:
  void Enabled() override;
};

}  // namespace eggshelf
