#include "engine/render/gl/painter.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

constexpr PropertyId kModel("uModel");
constexpr PropertyId kNormalMatrix("uNormalMatrix");
constexpr PropertyId kShadowMatrix("uShadowMatrix");
constexpr PropertyId kTint("uTint");
constexpr PropertyId kMeshHasFinish("uMeshHasFinish");
constexpr int kTrianglesToHandOver = 6000;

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
  return GL_ONE;
}

void SetBlending(const Material& material) {
  const GLenum source = FactorOf(material.GetFloat("_SrcBlend"));
  const GLenum destination = FactorOf(material.GetFloat("_DstBlend"));
  Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
  // The picture's alpha says how much the edge filter may touch a pixel.
  if (material.GetFloat("_KeepSharp") > 0) {
    glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

bool IsOn(const Shader::Feature& feature, const Draw& draw) {
  if (draw.texture && feature.property == draw.material->mainTextureId()) return true;
  const ShaderProperties::Value* value = draw.material->Find(feature.property);
  return value && (value->texture || value->numbers.x > 0);
}

// The inverse transpose up to a positive factor, which a scale of zero does not upset.
Mat4 NormalMatrix(const glm::mat3& axes) {
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  return Mat4(glm::determinant(axes) < 0 ? -cofactors : cofactors);
}

}  // namespace

void Painter::Clear(std::optional<Color> color, bool depth) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Painter::Paint(const Draw& draw) {
  const Mesh::SubMesh range = IndexRangeOf(draw, store.Bind(*draw.mesh));
  if (range.indexCount == 0) return;
  Program& program = ProgramFor(draw);
  if (!program.isValid()) return;
  program.Use();
  SetUniforms(program, draw);
  SetState(draw);

  glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(range.firstIndex * sizeof(uint32_t)));
  ++stats.draws;
  stats.triangles += range.indexCount / 3;
  trianglesHeld_ += range.indexCount / 3;
  if (trianglesHeld_ >= kTrianglesToHandOver) HandOver();
}

void Painter::HandOver() {
  trianglesHeld_ = 0;
  if (isSoftware) glFlush();
}

void Painter::PaintDepth(Draw draw) {
  depth_.SetFloat("_Cull", draw.material->GetFloat("_Cull"));
  draw.material = &depth_;
  Paint(draw);
}

bool Painter::HasFailed(const Shader& shader) const {
  return std::ranges::any_of(programs_, [&](const auto& entry) {
    return entry.first.first == &shader && !entry.second.isValid();
  });
}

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

void Painter::SetUniforms(Program& program, const Draw& draw) {
  const ShaderGlobals& globals = Service<ShaderGlobals>();
  for (Program::Uniform& uniform : program.uniforms) {
    if (uniform.type == GL_FLOAT_MAT4) {
      SetMatrix(uniform, draw);
      continue;
    }
    const ShaderProperties::Value* value = draw.material->FindOwn(uniform.id);
    if (!value) value = frameValues.FindOwn(uniform.id);
    if (!value) value = globals.FindOwn(uniform.id);

    if (uniform.type == GL_SAMPLER_2D) {
      const bool replaced = draw.texture && uniform.id == draw.material->mainTextureId();
      glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
      store.Bind(replaced ? draw.texture : value ? value->texture.get() : nullptr);
      continue;
    }
    Vec4 numbers = value ? value->numbers : uniform.fallback;
    if (uniform.id == kTint) numbers = draw.tint;
    if (uniform.id == kMeshHasFinish) numbers = Vec4(!draw.mesh->finish.empty());
    if (std::exchange(uniform.sent, numbers) == numbers) continue;
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.location, numbers.x);
    } else {
      glUniform4fv(uniform.location, 1, &numbers.x);
    }
  }
}

void Painter::SetMatrix(const Program::Uniform& uniform, const Draw& draw) const {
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
  glFrontFace(glm::determinant(glm::mat3(draw.transform)) < 0 ? GL_CCW : GL_CW);

  const bool tests = material.GetFloat("_ZTest") > 0;
  const bool writes = material.GetFloat("_ZWrite") > 0;
  Switch(GL_DEPTH_TEST, tests || writes);
  glDepthFunc(tests ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(writes);

  Switch(GL_SCISSOR_TEST, draw.clip.has_value());
  if (draw.clip) {
    const auto pixel = [&](Vec2 point) {
      return glm::ivec2(glm::round(glm::clamp(point / kScreenSize, 0.f, 1.f) * pictureSize));
    };
    const glm::ivec2 corner = pixel(draw.clip->min);
    const glm::ivec2 size = glm::max(pixel(draw.clip->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
  }
}

}  // namespace eggshelf
