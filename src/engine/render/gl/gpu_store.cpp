#include "engine/render/gl/gpu_store.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace eggshelf {
namespace {

// Two minutes: what a level uses only now and then stays, the leavings of past levels go.
constexpr int kLongestIdleFrames = 7200;
// The textures and meshes of one scene fit with room to spare; beyond that, those unused longest
// go first, once they have been unused for a second, so that none is sent twice in one scene.
constexpr size_t kBudget = size_t(48) << 20;
constexpr int kShortestIdleFrames = 60;

// A mesh is thinned to a share of its size that is a power of two, from 2^-6 to 2^-10, so that a
// few runs serve every size at which it is drawn. Finer ones gain too little.
constexpr int kCoarsestLevel = 6;
constexpr int kFinestLevel = 10;
constexpr uint32_t kFewestToThin = 400;  // triangles
// Thinning takes about a millisecond for 3,500 triangles, beside the game.
constexpr size_t kMostThinnedInAFrame = 8000;
// Thinning that keeps more than this share of the triangles is not worth a run of its own.
constexpr float kLeastGain = 0.8f;

template <class T>
T ValueOr(const std::vector<T>& channel, size_t index, T neutral) {
  return index < channel.size() ? channel[index] : neutral;
}

// A software driver builds its programs for the kind of size that a texture has, powers of two or
// not, and small ones gain little; so a texture is never cut below this or into another kind.
constexpr int kSmallestSide = 16;

bool IsPowerOfTwo(int side) { return (side & (side - 1)) == 0; }

bool HasMipmaps(const Texture& texture) {
  return texture.mipmaps && !texture.holdsDepth && !texture.holdsAlpha;
}

int SpareableLevels(const Texture& texture) {
  int levels = 0;
  for (int w = texture.width / 2, h = texture.height / 2;
       w >= kSmallestSide && h >= kSmallestSide && IsPowerOfTwo(w) == IsPowerOfTwo(texture.width) &&
       IsPowerOfTwo(h) == IsPowerOfTwo(texture.height);
       w /= 2, h /= 2) {
    ++levels;
  }
  return levels;
}

}  // namespace

GpuStore::GpuStore() : white_{.width = 1, .height = 1, .pixels = {255, 255, 255, 255}} {}

GpuStore::~GpuStore() {
  for (const auto& copy : copies_) Free(*copy);
}

size_t GpuStore::Bind(const Mesh& mesh) {
  GpuCopy& copy = CopyIn(mesh.gpu);
  if (!copy.vertexArray) CreateBuffers(copy);
  glBindVertexArray(copy.vertexArray);
  if (std::exchange(copy.revision, mesh.revision) != mesh.revision) Upload(mesh, copy);
  return copy.indexCount;
}

Mesh::SubMesh GpuStore::Thinned(const Mesh& mesh, Mesh::SubMesh range, float unseen) {
  const std::shared_ptr<GpuCopy>& copy = mesh.gpu.value;
  if (mesh.keepsTriangles || copy->hasChanged || range.indexCount < 3 * kFewestToThin ||
      range.indexCount > 3 * kMostThinnedInAFrame || !(unseen >= std::exp2(-float(kFinestLevel)))) {
    return range;
  }
  const int level =
      std::max(kCoarsestLevel, static_cast<int>(std::ceil(-std::log2(std::min(unseen, 1.f)))));
  const auto run = std::ranges::find_if(copy->thinned, [&](const ThinnedRun& some) {
    return some.level == level && some.range.firstIndex == range.firstIndex &&
           some.range.indexCount == range.indexCount;
  });
  if (run == copy->thinned.end()) {
    if (trianglesThinned_ + range.indexCount / 3 > kMostThinnedInAFrame) return range;
    trianglesThinned_ += range.indexCount / 3;
    copy->thinned.push_back({.range = range, .level = level, .drawn = range, .isAsked = true});
    Thinning& asked = asked_.emplace_back(
        Thinning{.copy = copy, .revision = copy->revision, .range = range, .level = level});
    asked.mesh.positions = mesh.positions;
    asked.mesh.indices.assign(mesh.indices.begin() + range.firstIndex,
                              mesh.indices.begin() + range.firstIndex + range.indexCount);
    return range;
  }
  if (run->made) {
    const auto first = static_cast<uint32_t>(copy->indexCount + copy->thinnedIndices.size());
    run->drawn = {first, static_cast<uint32_t>(run->made->size())};
    copy->thinnedIndices.insert(copy->thinnedIndices.end(), run->made->begin(), run->made->end());
    copy->bytes += run->made->size() * sizeof(uint32_t);
    run->made.reset();
    const size_t ownBytes = copy->indexCount * sizeof(uint32_t);
    const size_t thinnedBytes = copy->thinnedIndices.size() * sizeof(uint32_t);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, ownBytes + thinnedBytes, nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, ownBytes, mesh.indices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, ownBytes, thinnedBytes, copy->thinnedIndices.data());
  }
  return run->drawn;
}

