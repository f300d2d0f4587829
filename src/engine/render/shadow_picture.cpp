#include "engine/render/shadow_picture.h"

#include <meshoptimizer.h>

#include "engine/render/draw_list.h"

namespace eggshelf {
namespace {

constexpr int kSide = ShadowPicture::kTexels;
constexpr int kArea = kSide * kSide;
constexpr float kUncovered = 1;
// From the middle outward.
constexpr float kBlur[] = {0.185f, 0.1875f, 0.096f, 0.064f, 0.039f, 0.021f};
constexpr int kBlurReach = std::size(kBlur) - 1;
// Nothing is drawn this near the rim. It stays clear, so that nothing outside the map is shaded.
constexpr int kRim = kBlurReach + 1;

// A shadow is a small map blurred over several texels, so a mesh of more triangles than this casts
// it through fewer, which stray from it by less than a texel.
constexpr size_t kMostCasting = 6000;
constexpr size_t kStandInTriangles = 1500;
// In the world: a texel of the finest map is about 0.05.
constexpr float kMostStray = 0.03f;

// The indices that cast the draw's shadow. The stand-in is made when the mesh is first seen, and
// again once a changed mesh has held still for a frame, so one that changes from frame to frame
// casts through all of its own.
std::span<const uint32_t> CastingIndices(const Draw& draw) {
  const Mesh& mesh = *draw.mesh;
  const Mesh::SubMesh range = IndexRangeOf(draw, mesh.indices.size());
  const std::span<const uint32_t> drawn(mesh.indices.data() + range.firstIndex, range.indexCount);
  if (drawn.size() <= 3 * kMostCasting) return drawn;
  std::vector<ShadowStandIn>& standIns = mesh.shadow.value;
  auto standIn = std::ranges::find_if(standIns, [&](const ShadowStandIn& some) {
    return some.firstIndex == range.firstIndex && some.indexCount == range.indexCount;
  });
  if (standIn == standIns.end()) {
    standIn = standIns.insert(standIn, {range.firstIndex, range.indexCount, mesh.revision});
  } else if (standIn->revision != mesh.revision) {
    *standIn = {range.firstIndex, range.indexCount, mesh.revision};
    return drawn;
  }
  std::vector<uint32_t>& indices = standIn->indices;
  if (indices.empty()) {
    // Smooth surfaces simplify well; many small pieces need the coarser sloppy pass.
    const float* places = &mesh.positions[0].x;
    const float size = glm::length(mesh.bounds.Size()) * glm::length(glm::mat3(draw.transform)[0]);
    const float error = kMostStray / size;
    indices.resize(drawn.size());
    indices.resize(meshopt_simplify(indices.data(), drawn.data(), drawn.size(), places,
                                    mesh.positions.size(), sizeof(Vec3), 3 * kStandInTriangles,
                                    error));
    if (indices.size() > 3 * kStandInTriangles) {
      indices.resize(meshopt_simplifySloppy(indices.data(), std::vector(indices).data(),
                                            indices.size(), places, mesh.positions.size(),
                                            sizeof(Vec3), 3 * kStandInTriangles, error));
    }
  }
  return indices;
}

// Twice the area, below zero when the corners run clockwise.
float DoubleArea(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

template <int kTexelStep>
void Blur(const float* __restrict from, float* __restrict to) {
  constexpr int kStep = 2 * kTexelStep;
  for (int i = 2 * kBlurReach * kSide; i < 2 * (kSide - kBlurReach) * kSide; ++i) {
    float sum = from[i] * kBlur[0];
#pragma GCC unroll 8
    for (int k = 1; k <= kBlurReach; ++k) {
      sum += (from[i - k * kStep] + from[i + k * kStep]) * kBlur[k];
    }
    to[i] = sum;
  }
}

}  // namespace

ShadowPicture::ShadowPicture() : cover_(kArea), halfBlurred_(kArea) {
  for (std::shared_ptr<Texture>& texture : textures_) {
    texture = std::make_shared<Texture>(Texture{.width = kSide,
                                                .height = kSide,
                                                .pixels = std::vector<uint8_t>(4 * kArea),
                                                .mipmaps = false});
  }
}

void ShadowPicture::Begin(const Mat4& lightMatrix) {
  // The middles of the texels lie on whole numbers.
  const Vec3 half(kSide / 2, kSide / 2, 0.5f);
  toTexels_ = Compose(half - Vec3(0.5f, 0.5f, 0), kNoRotation, half) * lightMatrix;
  depths_.assign(kArea, kUncovered);
}

int ShadowPicture::Add(const Draw& draw) {
  const Mesh& mesh = *draw.mesh;
  const glm::mat4x3 matrix(toTexels_ * draw.transform);
  corners_.resize(mesh.positions.size());
  std::ranges::transform(mesh.positions, corners_.begin(),
                         [&](Vec3 position) { return matrix * Vec4(position, 1); });

  const auto cull = static_cast<Cull>(draw.material->GetFloat("_Cull"));
  const bool isMirrored = glm::determinant(glm::mat3(draw.transform)) < 0;
  const float hiddenSign = cull == Cull::Off ? 0 : (cull == Cull::Back) != isMirrored ? 1 : -1;
  const std::span<const uint32_t> indices = CastingIndices(draw);
  const uint32_t* index = indices.data();
  const int count = static_cast<int>(indices.size() / 3);
  for (int i = 0; i < count; ++i, index += 3) {
    const Vec3 a = corners_[index[0]], b = corners_[index[1]], c = corners_[index[2]];
    const float doubleArea = DoubleArea(a, b, c);
    if (doubleArea * hiddenSign <= 0 && doubleArea != 0) Fill(a, b, c, doubleArea);
  }
  return count;
}

void ShadowPicture::Fill(Vec3 a, Vec3 b, Vec3 c, float doubleArea) {
  const auto inside = [](Vec2 point) {
    return glm::ivec2(glm::clamp(point, kRim - 1.f, kSide - kRim - 1.f));
  };
  const glm::ivec2 first = inside(glm::min(glm::min(a, b), c)) + 1;
  const glm::ivec2 last = inside(glm::max(glm::max(a, b), c));
  const float scale = 1 / doubleArea;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 texel(x, y);
      const float ofA = DoubleArea(texel, b, c) * scale;
      const float ofB = DoubleArea(texel, c, a) * scale;
      const float ofC = DoubleArea(texel, a, b) * scale;
      const float depth = a.z + (b.z - a.z) * ofB + (c.z - a.z) * ofC;
      float& nearest = depths_[y * kSide + x];
      nearest = std::min(nearest, std::min(std::min(ofA, ofB), ofC) >= 0 ? depth : kUncovered);
    }
  }
}

void ShadowPicture::End() {
  std::ranges::transform(depths_, cover_.begin(),
                         [](float depth) { return depth < kUncovered ? Vec2(1, depth) : Vec2(0); });
  Blur<1>(&cover_[0].x, &halfBlurred_[0].x);
  Blur<kSide>(&halfBlurred_[0].x, &cover_[0].x);
  last_ = 1 - last_;
  Texture& texture = *textures_[last_];
  uint8_t* pixel = texture.pixels.data();
  for (const Vec2& cover : cover_) {
    const glm::ivec2 bytes(cover * 255.f + 0.5f);
    pixel[0] = bytes.x;
    pixel[1] = bytes.y;
    pixel += 4;
  }
  ++texture.revision;
}

}  // namespace eggshelf
