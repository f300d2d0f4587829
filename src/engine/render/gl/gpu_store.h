#pragma once

#include <epoxy/gl.h>

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace eggshelf {

/// Fewer triangles that a stretch of a mesh is drawn through when it is small on the screen.
struct ThinnedRun {
  Mesh::SubMesh range;
  int level = 0;
  /// In the GL copy's indices, after the mesh's own; the range itself where thinning gained little
  /// or has not been done yet.
  Mesh::SubMesh drawn;
  bool isAsked = false;
  /// Thinned and not yet sent.
  std::optional<std::vector<uint32_t>> made;
};

/// The GL objects behind one mesh or texture.
struct GpuCopy {
  bool isFreed = false;
  bool isDrawnInto = false;  // Such a texture could not be uploaded again.
  int idleFrames = 0;
  std::optional<uint32_t> revision;
  /// The finest mipmap levels that were left out, as no draw has shown them.
  int levelsLeftOut = 0;
  GLuint vertexArray = 0;
  GLuint buffers[2] = {};  // Vertices, indices.
  size_t indexCount = 0;
  bool hasChanged = false;  // Such a mesh is not thinned.
  std::vector<ThinnedRun> thinned;
  std::vector<uint32_t> thinnedIndices;
  GLuint texture = 0;
  /// What the pixels of the texture, or the buffers of the mesh, take in the driver.
  size_t bytes = 0;
};

/// Uploads meshes and textures when they are first drawn or have changed.
class GpuStore {
 public:
  GpuStore();
  ~GpuStore();

  /// Returns how many indices there are to draw.
  size_t Bind(const Mesh& mesh);
  /// What to draw of the bound mesh in place of a stretch of its indices, when nothing smaller than
  /// `unseen`, a share of the mesh's size, shows: fewer triangles, made beside the game from the
  /// frame in which they are first asked for, a few thousand a frame, and drawn from the next. A
  /// mesh that has changed since it was first sent, or a stretch too large to thin in one frame, is
  /// drawn whole.
  Mesh::SubMesh Thinned(const Mesh& mesh, Mesh::SubMesh range, float unseen);
  /// Starts thinning what this frame asked for.
  void StartThinning();
  /// Binds to the active unit; null stands for plain white. A draw that would never show the finest
  /// mipmap levels says how many: a texture that has only been shown by such draws keeps the rest.
  GLuint Bind(const Texture* texture, int levelsUnseen = 0);
  /// Once a frame, before drawing: takes the meshes thinned since the last, and frees the copies of
  /// meshes and textures that are gone or long unused, and of those that have gone unused longest
  /// while there are more than the budget holds.
  void Sweep();

 private:
  // Every mesh gets the same layout, as a software renderer compiles anew for each that it meets.
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    uint32_t color;
    Vec2 uv;
    uint32_t finish;
  };

  // A stretch of a mesh to thin, with its own copy of what that reads.
  struct Thinning {
    std::weak_ptr<GpuCopy> copy;
    std::optional<uint32_t> revision;
    Mesh::SubMesh range;
    int level = 0;
    Mesh mesh;
    std::vector<uint32_t> made;
  };

  void TakeThinned();
  GpuCopy& CopyIn(const GpuSlot& slot);
  static void CreateBuffers(GpuCopy& copy);
  void Upload(const Mesh& mesh, GpuCopy& copy);
  /// Gives what the texture's pixels take.
  static size_t Upload(const Texture& texture, int levelsLeftOut);
  static void Free(GpuCopy& copy);

  std::vector<std::shared_ptr<GpuCopy>> copies_;
  size_t trianglesThinned_ = 0;  // This frame.
  std::vector<Thinning> asked_;
  std::future<std::vector<Thinning>> thinning_;
  std::vector<Vertex> vertices_;
  Texture white_;
};

}  // namespace eggshelf