void GpuStore::StartThinning() {
  if (asked_.empty()) return;
  thinning_ = std::async(std::launch::async, [asked = std::move(asked_)]() mutable {
    for (Thinning& thinning : asked) {
      const Mesh::SubMesh all{0, thinning.range.indexCount};
      thinning.made = ThinnedIndices(thinning.mesh, all, std::exp2(-float(thinning.level)));
      thinning.mesh = {};
    }
    return std::move(asked);
  });
  asked_.clear();
}

// Whenever the thinning is done, it is drawn from the next frame on, so that every run draws the
// same pictures.
void GpuStore::TakeThinned() {
  if (!thinning_.valid()) return;
  for (Thinning& thinning : thinning_.get()) {
    const std::shared_ptr<GpuCopy> copy = thinning.copy.lock();
    if (!copy || copy->isFreed || copy->revision != thinning.revision) continue;
    const auto run = std::ranges::find_if(copy->thinned, [&](const ThinnedRun& some) {
      return some.isAsked && some.level == thinning.level &&
             some.range.firstIndex == thinning.range.firstIndex &&
             some.range.indexCount == thinning.range.indexCount;
    });
    if (run == copy->thinned.end()) continue;
    run->isAsked = false;
    if (thinning.made.size() <= kLeastGain * thinning.range.indexCount) {
      run->made = std::move(thinning.made);
    }
  }
}

