#include "content/phases/foil/foil_sheet.h"

#include "content/effects/effects.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/render/deformed_renderer.h"
#include "engine/tween/animator.h"
#include "game/phases/foil/foil.h"

namespace eggshelf {
namespace {

constexpr int kColumns = 9;
constexpr float kSheetAngle = 2 * kPi / kFoilSheets;
constexpr float kPeeledAt = 0.9f;  // The peel time at which the roll reaches the bottom.
constexpr Color kSilver = Rgb(0xe4e6f4);

/// From -1 to 1, and always the same for the same numbers.
float Jitter(int a, int b) {
  return 2 * glm::fract(std::sin(a * 12.99f + b * 78.23f) * 4375.85f) - 1;
}

/// Radians from the front, as the print goes round.
Vec3 Outward(float azimuth) { return {std::sin(azimuth), 0, -std::cos(azimuth)}; }

/// The wrapped egg's outline from top to bottom, in radius and height.
class Meridian {
 public:
  struct Point {
    Vec2 position;
    Vec2 normal;
    float v = 0;
    float length = 0;  // From the top.
  };

  Meridian() {
    const MeshPtr whole = Asset<Model>("props/foil#whole")->pieces.at(0).mesh;
    const Mesh& egg = *whole;
    for (size_t i = 0; i < egg.positions.size(); ++i) {
      if (!Approximately(egg.uvs[i].x, 0.5f)) continue;
      const Vec3 at = egg.positions[i], normal = egg.normals[i];
      points.push_back({{-at.z, at.y}, {-normal.z, normal.y}, egg.uvs[i].y});
    }
    std::ranges::sort(points, std::greater(), &Point::v);
    for (size_t i = 1; i < points.size(); ++i) {
      points[i].length =
          points[i - 1].length + glm::distance(points[i].position, points[i - 1].position);
    }
  }

  float length() const { return points.back().length; }
  Point At(float along) const {
    const auto next =
        std::ranges::lower_bound(points.begin() + 1, points.end() - 1, along, {}, &Point::length);
    const Point& before = *(next - 1);
    const float t = InverseLerp(before.length, next->length, along);
    return {Lerp(before.position, next->position, t),
            Normalized(Lerp(before.normal, next->normal, t)), Lerp(before.v, next->v, t), along};
  }

  std::vector<Point> points;
};

class Sheet {
 public:
  explicit Sheet(int number) : number_(number), middle_((number - 1) * kSheetAngle) {}

  MeshPtr MakeMesh() const {
    auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row < std::ssize(meridian_.points); ++row) {
      const Meridian::Point& point = meridian_.points[row];
      for (int column = 0; column < kColumns; ++column) {
        const float azimuth = Azimuth(row, column);
        const uint32_t corner = mesh->positions.size();
        mesh->positions.push_back(Outward(azimuth) * point.position.x + kUp * point.position.y);
        mesh->normals.push_back(Outward(azimuth) * point.normal.x + kUp * point.normal.y);
        mesh->uvs.emplace_back(azimuth / (2 * kPi) + 0.5f, point.v);
        if (row == 0 || column == 0) continue;
        const uint32_t above = corner - kColumns;
        mesh->indices.insert(mesh->indices.end(),
                             {above - 1, above, corner, above - 1, corner, corner - 1});
      }
    }
    mesh->Changed();
    return mesh;
  }

  Vec3 operator()(const Mesh& rest, size_t vertex, float time) const {
    const int row = vertex / kColumns, column = vertex % kColumns;
    const Meridian::Point& point = meridian_.points[row];
    const float peeled = Peeled(time);
    const float loose = peeled - point.length;
    if (loose <= 0) return rest.positions[vertex];

    const float crumple = 0.014f * Jitter(row + 50 * number_, column) * Clamp01(loose * 4);
    const Vec2 curled = Curl(meridian_.At(peeled), loose, crumple);
    // Foil does not stretch: away from the egg it keeps its width, and covers a smaller angle.
    const float narrowing = std::min(point.position.x / std::max(curled.x, 0.01f), 1.f);
    const float twist = 0.14f * Jitter(number_, 1) * loose;
    const float azimuth = middle_ + (Azimuth(row, column) - middle_) * narrowing + twist;
    return Outward(azimuth) * curled.x + kUp * curled.y;
  }

  /// The middle of the line along which it leaves the egg.
  Vec3 TearPoint(float time) const {
    const Vec2 point = meridian_.At(Peeled(time)).position;
    return Outward(middle_) * point.x + kUp * point.y;
  }

 private:
  /// The middle sheet of each side runs ahead of the others.
  float Peeled(float time) const {
    const float lag = number_ % (kFoilSheets / 2) == 1 ? 0.8f : 1.05f + 0.05f * (number_ % 3);
    return meridian_.length() * std::pow(Clamp01(time / kPeeledAt), lag);
  }

  /// Its edges are ragged, and fit those of its neighbours.
  float Azimuth(int row, int column) const {
    constexpr float kRaggedness = 0.045f;
    const auto edge = [row](int tear) {
      return (tear - 1.5f) * kSheetAngle + kRaggedness * Jitter(tear % kFoilSheets, row);
    };
    if (column == 0) return edge(number_);
    if (column == kColumns - 1) return edge(number_ + 1);
    return middle_ + (column / (kColumns - 1.f) - 0.5f) * kSheetAngle;
  }

  /// A spiral that sets off upwards from `root` and bends away from the egg, ever tighter.
  static Vec2 Curl(const Meridian::Point& root, float loose, float crumple) {
    constexpr float kTightening = 0.07f;
    const float widest = 0.17f + 0.075f * root.length;
    const float radius = widest - kTightening * loose;
    const float angle = std::log(widest / radius) / kTightening;
    const Vec2 upward(-root.normal.y, root.normal.x);
    const Vec2 spoke = upward * std::sin(angle) - root.normal * std::cos(angle);
    return root.position + root.normal * widest + spoke * (radius + crumple);
  }

  int number_ = 0;
  float middle_ = 0;
  Meridian meridian_;
};

}  // namespace

Foil* AddFoilSheet(Node* parent, int number, MaterialPtr material) {
  const Sheet sheet(number);
  Node* root = parent->AddChild("Sheet");
  // It shrinks away about the place where it hangs on longest.
  Node* roll = root->AddChild("Roll", sheet.TearPoint(1));
  auto* renderer = roll->AddChild("Skin", -roll->localPosition())->Add<DeformedRenderer>();
  renderer->sharedMesh = sheet.MakeMesh();
  renderer->SetSharedMaterial(std::move(material));
  renderer->deform = sheet;

  Clip peel;
  peel.Value(renderer, Curve::Linear(), [renderer](float t) { renderer->amount = t; })
      .Scale(roll, Curve{{0, 1}, {kPeeledAt, 1}, {1, 0}});
  ParticleSystem* flakes = AddEffect(parent, effects::Crumbs(kSilver), kZero, 0.45f);
  for (float time = 0.02f + 0.06f * (number % 3); time < kPeeledAt; time += 0.3f) {
    peel.Call(time, flakes, [flakes, at = sheet.TearPoint(time)] {
      flakes->node()->SetLocalPosition(at);
      flakes->Play();
    });
  }
  root->Add<Animator>()->states = {{.name = "peel", .clip = peel, .timeParameter = "time"}};
  auto* foil = root->Add<Foil>();
  foil->skinnedMeshOutside = renderer;
  return foil;
}

}  // namespace eggshelf
