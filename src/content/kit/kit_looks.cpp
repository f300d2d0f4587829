/*
 * Gives the ad kit its looks: two full-screen cards with hopping toys and a progress bar, and a
 * countdown popup. InstallKitLooks only stores templates; the nodes are made when the kit
 * instantiates one. BuildCard lays out a card back to front and hands the moving parts to
 * CardMotion, which from then on places them each frame from the card's elapsed time. Toys and
 * spots are matched by index.
 */
#include "content/kit/kit_looks.h"

#include "content/catalogue/catalogue.h"
#include "content/models/model_nodes.h"
#include "content/ui/kit.h"
#include "content/ui/sunburst.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_tweens.h"
#include "kit/ads/house_card.h"
#include "kit/ads/interstitial_circle_popup.h"
#include "kit/qk_manager.h"
#include "kit/quor_kit_assets.h"

namespace eggshelf {
namespace {

/// Aside from the other overlays, whose cameras would draw the card's toys too.
constexpr Vec3 kCardStage{400, 0, 0};
// The length of the runner's path; the bar itself is made 40 wider.
constexpr float kBarWidth = 700;
constexpr float kHopsPerSecond = 1.2f;
constexpr float kHopHeight = 50;
constexpr float kSwayDegrees = 22;

// What differs between the two cards. The rest of the layout is shared in BuildCard.
struct CardStyle {
  Color backdrop;
  Color light;
  Hue ribbon;
  const char* title;
  const char* goalIcon;
};

constexpr CardStyle kRewarded{Rgb(0x8a5cf0), Rgb(0xffc9f0), Hue::Yellow, "@kit_card_rewarded_title",
                              "gift"};
constexpr CardStyle kInterstitial{Rgb(0x2fa8ee), Rgb(0xd6fbff), Hue::Red, "@kit_card_break_title",
                                  "play"};

// Where a toy stands on the canvas, and its scale, since models are measured in units and the
// canvas in pixels.
struct ToySpot {
  Vec3 feet;
  float pixelsPerUnit = 0;
};

// The epic toy above, the other four on the shelf below.
constexpr ToySpot kToySpots[] = {{{-375, -500, -400}, 135},
                                 {{-125, -500, -400}, 135},
                                 {{125, -500, -400}, 135},
                                 {{375, -500, -400}, 135},
                                 {{0, -50, -400}, 225}};

/// Moves everything on the card by the card's own clock.
class CardMotion : public Component {
 public:
  Ref<HouseCard> card;
  Ref<Image> bar;
  Ref<Node> runner;
  std::vector<Ref<Node>> toys;

