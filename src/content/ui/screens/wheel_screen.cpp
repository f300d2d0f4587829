/*
 * Builds the fortune wheel screen in layers: sky, wheel with its title, spin buttons, close
 * button, prize and the final tap area. The parts that come and go together sit in groups, which
 * are handed to `EggsWheelScreen`. `FortuneWheel` gets a template for its slices, with their
 * colours and the curve of the spin. Two completion events are used: the wheel's own starts the
 * win sound and sparkles, while the screen's fills in the prize name and fires confetti.
 * `WheelClapper` hears neither, and reads the wheel's angle every frame.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/feedback/sound_library.h"
#include "content/ui/offers.h"
#include "content/ui/party.h"
#include "content/ui/screens/screens.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "game/feedback/sound_data.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/wheel/eggs_wheel_screen.h"
#include "game/wheel/fortune_circle_segment.h"
#include "game/wheel/fortune_wheel.h"

namespace eggshelf {
namespace {

constexpr Vec2 kWheelMiddle{0, 10};
constexpr float kDiscSide = 850;
constexpr float kRimSide = 1030;
// Lies within the visible rim, between the disc's edge at 425 and the rim's outer edge at 515.
constexpr float kRimRadius = 460;
constexpr float kSpokeWidth = 8;

/// The pointer is knocked aside, with a tick, by each edge between two slices.
class WheelClapper : public Component {
 public:
  // Must be set before the first `Update`, which uses it without a check.
  Ref<FortuneWheel> wheel;

 private:
  static constexpr float kKnockDegrees = 26;
  static constexpr float kReturnRate = 14;

  void Update() override {
    const float turns = wheel->WheelCenterSpot()->localEuler().z / 360;
    // Number of the slice under the pointer: with 8 slices, 100 degrees gives 2.22 and so slice 2,
    // and at 135 degrees it becomes 3.
    const int slice = static_cast<int>(turns * wheel->segments().size());
    // The exponent makes the return independent of the frame rate. A knock of 26 degrees has
    // shrunk to about 6.4 after 0.1 seconds.
    swing_ *= std::exp(-kReturnRate * Time::Delta());
    // The exchange has to come first, so that the new slice is stored even while `HaveRotated` is
    // false. Otherwise an old difference would cause a tick later. Several edges passed in one
    // frame give one tick.
    if (std::exchange(slice_, slice) != slice && wheel->HaveRotated()) {
      // Set, not added, so quick ticks never push the pointer beyond 26 degrees.
      swing_ = kKnockDegrees;
      SoundNamed("wheel_tick")->Play();
    }
    node()->SetLocalEuler({0, 0, swing_});
  }

  int slice_ = 0;
  float swing_ = 0;
};

void BuildSegment(Node* root) {
  RectTransform::Of(root);
  auto* segment = root->Add<FortuneCircleSegment>();
  segment->image = ui::AddImage(root, "wheel_disc", {});
  // A radial fill lets the whole disc picture be cut down to one slice.
  segment->image->fill = Image::Fill::Radial;
  // Inside its own slice, or the next slice would cover half of it.
  const Vec2 spoke{kSpokeWidth, kDiscSide / 2};
  // Placed at half its own size, the 8 by 425 bar covers 0 to 8 across and 0 to 425 up, so it
  // starts at the wheel's middle and lies on one side of the slice's edge.
  ui::AddBox(root, "Spoke", {.position = spoke / 2.f, .size = spoke})->Add<Image>();

  segment->icon = ui::AddIcon(root, "coin", ui::Square(135));
  // The icon starts at nothing, and the money text, being its child, is hidden and grows with it.
  segment->icon->node()->SetLocalScale(0);
  segment->moneyText =
      ui::AddLabel(segment->icon->node(), "", {.position = {0, -100}, .size = {140, 76}}, 68);
  segment->iconOffsetEgg = {0, 72, -150};
  segment->iconOffsetMoney = {0, 98, 0};
  segment->eggScale = 92;
  // Overshoots to 1.8 at 60% of the way before it settles at 1.
  segment->selectScaleCurve = {{0, 0}, {0.6f, 1.8f}, {1, 1}};
}

/// Every other bulb is lit, in turn.
void AddLights(Node* parent) {
  // The angle from one bulb to the next, which makes 20 around the rim. Turning the picture by one
  // step puts lit bulbs where dark ones were.
  constexpr float kBulbDegrees = 18;
  Node* lights = ui::AddImage(parent, "wheel_lights", ui::Square(kRimSide))->node();
  // The two calls are half a loop apart, so each position lasts 0.4 seconds.
  const Clip blink = Clip(0.8f)
                         .Call(0.25f, lights, [lights] { lights->SetLocalEuler(kZero); })
                         .Call(0.75f, lights, [lights] {
                           lights->SetLocalEuler({0, 0, kBulbDegrees});
                         });
  lights->Add<Animator>()->states = {{.name = "blink", .clip = blink, .loops = true}};
}

void AddPointer(FortuneWheel* wheel) {
  Image* pointer = ui::AddImage(wheel->node(), "wheel_pointer",
                                {.position = {0, kRimRadius + 30}, .size = {150, 190}});
  // Moves the point about which `WheelClapper` turns the pointer above its middle, so the tip
  // swings further than the top.
  pointer->rectTransform()->SetPivot({0.5f, 0.65f});
  pointer->node()->Add<Foreground>();
  pointer->node()->Add<WheelClapper>()->wheel = wheel;
}

FortuneWheel* AddWheel(Node* parent) {
  ui::AddImage(parent, "wheel_stand",
               {.position = kWheelMiddle + Vec2{0, -450}, .size = {620, 330}});
  Node* root = ui::AddBox(parent, "Wheel", ui::Square(kDiscSide, kWheelMiddle));
  auto* wheel = root->Add<FortuneWheel>();
  // The node whose angle `WheelClapper` reads. The rim, bulbs, hub and pointer are its siblings,
  // added later, so they lie over the slices and do not turn with them.
  wheel->wheelCenterSpot = ui::AddBox(root, "Slices", {});
  ui::AddImage(root, "wheel_rim", ui::Square(kRimSide));
  AddLights(root);
  ui::AddIcon(ui::AddImage(root, "round_red", ui::Square(170, {0, -4}))->node(), "star",
              ui::Square(110, {0, 8}));
  AddPointer(wheel);

  wheel->circleSeggmentTemplate = {"Slice", BuildSegment};
  // As many as there are slices, so that no two neighbours match on a wheel with fewer.
  wheel->segmentColors = {Rgb(0xff8fb8), Rgb(0xffe256), Rgb(0x5fd0ff), Rgb(0x9bee4f),
                          Rgb(0xb48cff), Rgb(0xffab52), Rgb(0x62f0d8), Rgb(0xfff1c4)};
  wheel->totalMaxVertices = 400;
  // Pairs of time and progress: over half the way is done in the first 30% of the time, and the
  // last 20% covers under 2%, which gives a slow finish.
  wheel->spinCurve = {{0, 0},         {0.06f, 0.03f},  {0.3f, 0.52f}, {0.55f, 0.86f},
                      {0.8f, 0.982f}, {0.95f, 0.999f}, {1, 1}};
  wheel->endAngleError = 9;
  wheel->mainFx = ui::AddInterfaceEffect(ui::AddBox(root, "Win", {.position = {0, 300}}),
                                         effects::StarBurst(), 230);
  // Both sparkles start at the same point at the top of the rim.
  wheel->wheelFx = ui::AddImage(root, "sparkle", ui::Square(130, {0, kRimRadius}))->node();
  wheel->wheelFxOpposite = ui::AddImage(root, "sparkle", ui::Square(130, {0, kRimRadius}))->node();
  wheel->OnFortuneWheelComplete.Subscribe(wheel, [wheel](FortuneCircleSegment*) {
    SoundNamed("wheel_win")->Play();
    wheel->StartSequence(wheel->ShowWheelFx());
  });
  return wheel;
}

void AddSpinButtons(EggsWheelScreen* screen) {
  screen->spinButtonsGroup = ui::AddGroup(screen->node(), "Spin");
  Node* row = screen->spinButtonsGroup->node();
  screen->spinButton =
      ui::AddButton(row, Hue::Green, {anchor::kBottom, {-250, 180}, {440, 190}}, "0", "coin");
  // Looks up the label that `AddButton` has just made, so it must run after it. The "0" stands
  // until a price is written.
  screen->priceText = screen->spinButton->node()->GetInChildren<Text>();
  ui::AddShake(screen->spinButton->node());
  screen->adsMediator = ui::AddOffer(row, {anchor::kBottom, {250, 180}, {440, 190}}, "@wheel_free",
                                     ui::NoThanks::Absent);
  // The same button as the offer's own, not a second one.
  screen->boostButton = screen->adsMediator->takeOffer;

  // Nested in the spin group, so the notice fades along with the buttons.
  screen->notEnoughMoneyGroup = ui::AddGroup(row, "Not enough");
  ui::AddNamePlate(screen->notEnoughMoneyGroup->node(), {anchor::kBottom, {0, 350}, {760, 110}},
                   "@wheel_not_enough");
}

void AddPrize(EggsWheelScreen* screen) {
  screen->prizeGroup = ui::AddGroup(screen->node(), "Prize");
  Node* prize = screen->prizeGroup->node();
  ui::AddShine(prize, ui::Square(1700, {0, 70}));
  ui::AddTitle(prize, Hue::Yellow, "@wheel_prize_title");
  const Ref<Text> setName = ui::AddNamePlate(prize, {anchor::kBottom, {0, 505}, {700, 120}});
  ui::AddLabel(prize, "@wheel_prize_note", {anchor::kBottom, {0, 380}, {960, 80}}, 56);
  screen->eggScale = 38;
  screen->eggPlaneOffset = {0, 7, -45};

  // Attached to the screen and not to the prize group, so that group's fading does not touch it.
  const Ref<ParticleSystem> confetti = ui::AddConfettiCannons(screen->node());
  screen->OnFortuneWheelComplete.Subscribe(screen, [=](FortuneCircleSegment* won) {
    // A prize that is not a model leaves the name plate as it was and fires no confetti.
    if (!won->Loot().IsModel()) return;
    setName->text = Service<Catalogue>().LookOf(won->Loot().setType).name;
    // The delay is read when the wheel stops, so a value set after building still counts.
    tween::DelayedCall(screen, screen->delayToShowModelPrizeAfterWheel, [=] { confetti->Play(); });
  });

  screen->completeButtonsGroup = ui::AddGroup(screen->node(), "Collect");
  ui::AddTapToContinue(screen->completeButtonsGroup->node());
  screen->pointerDetecter = ui::AddTapArea(screen->completeButtonsGroup->node());
}

}  // namespace

Node* AddEggsWheelScreen(Node* canvas) {
  auto* screen = ui::AddScreen<EggsWheelScreen>(canvas, "Fortune wheel");
  Node* root = screen->node();
  ui::AddSky(root, ui::kSunnySky, kWheelMiddle);
  screen->wheelGroup = ui::AddGroup(root, "Wheel and title");
  ui::AddRibbon(screen->wheelGroup->node(), Hue::Red, {anchor::kTop, {0, -280}, {860, 180}},
                "@wheel_title");
  screen->fortuneWheel = AddWheel(screen->wheelGroup->node());
  AddSpinButtons(screen);
  screen->closeButton = ui::AddRoundButton(root, Hue::Red, ui::kCornerButtonPlace, "close");
  screen->closeButton->node()->Add<CanvasGroup>();
  // Comes after the wheel and the buttons, so that the prize and its tap area lie over them.
  AddPrize(screen);
  // Long enough for the coins to land in the wallet.
  screen->delayToHideScreenAfterWheel = 1.8f;
  return root;
}

}  // namespace eggshelf
