/*
 * Turns draws into GL calls, one at a time. Paint binds the mesh, may swap its indices for a
 * thinned run, picks the program variant, sends the uniforms and sets the state before it draws.
 * LookOf makes the same choices without drawing and folds them into a number by which two pictures
 * of a draw can be compared. Both read the view's matrices, picture size and frame values from the
 * painter, so these have to be in place first. The estimates of size on the screen lean towards
 * too much detail: zero means that nothing may be left out.
 */
#include "engine/render/gl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

// These uniforms are filled from the draw or the view and not looked up by ValueOf, except the
// time, which makes LookOf give up.
constexpr PropertyId kModel("uModel");
constexpr PropertyId kNormalMatrix("uNormalMatrix");
constexpr PropertyId kShadowMatrix("uShadowMatrix");
constexpr PropertyId kTint("uTint");
constexpr PropertyId kMeshHasFinish("uMeshHasFinish");
constexpr PropertyId kTime("uTime");
constexpr int kTrianglesToHandOver = 6000;
// A mesh whose triangles may stray by this much of a pixel looks the same.
constexpr float kUnseenPixels = 0.35f;

// Folds the value's bytes into a running sum.
template <class T>
uint64_t Mixed(uint64_t sum, const T& value) {
  // Padding inside T would be mixed in as well and could tell equal values apart, so T should have
  // none.
  std::array<unsigned char, sizeof(T)> bytes;
  std::memcpy(bytes.data(), &value, sizeof(T));
  // This is a step of 64-bit FNV-1a, so the order in which values are mixed matters.
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 1099511628211u;
  return sum;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

GLenum FactorOf(float code) {
  switch (static_cast<BlendFactor>(code)) {
    case BlendFactor::Zero:
      return GL_ZERO;
    case BlendFactor::One:
      return GL_ONE;
    case BlendFactor::SrcColor:
      return GL_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstColor:
      return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
      return GL_ONE_MINUS_DST_COLOR;
    case BlendFactor::SrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
  }
  // A code outside the enum ends up here.
  return GL_ONE;
}

void SetBlending(const Material& material) {
  const GLenum source = FactorOf(material.GetFloat("_SrcBlend"));
  const GLenum destination = FactorOf(material.GetFloat("_DstBlend"));
  // One and Zero simply replace what is there, so blending is off, and the shader's alpha is then
  // written as it is, whatever _KeepSharp says.
  Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
  // The picture's alpha says how much the edge filter may touch a pixel.
  if (material.GetFloat("_KeepSharp") > 0) {
    // Takes alpha away: a source alpha of 0.75 over 1 leaves 0.25, so the filter shades that pixel
    // less. The other branch would keep it at 0.75 + 0.25 = 1.
    glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

bool IsOn(const Shader::Feature& feature, const Draw& draw) {
  // TextureOf lets the draw's texture replace the main one, so the feature has to be on even if
  // the material has none.
  if (draw.texture && feature.property == draw.material->mainTextureId()) return true;
  const ShaderProperties::Value* value = draw.material->Find(feature.property);
  return value && (value->texture || value->numbers.x > 0);
}

float LargestScale(const Mat4& transform) {
  const glm::mat3 axes(transform);
  return std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}

// Of the draw's mesh, in the world.
float LargestSide(const Draw& draw) {
  const Vec3 size = draw.mesh->bounds.Size();
  return std::max({size.x, size.y, size.z}) * LargestScale(draw.transform);
}

// The inverse transpose up to a positive factor, which a scale of zero does not upset.
Mat4 NormalMatrix(const glm::mat3& axes) {
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  // Cofactors are the inverse transpose times the determinant, whose sign has to be undone or
  // mirrored draws would get their normals inside out. A scale of (2, 1, 1) gives (1, 2, 2), which
  // is twice (0.5, 1, 1).
  return Mat4(glm::determinant(axes) < 0 ? -cofactors : cofactors);
}

}  // namespace

void Painter::Clear(std::optional<Color> color, bool depth) {
  // glClear obeys the scissor and the depth mask, which the last draw may have left set. SetState
  // sets both anew for the next one.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Painter::Paint(const Draw& draw) {
  // Bind has to come first: it creates the GL copy that Thinned reads, and leaves bound the index
  // buffer that Thinned may fill again.
  Mesh::SubMesh range = IndexRangeOf(draw, store.Bind(*draw.mesh));
  if (range.indexCount == 0) return;
  range = store.Thinned(*draw.mesh, range, UnseenShare(draw));
  Program& program = ProgramFor(draw);
  // An invalid program stays in programs_, so its draws are skipped without another compilation
  // and HasFailed can find it.
  if (!program.isValid()) return;
  program.Use();
  SetUniforms(program, draw);
  SetState(draw);

  // GL wants the offset in bytes: a range that starts at index 300 starts at byte 1200.
  glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(range.firstIndex * sizeof(uint32_t)));
  ++stats.draws;
  stats.triangles += range.indexCount / 3;
  trianglesHeld_ += range.indexCount / 3;
  if (trianglesHeld_ >= kTrianglesToHandOver) HandOver();
}

// Gives nothing when the picture could change without the number changing. Binding and thinning go
// as in Paint, so the range mixed in is the one that Paint would draw now, and a switch to a
// thinned run changes the look.
std::optional<Painter::Look> Painter::LookOf(const Draw& draw) {
  Mesh::SubMesh range = IndexRangeOf(draw, store.Bind(*draw.mesh));
  range = store.Thinned(*draw.mesh, range, UnseenShare(draw));
  Program& program = ProgramFor(draw);
  if (!program.isValid()) return std::nullopt;
  uint64_t look = ViewLook();
  const auto mix = [&look](const auto& value) { look = Mixed(look, value); };
  for (const Program::Uniform& uniform : program.uniforms) {
    if (uniform.id == kTime) return std::nullopt;
    if (uniform.type != GL_SAMPLER_2D) continue;
    const Texture* texture = TextureOf(draw, uniform.id);
    // A texture without pixels of its own is one that is drawn into, and its contents may change
    // while its revision stays.
    if (texture && texture->pixels.empty() && texture->packedPixels.empty()) return std::nullopt;
    mix(texture);
    if (texture) mix(texture->revision);
  }
  mix(draw.mesh);
  mix(draw.mesh->revision);
  mix(range.firstIndex);
  mix(range.indexCount);
  mix(draw.material);
  mix(draw.material->revision());
  mix(draw.transform);
  mix(draw.tint);
  mix(draw.clip.value_or(Rect{}));
  // Tells a draw without a clip from one whose clip equals an empty Rect.
  mix(draw.clip.has_value());
  return Look{look, range.indexCount / 3};
}

// Covers what draws share in a view, starting from FNV's offset basis. A number in frameValues
// that shaders come to read belongs in this list, or looks would stay equal when it changes.
uint64_t Painter::ViewLook() const {
  uint64_t look = Mixed(14695981039346656037u, viewProjection);
  look = Mixed(look, pictureSize);
  look = Mixed(look, hasShadows);
  look = Mixed(look, Service<ShaderGlobals>().revision());
  for (const PropertyId id :
       {"uScreen", "uLightDirection", "uLightColor", "uFogColor", "uFogRange", "uCameraPosition"}) {
    look = Mixed(look, frameValues.GetVector(id));
  }
  return look;
}

void Painter::HandOver() {
  // The count starts again even where nothing is flushed. Draws of 2500, 2500 and 1000 triangles
  // reach the limit with the third.
  trianglesHeld_ = 0;
  if (isSoftware) glFlush();
}

// Takes the draw by value, as it swaps the material. The culling is copied before the swap, and
// for each draw, since depth_ is shared by them all.
void Painter::PaintDepth(Draw draw) {
  depth_.SetFloat("_Cull", draw.material->GetFloat("_Cull"));
  draw.material = &depth_;
  Paint(draw);
}

// Knows only the variants that ProgramFor has built so far: one invalid variant is enough, and a
// shader not yet drawn has not failed.
bool Painter::HasFailed(const Shader& shader) const {
  return std::ranges::any_of(programs_, [&](const auto& entry) {
    return entry.first.first == &shader && !entry.second.isValid();
  });
}

// A variant is known by its shader's address and the text of its defines. Names that the shader's
// conditions lack are dropped, so a material with keywords A and B shares the program of one with
// A alone if only A is a condition.
Program& Painter::ProgramFor(const Draw& draw) {
  const Shader& shader = draw.material->shader();
  std::string defines;
  const auto define = [&](std::string_view name) {
    if (shader.conditions.contains(name)) defines.append("#define ").append(name).append("\n");
  };
  for (const std::string& keyword : draw.material->keywords()) define(keyword);
  for (const Shader::Feature& feature : shader.features) {
    if (IsOn(feature, draw)) define(feature.name);
  }
  if (hasShadows && draw.receivesShadows) define("RECEIVES_SHADOWS");

  const auto [entry, isNew] = programs_.try_emplace({&shader, defines}, shader, defines);
  if (isNew) {
    ++stats.shadersCompiled;
    // One that is logged in play wants a `#warm` line in its shader.
    std::ranges::replace(defines, '\n', ' ');
    Log("[Graphics] Compiled {} {}", shader.name, defines);
  }
  return entry->second;
}

// The material wins over the frame, and the frame over the globals. Null leaves a number at the
// uniform's fallback and a texture at the store's plain white.
const ShaderProperties::Value* Painter::ValueOf(const Draw& draw, PropertyId id) const {
  const ShaderProperties::Value* value = draw.material->FindOwn(id);
  if (!value) value = frameValues.FindOwn(id);
  if (!value) value = Service<ShaderGlobals>().FindOwn(id);
  return value;
}

const Texture* Painter::TextureOf(const Draw& draw, PropertyId id) const {
  if (draw.texture && id == draw.material->mainTextureId()) return draw.texture;
  const ShaderProperties::Value* value = ValueOf(draw, id);
  return value ? value->texture.get() : nullptr;
}

void Painter::SetUniforms(Program& program, const Draw& draw) {
  for (Program::Uniform& uniform : program.uniforms) {
    if (uniform.type == GL_FLOAT_MAT4) {
      SetMatrix(uniform, draw);
      continue;
    }
    if (uniform.type == GL_SAMPLER_2D) {
      // The store binds to the active unit, so the unit is chosen first.
      glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
      const Texture* texture = TextureOf(draw, uniform.id);
      store.Bind(texture, LevelsUnseen(draw, texture, uniform.id));
      continue;
    }
    const ShaderProperties::Value* value = ValueOf(draw, uniform.id);
    Vec4 numbers = value ? value->numbers : uniform.fallback;
    // The draw's own values come after the lookup so that they win over a material's.
    if (uniform.id == kTint) numbers = draw.tint;
    if (uniform.id == kMeshHasFinish) numbers = Vec4(!draw.mesh->finish.empty());
    // GL keeps uniform values with each program, so what was last sent to this one still holds and
    // need not be sent again.
    if (std::exchange(uniform.sent, numbers) == numbers) continue;
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.location, numbers.x);
    } else {
      glUniform4fv(uniform.location, 1, &numbers.x);
    }
  }
}