 private:
  void LateUpdate() override {
    const float time = card->elapsed();
    // Clamped, so the bar stays full and the runner at its end if the card outlasts its duration.
    bar->fillAmount = Clamp01(time / card->duration);
    // Centred on the track: -350 at the start, 0 at half time, 350 at the end.
    runner->SetLocalPosition({(bar->fillAmount - 0.5f) * kBarWidth, 8, 0});
    runner->SetLocalEuler({0, 0, 14 * std::sin(time * 12)});
    // Needs no more toys than kToySpots has places, which is five.
    for (size_t i = 0; i < toys.size(); ++i) {
      // The sine's absolute value repeats every pi, so one hop is one unit before the factor: 1.2
      // hops a second. Each toy trails the one before it by 0.2 of a hop, about 0.17 seconds,
      // which sends a wave along the shelf.
      const float phase = (time * kHopsPerSecond - 0.2f * i) * glm::pi<float>();
      const float lift = std::abs(std::sin(phase));
      // Squashed to 0.93 of its height on the ground and stretched to 1.03 at the top, while the
      // width does the reverse. The root makes the toy regain its height soon after it leaves the
      // shelf.
      const float stretch = 0.93f + 0.1f * std::sqrt(lift);
      toys[i]->SetLocalPosition(kToySpots[i].feet + kUp * kHopHeight * lift);
      // The cosine changes sign from hop to hop, so a toy turns from one side to the other during
      // one hop and back during the next.
      toys[i]->SetLocalEuler({0, kSwayDegrees * std::cos(phase), 0});
      toys[i]->SetLocalScale(kToySpots[i].pixelsPerUnit * Vec3(1 / stretch, stretch, 1 / stretch));
    }
  }
};

Node* AddOverlay(Node* root) {
  return Canvas::AddToScreen(root, QKManager::Instance().config.canvasSortingOrder)->node();
}

void AddShelf(Node* canvas, float top, float width) {
  // Later layers cover earlier ones: first the shadow, then the front edge, then the top. With
  // feet at -500 the top layer is centred at -518 and reaches from -546 to -490, so the toys stand
  // slightly within it and not on its rim.
  const auto addLayer = [&](float drop, Color color) {
    ui::AddImage(canvas, "rounded", {anchor::kCenter, {0, top - drop}, {width, 56}}, color);
  };
  addLayer(58, WithAlpha(ui::kInk, 0.25f));
  addLayer(38, Rgb(0xe09a4e));
  addLayer(18, Rgb(0xffe2ad));
}

void AddSparkles(Node* canvas) {
  constexpr Vec3 kSparkles[] = {{-400, 400, 120}, {390, 330, 150}, {-330, 150, 70},
                                {430, 90, 80},    {-440, 800, 70}, {300, 500, 60}};
  // x and y are the place, z is the size.
  for (const Vec3& sparkle : kSparkles) {
    ui::Breathe(ui::AddImage(canvas, "sparkle", ui::Square(sparkle.z, sparkle))->node(), 0.4f);
  }
}

/// The card advertises the game's own toys: a set by chance.
std::vector<Ref<Node>> AddToys(Node* canvas) {
  const SetLook& set = Random::Pick(Service<Catalogue>().sets()).look;
  std::vector<Ref<Node>> toys;
  // No place or scale is given here; CardMotion sets both in its first LateUpdate.
  for (const ToyLook& toy : set.toys) toys.push_back(AddModel(canvas, toy.model));
  return toys;
}

void BuildCard(Node* root, const CardStyle& style) {
  root->SetLocalPosition(kCardStage);
  HouseCard* card = root->Add<HouseCard>();
  CardMotion* motion = root->Add<CardMotion>();
  motion->card = card;

  // Whatever is added later lies on top, so the order from here on is the order of painting: rays,
  // sparkles, shelves, toys, ribbon, bar and button.
  Node* canvas = AddOverlay(root);
  ui::AddSunburst(canvas, {.rim = style.backdrop,
                           .glow = style.light,
                           .glowMiddle = {0, 120},
                           .glowRadius = 950,
                           .raysMiddle = {0, 230},
                           .raysRadius = 700,
                           .raysAlpha = 0.55f});
  AddSparkles(canvas);
  AddShelf(canvas, kToySpots[0].feet.y, 1020);
  AddShelf(canvas, kToySpots[4].feet.y, 520);
  motion->toys = AddToys(canvas);
  Node* ribbon =
      ui::AddRibbon(canvas, style.ribbon, ui::kTitlePlace, style.title)->node()->parent();
  // Hidden at first, so that it does not flash at full size before the tween starts to grow it.
  ribbon->SetLocalScale(0);
  tween::PopIn(ribbon);

  motion->bar = ui::AddBar(canvas, {anchor::kBottom, {-50, 230}, {kBarWidth + 40, 90}});
  // Goal and runner hang on the track and not on the fill, so they share its middle as their
  // origin. The goal is at 350 + 60 = 410, just past where the runner stops.
  Node* track = motion->bar->node()->parent();
  ui::Breathe(ui::AddIcon(track, style.goalIcon, ui::Square(200, {kBarWidth / 2 + 60, 16}))->node(),
              0.12f);
  motion->runner = ui::AddIcon(track, "egg", ui::Square(150))->node();

  Button* close =
      ui::AddRoundButton(canvas, Hue::Red, {anchor::kTopRight, {-100, -105}, {135, 135}}, "close");
  close->OnClick.Subscribe(card, &HouseCard::Close);
  card->closeButton = close->node();
}

void BuildCountdown(Node* root) {
  auto* popup = root->Add<QuorKitInterstitialCirclePopup>();
  Node* canvas = AddOverlay(root);
  ui::AddDim(canvas);
  ui::AddRibbon(canvas, Hue::Blue, {anchor::kCenter, {0, 420}, {900, 190}}, "@kit_countdown_title");
  ui::AddImage(canvas, "circle", ui::Square(560));
  // A pale ring of the same size lies under the green one and shows wherever the radial fill has
  // not reached.
  ui::AddImage(canvas, "ring", ui::Square(500), Rgb(0xe6dcf7));
  popup->progressBar = ui::AddImage(canvas, "ring", ui::Square(500), ui::kLeaf);
  popup->progressBar->fill = Image::Fill::Radial;
  popup->timerText = ui::AddLabel(canvas, "", ui::Square(340), 260, ui::kGold);
}

}  // namespace

// Replaces the whole set at once. The toys are picked and the sorting order is read when a card is
// built, so two cards in one run can show different sets.
void InstallKitLooks() {
  QuorKitAssets::Instance() = {
      .rewardedCard = {"Rewarded card", [](Node* root) { BuildCard(root, kRewarded); }},
      .interstitialCard = {"Interstitial card", [](Node* root) { BuildCard(root, kInterstitial); }},
      .countdownPopup = {"Countdown", BuildCountdown}};
}

}  // namespace eggshelf
