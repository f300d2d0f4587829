#pragma once

#include "bake/model/draft.h"
#include "bake/model/recipe_book.h"

namespace eggshelf::modelling {

// Runs the lines of one `toy` or `model`. The draft points into the book.
Draft Interpret(const RecipeBook& book, const RecipeBook::Entry& model);

}  // namespace eggshelf::modelling
