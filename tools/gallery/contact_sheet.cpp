/*
 * Collects pictures of one cell size and copies them row by row into a single sheet. The file's
 * path is then noted in the gallery for its final report.
 */
#include "gallery/contact_sheet.h"

#include "engine/scene/world.h"

namespace eggshelf {

void ContactSheet::Add(const std::string& label, const Subject& subject, const Shot& shot) {
  cells_.push_back(Photograph(subject, label, cellSize_, shot));
}

void ContactSheet::AddScreen() { cells_.push_back(CaptureScreen(cellSize_)); }

void RunWorld(float seconds) {
  for (int frame = 0; frame < seconds * 60; ++frame) World::Current().RunFrame(1 / 60.f);
}

void ContactSheet::AddScreenAfter(float seconds) {
  RunWorld(seconds);
  AddScreen();
}

void ContactSheet::Save(Gallery& gallery, const std::string& name) const {
  if (cells_.empty()) return;
  const int count = static_cast<int>(cells_.size());
  // Rounds up: 9 cells in 4 columns need 3 rows. The sheet is narrower when there are fewer cells
  // than columns.
  const int rows = (count + columns_ - 1) / columns_;
  Picture sheet{std::min(columns_, count) * cellSize_.x, rows * cellSize_.y, {}};
  // Opaque white, which shows wherever the last row is not full.
  sheet.pixels.assign(size_t{4} * sheet.width * sheet.height, 255);
  for (int i = 0; i < count; ++i) {
    // Rows are counted from the bottom, so the first cell goes into the highest one: of 3 rows,
    // cell 0 gets row 2 and cell 5 gets column 1, row 1.
    const glm::ivec2 corner = glm::ivec2(i % columns_, rows - 1 - i / columns_) * cellSize_;
    for (int y = 0; y < cellSize_.y; ++y) {
      std::copy_n(&cells_[i].pixels[4 * y * cellSize_.x], 4 * cellSize_.x,
                  &sheet.pixels[4 * ((corner.y + y) * sheet.width + corner.x)]);
    }
  }
  const FilePath file = gallery.out / (name + ".png");
  sheet.SavePng(file);
  gallery.files.push_back(file.string());
}

}  // namespace eggshelf
