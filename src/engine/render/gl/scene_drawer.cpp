#include "engine/render/gl/scene_drawer.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/quad.h"
#include "engine/render/warm_variant.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

// A draw counts as still once it has looked the same for so many frames.
constexpr int kFramesToSettle = 3;
constexpr size_t kTrianglesWorthKeeping = 1500;
// Shader time starts over before a float gets too coarse for it.
constexpr double kTimeLoop = 3600;
// How far back a parallel view is taken to look from.
constexpr float kParallelEye = 100;

// Drawn after the solid things, the backdrop is shaded only where it shows.
void PutOffBackdrop(std::vector<VisibleDraw>& draws) {
  if (draws.empty() || draws.front().draw.material->GetFloat("_LiesFarthest") == 0) return;
  const auto hides = [](const VisibleDraw& item) {
    return item.IsSolid() && item.draw.material->GetFloat("_DstBlend") == 0;
  };
  const auto solids = draws.begin() + 1;
  std::rotate(draws.begin(), solids, std::find_if_not(solids, draws.end(), hides));
}

}  // namespace

SceneDrawer::SceneDrawer(Painter& painter) : painter_(painter), shadows_(painter) {
  copy_.SetDepthTest(false);
  copy_.SetDepthWrite(true);
}

void SceneDrawer::DrawScene(const RenderTarget& target, Features features) {
  SetFrameValues(target);
  const std::vector<Camera*> cameras = Camera::AllActive();
  if (cameras.empty() || cameras.front()->clearMode != ClearMode::Color) {
    target.Bind();
    Painter::Clear(kBlack, true);
  }
  for (const Camera* camera : cameras) {
    DrawCamera(*camera, target, features, camera == cameras.front());
  }
}

void SceneDrawer::SetFrameValues(const RenderTarget& target) {
  const Lighting& lighting = Service<Lighting>();
  painter_.pictureSize = target.size();
  ShaderProperties& values = painter_.frameValues;
  values.SetVector("uScreen", {painter_.pictureSize, 1.f / painter_.pictureSize});
  values.SetFloat("uTime", std::fmod(Time::Now(), kTimeLoop));
  values.SetVector("uLightDirection", {Normalized(lighting.towardsLight), 0});
  values.SetColor("uLightColor", lighting.lightColor);
  values.SetColor("uFogColor", lighting.fogColor);
  values.SetVector("uFogRange", {lighting.fogStart, lighting.fogEnd, 0, 0});
}

void SceneDrawer::DrawCamera(const Camera& camera, const RenderTarget& target, Features features,
                             bool keepsStill) {
  std::vector<VisibleDraw> draws = ListDraws(camera);
  PutOffBackdrop(draws);
  const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  const Vec3 back = camera.orthographic ? -camera.node()->forward() * kParallelEye : kZero;
  painter_.frameValues.SetVector("uCameraPosition", {camera.node()->position() + back, 1});

  std::vector<DepthPass> passes;
  for (const auto& feature : features) {
    if (feature->isActive) feature->AddRenderPasses(passes, {target.size().x, target.size().y});
  }
  painter_.viewProjection = viewProjection;
  for (const DepthPass& pass : passes) DrawDepth(pass, draws);

  target.Bind();
  // A kept picture is copied over every pixel of the target, so that clearing it first would be
  // wasted.
  // Multisampled pictures keep no depth texture to copy, and a GPU has no need to keep them.
  const bool keeps =
      keepsStill && camera.clearMode == ClearMode::Color && target.depthTexture() != nullptr;
  if (camera.clearMode == ClearMode::Color && !keeps)
    Painter::Clear(WithAlpha(camera.backgroundColor, 1), true);
  if (camera.clearMode == ClearMode::Depth) Painter::Clear({}, true);
  const auto firstReceiver = std::ranges::find(
      draws, true, [](const VisibleDraw& item) { return item.draw.receivesShadows; });
  // What needs no shadow is being filled while the shadows are worked out.
  if (keeps) {
    PaintKeepingStill(target, camera.backgroundColor, {draws.begin(), firstReceiver});
  } else {
    PaintAll({draws.begin(), firstReceiver});
  }
  painter_.HandOver();
  shadows_.Update(draws);
  PaintAll({firstReceiver, draws.end()});
}

void SceneDrawer::PaintAll(std::span<const VisibleDraw> draws) {
  // With their depth laid down first, see-through parts show as one shape, not as layers.
  const auto wantsDepthFirst = [](const VisibleDraw& item) {
    return item.draw.material->GetFloat("_DepthFirst") > 0;
  };
  for (size_t i = 0; i < draws.size(); ++i) {
    if (i == 0 || !wantsDepthFirst(draws[i - 1])) {
      for (size_t k = i; k < draws.size() && wantsDepthFirst(draws[k]); ++k)
        LayDepth(draws[k].draw);
    }
    painter_.Paint(draws[i].draw);
  }
}

