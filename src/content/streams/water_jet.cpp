#include "content/streams/water_jet.h"

#include "game/streams/water_flow.h"

namespace eggshelf {

void LookLikeWater(StreamSkin& stream, Color color, float reach) {
  stream.material = Material::Create("Water", WithAlpha(color, 0.66f));
  stream.material->SetFloat("_Reach", reach);
  // The far wall, seen through the near one, is what reads as the core.
  stream.material2 = stream.material->Clone();
  stream.material2->SetColor(WithAlpha(Lerp(color, kWhite, 0.55f), 0.6f));
  stream.material2->SetCull(Cull::Front);
  stream.material2->SetRenderQueue(render_queue::kTransparent - 1);
}

WaterFlow* AddWaterJet(Node* nozzle, const WaterJet& jet) {
  // A particle leaves every frame, so the fastest screen needs the most of them.
  constexpr float kFastestFrameRate = 144;
  return nozzle->AddChild("Jet")->Add<WaterFlow>([&jet](WaterFlow& flow) {
    flow.maxParticles = 4 + static_cast<int>(jet.reach / jet.speed * kFastestFrameRate);
    flow.flowForce = jet.speed;
    flow.flowSize = jet.radius;
    LookLikeWater(flow, jet.color, jet.reach);
  });
}

}  // namespace eggshelf
