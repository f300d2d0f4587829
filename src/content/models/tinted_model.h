#pragma once

#include <string>

#include "content/models/model_nodes.h"

namespace eggshelf {

struct Palette;

/// As `AddModel`. A piece with the property `tint` takes that colour of the palette: "main",
/// "second", "accent", or "pale" for a pastel of the main one.
Node* AddTintedModel(Node* parent, const std::string& key, const Palette& palette,
                     const ModelLook& look = {});

}  // namespace eggshelf
