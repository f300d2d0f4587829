#pragma once

#include <memory>
#include <set>
#include <vector>

namespace eggshelf {

struct Mesh;

/// Keeps the projected mesh of every stuck sticker, by number: in memory, and in a file of its own
/// under "Stickers" in the data folder, when there is one.
class StickersMeshManager {
 public:
  static constexpr const char* StickerMeshIndexKey = "stickersMeshIndex";

  /// Reads every stored mesh, once, after deleting the files that no record can name. The other
  /// operations see to it themselves if need be.
  static void Initialize();
  /// Stores the mesh and the counter, and gives its number, which no file had: the first free one
  /// from the counter on, and past the top from 0. Raises an error if it cannot look or write,
  /// and if no number is left.
  static int AddSticker(std::shared_ptr<Mesh> stickerMesh);
  /// Null for an unknown number, and for one whose file was missing or damaged.
  static std::shared_ptr<Mesh> GetMesh(int index);
  /// Whether the number has neither a mesh nor a file, and so its record nothing to show, ever; a
  /// file that is there but cannot be read is not lost. Logs nothing.
  static bool IsLost(int index);
  static void SaveLastStickers();
  /// Deletes the files of meshes that no record names any more, once the preferences have
  /// committed what was written before, the drop of their records with it. A kill in between
  /// leaves them to the next start. The meshes stay in memory for the run.
  static void RemoveStickers(const std::vector<int>& indexes);
  /// The numbers that have a file.
  static std::set<int> StoredIndexes();

  static std::shared_ptr<Mesh> ReadSticker(int index);
  /// Writes the number's file, unless one is there: false then, and nothing is written. Where the
  /// file system links names, the file keeps its temporary name as a second one until the
  /// preferences' next commit, which is to hold its record, so that a start after a kill before
  /// it knows the file for one that no record names.
  static bool WriteSticker(int index, const Mesh& mesh);
  /// Logs how long it takes to read every file many times over.
  static void Benchmark();
};

}  // namespace eggshelf