namespace {

/// Texels to a pixel, at the least, of a flat draw that lies square to the view and unturned on
/// the screen, as it then shrinks evenly, even in perspective. Zero for any other.
float FlatTexelsPerPixel(float texelsPerUnit, const Mat4& matrix, Vec2 pictureSize) {
  const float depth = std::abs(matrix[3][3]);
  const float scale = std::max(std::abs(matrix[0][0]), std::abs(matrix[1][1]));
  constexpr float kStraight = 1e-6f;
  // Neither axis may lean into the other or change w, so that one scale holds all over the draw.
  // The tolerances grow with the matrix, whatever its units.
  const bool isSquare = std::abs(matrix[0][1]) <= kStraight * scale &&
                        std::abs(matrix[1][0]) <= kStraight * scale &&
                        std::abs(matrix[0][3]) <= kStraight * depth &&
                        std::abs(matrix[1][3]) <= kStraight * depth && depth > 0;
  if (!isSquare) return 0;
  // Clip space is 2 wide, hence the half: a scale of 0.5 at depth 1 on 1000 pixels makes 250
  // pixels to a unit, and 500 texels to a unit then make 2 to a pixel. The larger axis gives the
  // smaller, more careful result.
  const float pixelsPerUnit =
      std::max(std::abs(matrix[0][0]) * pictureSize.x, std::abs(matrix[1][1]) * pictureSize.y) /
      (2 * depth);
  return texelsPerUnit / pixelsPerUnit;
}

}  // namespace

