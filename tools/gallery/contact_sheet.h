#pragma once

#include "gallery/gallery.h"
#include "gallery/studio.h"

namespace eggshelf {

/// Lets the world run on, undrawn.
void RunWorld(float seconds);

/// Pictures of one size in rows, saved as one file.
///
///   ContactSheet sheet(4);
///   sheet.Add("Hammer", [](Node* root) { AddModel(root, "props/hammer"); }, {.turn = 30});
///   sheet.Save(gallery, "tools");
class ContactSheet {
 public:
  explicit ContactSheet(int columns, glm::ivec2 cellSize = {400, 480})
      : columns_(columns), cellSize_(cellSize) {}

  void Add(const std::string& label, const Subject& subject, const Shot& shot = {});
  /// Adds the world as its own cameras see it.
  void AddScreen();
  void AddScreenAfter(float seconds);
  /// Writes <name>.png into the gallery's folder, unless nothing was added.
  void Save(Gallery& gallery, const std::string& name) const;

 private:
  int columns_ = 1;
  glm::ivec2 cellSize_;
  std::vector<Picture> cells_;
};

}  // namespace eggshelf