// A software driver spends most of a frame placing triangles, though most of a scene stays as it
// was: a wall of toys while the team is chosen. The depth test puts solid things in their place
// whatever their order, so those that have looked the same for a few frames are drawn first, their
// picture is kept, and the next frames start from it while every one of them stays so. What settles
// later is added to the kept picture; what moves is drawn on it.
void SceneDrawer::PaintKeepingStill(const RenderTarget& target, Color clear,
                                    std::span<const VisibleDraw> draws) {
  const auto isSolid = [](const VisibleDraw& item) {
    return item.IsOrderFree() && item.draw.material->GetFloat("_DepthFirst") == 0;
  };
  const size_t solids = std::ranges::find_if_not(draws, isSolid) - draws.begin();
  std::vector<std::optional<Painter::Look>> looks;
  std::unordered_map<uint64_t, int> ages;
  for (const VisibleDraw& item : draws.first(solids)) {
    const std::optional<Painter::Look> look = looks.emplace_back(painter_.LookOf(item.draw));
    if (!look) continue;
    const auto last = ages_.find(look->sum);
    ages.try_emplace(look->sum, last == ages_.end() ? 1 : last->second + 1);
  }
  ages_ = std::move(ages);

  const bool fits = still_ && still_->size() == target.size() && still_->kind() == target.kind();
  const bool isKept =
      fits && clear == stillClear_ && !keptLooks_.empty() &&
      std::ranges::all_of(keptLooks_, [&](uint64_t sum) { return ages_.contains(sum); });
  if (isKept) {
    Copy(*still_, target);
  } else {
    keptLooks_.clear();
    Painter::Clear(WithAlpha(clear, 1), true);
  }
  std::vector<VisibleDraw> settled;
  std::vector<uint64_t> settledLooks;
  std::vector<VisibleDraw> unsettled;
  size_t settledTriangles = 0;
  for (size_t i = 0; i < solids; ++i) {
    const std::optional<Painter::Look>& look = looks[i];
    if (look && keptLooks_.contains(look->sum)) continue;
    if (look && ages_.at(look->sum) >= kFramesToSettle) {
      settled.push_back(draws[i]);
      settledLooks.push_back(look->sum);
      settledTriangles += look->triangles;
    } else {
      unsettled.push_back(draws[i]);
    }
  }
  // A kept picture costs the driver a pass over every pixel to copy, which only pays for a good
  // many triangles.
  if (settledTriangles < kTrianglesWorthKeeping) {
    unsettled.insert(unsettled.end(), settled.begin(), settled.end());
    settled.clear();
  }
  PaintAll(settled);
  if (!settled.empty()) {
    if (!fits) still_.emplace(painter_.store, target.size(), target.kind());
    stillClear_ = clear;
    Copy(target, *still_);
    target.Bind();
    keptLooks_.insert(settledLooks.begin(), settledLooks.end());
  }
  PaintAll(unsettled);
  PaintAll(draws.subspan(solids));
}

// A copy of the driver's own would have the game wait until everything drawn before it is filled. A
// draw is queued behind that drawing, and the game draws on meanwhile.
void SceneDrawer::Copy(const RenderTarget& from, const RenderTarget& to) {
  copy_.SetTexture("_Colors", from.texture());
  copy_.SetTexture("_Depths", from.depthTexture());
  to.Bind();
  painter_.Paint({.mesh = UnitQuad().get(), .material = &copy_});
}

void SceneDrawer::LayDepth(const Draw& draw) {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  painter_.PaintDepth(draw);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SceneDrawer::DrawDepth(const DepthPass& pass, std::span<const VisibleDraw> draws) {
  const RenderTarget target(painter_.store, pass.target);
  Painter::Clear({}, true);
  for (const VisibleDraw& item : draws) {
    if (item.IsSolid() && InMask(item.draw.layer, pass.mask)) {
      painter_.PaintDepth(item.draw);
    }
  }
  Service<ShaderGlobals>().SetTexture(pass.textureName, pass.target);
}

void SceneDrawer::WarmUp(const RenderTarget& target, const Material& material,
                         bool receivesShadows) {
  DrawSpeck(target, material, false);
  if (receivesShadows) DrawSpeck(target, material, true);
}

void SceneDrawer::WarmUp(const RenderTarget& target, const Shader& shader) {
  if (shader.warmVariants.empty()) DrawSpeck(target, Material(shader.name), false);
  for (const std::vector<std::string>& words : shader.warmVariants) {
    const WarmVariant variant(shader, words);
    DrawSpeck(target, variant.material, variant.receivesShadows);
  }
}

void SceneDrawer::WarmUpKeeping(const RenderTarget& target) {
  if (!target.depthTexture()) return;
  still_.emplace(painter_.store, target.size(), target.kind());
  Copy(target, *still_);
  Copy(*still_, target);
  keptLooks_.clear();
}

void SceneDrawer::DrawSpeck(const RenderTarget& target, const Material& material,
                            bool receivesShadows) {
  target.Bind();
  painter_.viewProjection = Mat4(1);
  painter_.hasShadows = true;
  const Rect corner{{0, 0}, kScreenSize / Vec2(target.size())};
  const Draw speck{.mesh = UnitQuad().get(),
                   .material = &material,
                   .transform = Compose(kZero, kNoRotation, Vec3(2)),
                   .clip = corner,
                   .receivesShadows = receivesShadows};
  PaintAll(std::array{VisibleDraw{.draw = speck, .bounds = {}}});
}

}  // namespace eggshelf
