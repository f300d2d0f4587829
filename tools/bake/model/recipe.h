#pragma once

#include <string>
#include <vector>

namespace eggshelf::modelling {

// `radius=.2` has a key; `.2` has none.
struct Argument {
  std::string key;
  std::string text;
};

// One line of a recipe, with the lines indented under it.
struct Statement {
  std::string file;
  int line = 0;
  // "+", "-", "&", "paint", "paintall" or empty.
  std::string prefix;
  std::string word;
  std::vector<Argument> arguments;
  std::vector<Statement> children;

  // Throws a BakeError that names the file, the line and the field.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
  // The first argument as written, which names a model, part, mark or definition.
  const std::string& Name() const;
};

std::vector<Statement> ParseRecipe(const std::string& file, const std::string& text);

}  // namespace eggshelf::modelling