float Painter::SpreadTexelsPerPixel(const Draw& draw, const Texture& texture,
                                    const Shader::UvMapped& mapped) const {
  const float spread = LeastUvSpread(*draw.mesh);
  if (spread <= 0) return 0;
  const Vec2 pixels = NearestPixelsPerUnit(draw);
  if (pixels.x <= 0) return 0;
  const ShaderProperties::Value* tiling = draw.material->Find(mapped.tiling);
  const float repeats = tiling ? std::sqrt(std::abs(tiling->numbers.x * tiling->numbers.y)) : 1;
  // With a spread of 0.5, a tiling of 4 by 1 (a mean of 2), a texture of 512 by 128 (a mean of
  // 256) and a scale of 2, this is 0.5 * 2 * 256 / 2 = 128. At 8 by 4 pixels to a unit, the result
  // is 128 / 8 = 16.
  const float texelsPerUnit = spread * repeats * std::sqrt(float(texture.width) * texture.height) /
                              LargestScale(draw.transform);
  // A card takes the largest of the four slopes, which is at least the root of half the area's.
  return texelsPerUnit / std::sqrt(2 * pixels.x * pixels.y);
}

Vec2 Painter::NearestPixelsPerUnit(const Draw& draw, bool fromWhereItShows) const {
  const Mat4& toClip = viewProjection;
  // The row of the matrix that yields w. It is zero without perspective, and the depth is then the
  // same everywhere.
  const Vec3 towardsW(toClip[0][3], toClip[1][3], toClip[2][3]);
  const Vec3 middle(draw.transform * Vec4(draw.mesh->bounds.Center(), 1));
  const float reach = glm::length(draw.mesh->bounds.Size()) / 2 * LargestScale(draw.transform);
  const float depth = glm::dot(towardsW, middle) + toClip[3][3];
  // The w at the nearest point of a sphere around the mesh's bounds.
  const float nearest = depth - reach * glm::length(towardsW);
  constexpr float kNearest = 1e-4f;
  // A mesh that reaches the camera's plane has no limit to its size on the screen. Zero makes the
  // callers keep every triangle and mipmap level.
  if (nearest < kNearest) return Vec2(0);
  // A step moves a point on the screen by its own reach plus what the perspective adds, which is
  // the most at the edge of the screen.
  const float side = fromWhereItShows ? LargestSide(draw) : 0;
  const auto reachOnScreen = [&](int axis, float pixels) {
    const Vec3 along(toClip[0][axis], toClip[1][axis], toClip[2][axis]);
    float off = 1;
    if (fromWhereItShows) {
      const float place = std::abs(glm::dot(along, middle) + toClip[3][axis]) / depth;
      // How far from the screen's middle the mesh can show, where 1 is the edge: a middle at 0.2,
      // a side of 1 and a nearest depth of 10 give 0.3.
      off = std::min(1.f, place + side / nearest);
    }
    // With that 0.3, row lengths of 1.5 and 1, and 1000 pixels, this is 1.8 * 1000 / 20 = 90
    // pixels to a unit.
    return (glm::length(along) + off * glm::length(towardsW)) * pixels / (2 * nearest);
  };
  return {reachOnScreen(0, pictureSize.x), reachOnScreen(1, pictureSize.y)};
}

