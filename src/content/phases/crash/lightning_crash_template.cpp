/*
 * Builds the variant in which a storm cloud above the egg strikes its parts off. Build sets up the
 * tap phase, raises the view, replaces the finale's effects and puts the cloud and the bolt in one
 * container. From then on the bolt works by itself: whenever a part is killed it triggers the
 * cloud's flash and redraws its strands a few times, along a fresh zigzag from its own node to the
 * node of the hit effect.
 */
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/prop_rig.h"
#include "engine/core/random_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/tween/animator.h"
#include "game/egg/egg_part.h"
#include "game/egg/egg_spot.h"
#include "game/phases/crash/lightning_crash_phase.h"

namespace eggshelf {
namespace {

constexpr Color kBolt = Rgb(0xffd21f);
constexpr Vec3 kHeadroom{0, 0.55f, 0};  // The camera rises, to fit the cloud in above the egg.

/// Flickers from its node to the place of the hit whenever a part is struck off.
class LightningBolt : public Component {
 public:
  // This and the cloud must be set before a part is struck off, as both are used without a check.
  Ref<Node> target;
  Ref<Animator> cloud;

  /// Later strands are drawn over earlier ones, and all of them over the egg.
  void AddStrand(Color color, float width) {
    auto* strand = node()->AddChild("Strand")->Add<LineRenderer>();
    strand->width = width;
    strand->widthCurve = Curve::Linear(1, 0.45f);
    strand->colorGradient = {{{0, color}}};
    // Counted before the strand joins the list, so the first gets 1, the second 2 and the third 3.
    strand->sortingOrder = std::ssize(strands_) + 1;
    strand->SetSharedMaterial(Material::Create("Trail"));
    // Without this the egg would hide the parts of the bolt that run behind its surface.
    strand->sharedMaterial()->SetDepthTest(false);
    strands_.push_back(strand);
  }

 private:
  // The event belongs to the class and not to one egg, so the subscription must end with the
  // component's active time.
  void Enabled() override {
    EggPart::OnKillPart.Subscribe(this, [this] {
      // When parts fall in quick succession, an older run left going would overwrite the new bolt
      // and then blank it too early.
      StopSequences();
      StartSequence(Flickering());
    });
  }
  void Disabled() override { EggPart::OnKillPart.Unsubscribe(this); }

  // Four shapes of 0.055 seconds each make 0.22 seconds in all; the empty list at the end hides
  // the strands.
  Sequence Flickering() {
    constexpr int kFlickers = 4;
    cloud->SetTrigger("shoot");
    for (int i = 0; i < kFlickers; ++i) {
      Show(Zigzag());
      co_await Seconds(0.055f);
    }
    Show({});
  }

  std::vector<Vec3> Zigzag() {
    constexpr float kStride = 0.26f;
    const Vec3 from = node()->position(), to = target->position();
    const Vec3 across = Normalized(glm::cross(node()->forward(), kForward));
    // Cut down to a whole number: a distance of 2 gives 7 strides and so 6 bends. The minimum of 3
    // leaves two bends even in the shortest bolt.
    const int strides = std::max<int>(3, glm::distance(from, to) / kStride);
    float side = random_.Value() < 0.5f ? -1 : 1;
    std::vector<Vec3> points = {from};
    for (int i = 1; i < strides; ++i, side = -side) {
      // A shift of at most a quarter stride keeps neighbouring points at least half a stride
      // apart, so the line does not double back.
      const float share = (i + random_.Range(-0.25f, 0.25f)) / strides;
      points.push_back(Lerp(from, to, share) + across * side * random_.Range(0.04f, 0.14f));
    }
    points.push_back(to);
    return points;
  }

  // All strands get the same points, so they lie on one another as glow, body and core.
  void Show(const std::vector<Vec3>& points) {
    for (LineRenderer* strand : strands_) strand->points = points;
  }

  std::vector<Ref<LineRenderer>> strands_;
  RandomSource random_;
};

Animator* AddCloud(Node* container) {
  const PropRig rig(container, "storm_cloud", container->position() + 0.2f * kUp, 0.85f);
  Clip flash = Clip(0.35f).Scale(
      rig.hand, {{0, kOne}, {0.15f, {1.18f, 0.8f, 1}}, {0.5f, {0.93f, 1.1f, 1}}, {1, kOne}});
  for (const char* bolt : {"boltL", "boltR"})
    flash.Scale(rig.model->Find(bolt), Curve{{0, 1}, {0.2f, 1.6f}, {1, 1}});
  return rig.Animate(rig.Hover(0), flash);
}

void Build(Node* root) {
  auto* phase = root->Add<LightningCrashPhase>();
  SetUpTapPhase(*phase);
  // The same offset is added to the cloud's container below; change both through the constant.
  phase->phaseView->node()->Translate(kHeadroom, Space::World);
  // This variant leaves sooner than the others.
  for (Ref<ParticleSystem>& fx : phase->finale.completeFxes) {
    Destroy(fx->node());
    fx = AddEffect(root, effects::GoneWithin(effects::StarBurst(), 0.4f), stage::kEggCenter);
  }
  phase->egg = AddEggPlace(phase->eggSpot->node());
  phase->lightningContainer = AddPropContainer(root, StagePoint({540, 1270}, 5.2f) + kHeadroom);
  phase->phaseStartSound = SoundNamed("lightning_start");
  phase->hitSound = SoundNamed("lightning_hit");
  phase->hitFx = AddEffect(root, effects::GoneWithin(ChocolateHit(effects::Sparks(kBolt)), 0.55f));
  phase->destroyFriendsCount = 2;

  phase->verticalLightning = phase->lightningContainer.node->AddChild("Lightning");
  auto* bolt = phase->verticalLightning->Add<LightningBolt>();
  // The bolt ends at this effect's node, so the effect has to exist first.
  bolt->target = phase->hitFx->node();
  bolt->cloud = AddCloud(phase->lightningContainer.node);
  // Widest and faintest first, since the order of the calls is the order of drawing.
  bolt->AddStrand(WithAlpha(kBolt, 0.35f), 0.3f);
  bolt->AddStrand(kBolt, 0.16f);
  bolt->AddStrand(kWhite, 0.07f);
}

}  // namespace

AssetRef<Template> LightningCrashTemplate() {
  return CrashVariant({"LightningCrashPhase", Build}, {kShooterProps});
}

}  // namespace eggshelf