GLuint GpuStore::Bind(const Texture* texture, int levelsUnseen) {
  if (!texture) texture = &white_;
  GpuCopy& copy = CopyIn(texture->gpu);
  copy.isDrawnInto = texture->pixels.empty() && texture->packedPixels.empty();
  levelsUnseen = copy.isDrawnInto || !HasMipmaps(*texture)
                     ? 0
                     : std::min(levelsUnseen, SpareableLevels(*texture));
  if (!copy.texture) glGenTextures(1, &copy.texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  const bool isStale = std::exchange(copy.revision, texture->revision) != texture->revision;
  // One drawn nearer is sent again from the finer level that it needs. Until its pixels change,
  // the levels sent only grow finer, so that happens a few times at most.
  if (isStale || levelsUnseen < copy.levelsLeftOut) {
    copy.levelsLeftOut = levelsUnseen;
    copy.bytes = Upload(*texture, copy.levelsLeftOut);
  }
  return copy.texture;
}

void GpuStore::Sweep() {
  TakeThinned();
  trianglesThinned_ = 0;
  size_t bytes = 0;
  std::erase_if(copies_, [&](const std::shared_ptr<GpuCopy>& copy) {
    const bool isStale = !copy->isDrawnInto && ++copy->idleFrames > kLongestIdleFrames;
    if (copy.use_count() == 1 || isStale) Free(*copy);
    bytes += copy->bytes;
    return copy->isFreed;
  });
  if (bytes <= kBudget) return;
  // A picture that is drawn into counts for nothing, so it never goes.
  std::vector<GpuCopy*> idle;
  for (const auto& copy : copies_) {
    if (copy->bytes && copy->idleFrames > kShortestIdleFrames) idle.push_back(copy.get());
  }
  std::ranges::sort(idle, std::greater(), &GpuCopy::idleFrames);
  for (GpuCopy* copy : idle) {
    if (bytes <= kBudget) break;
    bytes -= copy->bytes;
    Free(*copy);
  }
  std::erase_if(copies_, [](const std::shared_ptr<GpuCopy>& copy) { return copy->isFreed; });
}

GpuCopy& GpuStore::CopyIn(const GpuSlot& slot) {
  if (!slot.value || slot.value->isFreed) {
    slot.value = copies_.emplace_back(std::make_shared<GpuCopy>());
  }
  slot.value->idleFrames = 0;
  return *slot.value;
}

void GpuStore::CreateBuffers(GpuCopy& copy) {
  glGenVertexArrays(1, &copy.vertexArray);
  glGenBuffers(2, copy.buffers);
  glBindVertexArray(copy.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
  GLuint location = 0;
  const auto attribute = [&](int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(3, GL_FLOAT, offsetof(Vertex, position));
  attribute(3, GL_FLOAT, offsetof(Vertex, normal));
  attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish));
}

void GpuStore::Upload(const Mesh& mesh, GpuCopy& copy) {
  vertices_.resize(mesh.positions.size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    vertices_[i] = {mesh.positions[i], ValueOr(mesh.normals, i, kBack),
                    ValueOr(mesh.colors, i, PackedColor(kWhite)).bits(),
                    ValueOr(mesh.uvs, i, Vec2(0)),
                    ValueOr(mesh.finish, i, PackedColor(kVinylFinish)).bits()};
  }
  copy.hasChanged = copy.bytes > 0;
  copy.thinned.clear();
  copy.thinnedIndices.clear();
  const GLenum usage = copy.hasChanged ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  copy.indexCount = mesh.indices.size();
  glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, copy.indexCount * sizeof(uint32_t), mesh.indices.data(),
               usage);
  copy.bytes = vertices_.size() * sizeof(Vertex) + copy.indexCount * sizeof(uint32_t);
}

size_t GpuStore::Upload(const Texture& texture, int levelsLeftOut) {
  const bool mipmaps = HasMipmaps(texture);
  const GLint filter = texture.holdsDepth ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  size_t bytes = 0;  // Those of a picture that is drawn into are not counted: it has to stay.
  if (texture.holdsDepth) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, texture.width, texture.height, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  } else if (texture.holdsAlpha) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED,
                 GL_UNSIGNED_BYTE, texture.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const GLint channels[] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, channels);
    bytes = texture.pixels.size();
  } else {
    std::vector<uint8_t> pixels = texture.CopyPixels();
    int width = texture.width;
    int height = texture.height;
    // A software driver builds mipmaps by drawing, and compiles a program for each new size of
    // picture that it meets: a tenth of a second or more, where halving here takes milliseconds.
    const auto halve = [&] {
      pixels = HalvedPixels(pixels, width, height);
      width = std::max(width / 2, 1);
      height = std::max(height / 2, 1);
    };
    for (int left = 0; left < levelsLeftOut && !pixels.empty() && (width > 1 || height > 1);
         ++left) {
      halve();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    bytes = pixels.size();
    for (int level = 1; mipmaps && !pixels.empty() && (width > 1 || height > 1); ++level) {
      halve();
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
      bytes += pixels.size();
    }
    if (mipmaps && pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return bytes;
}

void GpuStore::Free(GpuCopy& copy) {
  copy.bytes = 0;
  glDeleteVertexArrays(1, &copy.vertexArray);
  glDeleteBuffers(2, copy.buffers);
  glDeleteTextures(1, &copy.texture);
  copy.isFreed = true;
}

}  // namespace eggshelf