float Painter::UnseenShare(const Draw& draw) const {
  const Vec2 pixels = NearestPixelsPerUnit(draw, true);
  const float spanned = std::max(pixels.x, pixels.y) * LargestSide(draw);
  // A mesh that spans 140 pixels may stray by 0.35 / 140 = 0.0025 of its size, which Thinned
  // rounds to the finer level 9, or 1/512.
  return spanned > 0 ? kUnseenPixels / spanned : 0;
}

int Painter::LevelsUnseen(const Draw& draw, const Texture* texture, PropertyId id) const {
  if (!texture) return 0;
  float texelsPerPixel = 0;
  if (texture == draw.texture && draw.texelsPerUnit > 0) {
    texelsPerPixel =
        FlatTexelsPerPixel(draw.texelsPerUnit, viewProjection * draw.transform, pictureSize);
  }
  const auto& mapped = draw.material->shader().uvMapped;
  const auto mapping = std::ranges::find(mapped, id, &Shader::UvMapped::texture);
  if (texelsPerPixel <= 0 && mapping != mapped.end() && draw.mesh) {
    texelsPerPixel = SpreadTexelsPerPixel(draw, *texture, *mapping);
  }
  // Written so that NaN fails too. A draw scaled to nothing can give infinity.
  if (!(texelsPerPixel > 0) || !std::isfinite(texelsPerPixel)) return 0;
  // The card samples the nearest level; the margin stays clear of where its rounding may waver.
  constexpr float kMargin = 0.1f;
  // Adding a half before rounding down finds the nearest level: 16 texels to a pixel give 4.4 and
  // so 4 levels, while 1.5 give 0.98 and so none.
  const float level = std::log2(texelsPerPixel) + 0.5f - kMargin;
  return std::max(0, static_cast<int>(std::floor(level)));
}

