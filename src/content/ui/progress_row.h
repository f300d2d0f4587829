#pragma once

#include "content/ui/kit.h"
#include "game/screens/widgets/progress_widget.h"

namespace eggshelf::ui {

/// A row of step markers that ends in an icon. Each marker takes `pitch` pixels of the width.
ProgressWidget* AddProgressRow(Node* parent, const Place& place, const std::string& finalIcon,
                               float pitch = 96);

}  // namespace eggshelf::ui
