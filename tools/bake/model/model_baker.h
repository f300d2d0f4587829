#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bake/model/recipe_book.h"
#include "engine/assets/model.h"

namespace eggshelf {

class BakeJob;

// Every `toy` and `model` of a recipe file with its name, in the file's order.
std::vector<std::pair<std::string, Model>> BuildModels(const std::string& path,
                                                       const std::string& text,
                                                       const modelling::FileReader& reader);

// Stores each under its name. A file's only model is its main entry instead, when it is named
// like the file.
void BakeModels(BakeJob& job);

}  // namespace eggshelf