void Painter::SetMatrix(const Program::Uniform& uniform, const Draw& draw) const {
  // Any matrix uniform without a case below gets this one.
  Mat4 matrix = viewProjection;
  if (uniform.id == kModel) matrix = draw.transform;
  if (uniform.id == kNormalMatrix) matrix = NormalMatrix(glm::mat3(draw.transform));
  if (uniform.id == kShadowMatrix) matrix = shadowMatrix;
  glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
}

void Painter::SetState(const Draw& draw) const {
  const Material& material = *draw.material;
  SetBlending(material);

  const auto cull = static_cast<Cull>(material.GetFloat("_Cull"));
  Switch(GL_CULL_FACE, cull != Cull::Off);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
  // A mirroring transform turns the winding round, so the front face has to switch with it.
  glFrontFace(glm::determinant(glm::mat3(draw.transform)) < 0 ? GL_CCW : GL_CW);

  const bool tests = material.GetFloat("_ZTest") > 0;
  const bool writes = material.GetFloat("_ZWrite") > 0;
  // GL writes no depth while the test is off, so a draw that only writes keeps it on and lets
  // everything pass.
  Switch(GL_DEPTH_TEST, tests || writes);
  glDepthFunc(tests ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(writes);

  Switch(GL_SCISSOR_TEST, draw.clip.has_value());
  if (draw.clip) {
    const auto pixel = [&](Vec2 point) {
      return glm::ivec2(glm::round(glm::clamp(point / kScreenSize, 0.f, 1.f) * pictureSize));
    };
    const glm::ivec2 corner = pixel(draw.clip->min);
    // Both corners are rounded, not the size, so that clips that share an edge meet on the same
    // pixel. A clip turned inside out becomes empty, as glScissor refuses negative sizes.
    const glm::ivec2 size = glm::max(pixel(draw.clip->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
  }
}

}  // namespace eggshelf
