// Controls that hold a value, and a scrolling row.
#pragma once

#include "content/ui/kit.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace eggshelf::ui {

/// A box to tick, with its text on the right.
Toggle* AddToggle(Node* parent, const Place& place, const std::string& text);
Slider* AddSlider(Node* parent, const Place& place);
TextInput* AddTextInput(Node* parent, const Place& place, const std::string& placeholder);
/// The children of its `content` line up from the left; at anchored position 0 it shows the first.
ScrollView* AddScrollRow(Node* parent, const Place& place, float spacing);

}  // namespace eggshelf::ui
