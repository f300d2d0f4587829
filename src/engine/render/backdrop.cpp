/*
 * Adds one full-picture quad to a camera's draws, sorted far behind the rest, and lets it replace
 * or yield to a backdrop that is already in the list.
 */
#include "engine/render/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/quad.h"
#include "engine/scene/node.h"

namespace eggshelf {
namespace {

// Half of int's negative range, which leaves room to add a `sortingOrder` of either sign without
// overflow.
constexpr int kBeforeEverything = -(1 << 30);

}  // namespace

void Backdrop::CollectDraws(const Camera& camera, std::vector<Draw>& draws) {
  material_.SetColor("_TopColor", top);
  material_.SetColor("_BottomColor", bottom);
  material_.SetColor("_GlowColor", glow);
  material_.SetVector("_Glow", {glowCenter, glowRadii});
  // The shader spreads the quad over the picture; this place only keeps it from being culled.
  const Vec3 inView = camera.ViewportToWorldPoint({0.5f, 0.5f, camera.nearClip + 1});
  const Draw draw{.mesh = UnitQuad().get(),
                  .material = &material_,
                  .transform = Compose(inView, kNoRotation, kOne),
                  .sortingOrder = kBeforeEverything + sortingOrder,
                  .layer = node()->layer};

  // Each backdrop has a material of its own, so another one is recognised by the shader they
  // share.
  const auto rival = std::ranges::find_if(draws, [&](const Draw& other) {
    return other.material && &other.material->shader() == &material_.shader();
  });
  if (rival == draws.end()) {
    draws.push_back(draw);
  } else if (rival->sortingOrder <= draw.sortingOrder) {
    *rival = draw;
  }
}

}  // namespace eggshelf
