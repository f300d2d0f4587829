#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "bake/model/recipe.h"
#include "bake/model/value.h"

namespace eggshelf::modelling {

// Gives the text of a file under assets/.
using FileReader = std::function<std::string(const std::string& path)>;

// A recipe file together with everything that it uses: definitions, palettes, colours, models.
class RecipeBook {
 public:
  // The shared vocabulary is read first, so a file's own definitions replace the library's.
  RecipeBook(const std::string& path, const std::string& text, FileReader reader);

  struct Entry {
    const Statement* statement = nullptr;
    // What the `let` lines above it had set.
    const Scope* scope = nullptr;
  };

  // The models of the file itself, in order.
  const std::vector<Entry>& models() const { return ownModels_; }
  const Entry* FindModel(const std::string& name) const;
  const Entry* FindDefinition(const std::string& name) const;
  const Entry* FindPalette(const std::string& name) const;

 private:
  void Read(const std::string& path, const std::string& text, bool isOwn);
  void Use(const std::string& path);

  FileReader reader_;
  std::map<std::string, std::vector<Statement>> files_;
  std::list<Scope> scopes_{Scope{}};
  std::map<std::string, Entry> models_, definitions_, palettes_;
  std::vector<Entry> ownModels_;
};

// Sets the variables of a `let` or a `palette`, each of which may use those before it.
void Assign(const Statement& statement, size_t skipped, Scope& scope);

}  // namespace eggshelf::modelling
