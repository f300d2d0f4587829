/*
 * Collects the definitions, palettes and models of a recipe file, the library and the files they
 * use. Read stores each under its name with the scope that held at that point, and the finders
 * return that entry, or null for an unknown name. The library is read first, so the recipe's own
 * definitions and palettes replace its namesakes.
 */
#include "bake/model/recipe_book.h"

#include "bake/bake_job.h"
#include "bake/model/generators.h"

namespace eggshelf::modelling {
namespace {

constexpr char kLibrary[] = "library/index.kit";

const RecipeBook::Entry* Find(const std::map<std::string, RecipeBook::Entry>& entries,
                              const std::string& name) {
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

void Assign(const Statement& statement, size_t skipped, Scope& scope) {
  for (size_t i = skipped; i < statement.arguments.size(); ++i) {
    const auto& [name, text] = statement.arguments[i];
    if (name.empty()) statement.Fail(text, "must be written name=value");
    const Value value = Evaluate(text, scope, statement, name);
    // Stored at once, so the next argument is evaluated with this one already in the scope.
    scope.values[name] = value;
  }
}

RecipeBook::RecipeBook(const std::string& path, const std::string& text, FileReader reader)
    : reader_(std::move(reader)) {
  Use(kLibrary);
  Read(path, text, true);
}

void RecipeBook::Use(const std::string& path) {
  if (!files_.contains(path)) Read(path, reader_(path), false);
}

void RecipeBook::Read(const std::string& path, const std::string& text, bool isOwn) {
  // The file is entered in files_ before its statements are followed, so files that use each other
  // do not recurse without end.
  for (const Statement& statement : files_[path] = ParseRecipe(path, text)) {
    const std::string& word = statement.word;
    const Entry entry{&statement, &scopes_.back()};
    if (word == "use") {
      try {
        Use(statement.Name());
      } catch (const BakeError& error) {
        statement.Fail(word, error.what());
      }
    } else if (word == "let") {
      // Adds a scope on top of the last instead of changing it. After `let r=1`, `def a`, `let
      // r=2`, the entry of a still has the scope in which r is 1.
      Assign(statement, 0, scopes_.emplace_back(Scope{entry.scope}));
    } else if (word == "def") {
      if (FindGenerator(statement.Name())) statement.Fail(statement.Name(), "is a built-in shape");
      definitions_[statement.Name()] = entry;
    } else if (word == "palette") {
      palettes_[statement.Name()] = entry;
    } else if (word == "toy" || word == "model") {
      // Model names must differ across all the files read, though only the recipe's own models go
      // into ownModels_.
      if (!models_.emplace(statement.Name(), entry).second) {
        statement.Fail(statement.Name(), "there is a model of that name already");
      }
      if (isOwn) ownModels_.push_back(entry);
    } else {
      statement.Fail(word, "must be indented under a toy, a model or a def");
    }
  }
}

const RecipeBook::Entry* RecipeBook::FindModel(const std::string& name) const {
  return Find(models_, name);
}

const RecipeBook::Entry* RecipeBook::FindDefinition(const std::string& name) const {
  return Find(definitions_, name);
}

const RecipeBook::Entry* RecipeBook::FindPalette(const std::string& name) const {
  return Find(palettes_, name);
}

}  // namespace eggshelf::modelling
