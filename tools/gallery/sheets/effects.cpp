/*
 * Runs through a table of effects and pictures each at a moment of its own, in a frame of its own
 * size. Arrange starts the effect and poses the few that would not show well from the front. It
 * picks them out by template name, so renaming one of those templates silently drops its pose.
 */
#include "content/effects/effects.h"

#include "engine/tween/tween.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"

namespace eggshelf {
namespace {

struct Moment {
  Template effect;
  // How long the effect runs before its picture is taken.
  float seconds = 0;
  // Width and height of the frame alike. A smaller number brings the camera closer, as for Aim
  // with 1, and a larger one leaves room, as for Confetti with 7.
  float span = 3.4f;
};

/// Shows a jet from the side, and gives a trail a way to mark.
void Arrange(Node* root, const Template& source) {
  Node* effect = AddRunningEffect(root, source)->node();
  if (source.name == "Spray" || source.name == "Suction") effect->SetLocalEuler({0, 70, 0});
  if (source.name != "SparkleTrail") return;
  effect->SetLocalPosition(1.5f * kLeft);
  // A trail shows up while its node moves, so it leaps from left to right. The 0.5 here matches
  // the 0.5 seconds that the table gives SparkleTrail.
  tween::LocalJump(effect, 1.5f * kRight, 1, 1, 0.5f);
}

}  // namespace

void DrawEffects(Gallery& gallery) {
  using namespace effects;
  const Moment moments[] = {
      {Sparkles(), 0.3f},
      {StarBurst(), 0.2f},
      {Confetti(), 0.9f, 7},
      {Puff(), 0.2f},
      {Crumbs(Rgb(0x7a4022)), 0.18f, 2},
      {Splash(), 0.2f, 2.4f},
      {Sparks(), 0.1f, 2},
      {Ring(), 0.2f},
      {Explosion(), 0.2f},
      {Hearts(), 0.5f},
      {Leaves(), 0.45f},
      {SnowBurst(), 0.25f},
      {Shine(), 1.5f, 5},
      {Glitter(), 1},
      {SparkleTrail(), 0.5f},
      {Aura(), 2},
      {Aim(), 0.9f, 1},
      {Smoke(), 2},
      {Fire(), 1},
      {Fizz(), 1, 2},
      {Spray(), 1},
      {Suction(), 1},
      {Bubbles(), 2},
      {Snow(), 5, 6},
      {Reveal(), 0.45f, 5},
  };
  ContactSheet sheet(5, {320, 320});
  for (const Moment& moment : moments) {
    sheet.Add(moment.effect.name, [&](Node* root) { Arrange(root, moment.effect); },
              {.frame = Bounds::Around(kZero, {moment.span, moment.span, 0}),
               .seconds = moment.seconds,
               .hasShadow = false});
  }
  sheet.Save(gallery, "effects");
}

}  // namespace eggshelf
