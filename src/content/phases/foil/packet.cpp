/*
 * Builds the mesh of a puffy foil packet in code, either whole or cut into a strip and a bag.
 * Surface gives the shape and Normal its slope, and Band samples both into a grid of triangles.
 * Whole packets share two ready meshes, while each tearable one makes its own pair. The deform
 * functions work from the mesh at rest and the amount alone, so a tear can run either way.
 */
#include "content/phases/foil/packet.h"

#include "content/egg/coats.h"
#include "engine/render/deformed_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

// From the middle.
constexpr float kTop = 1.08f;
constexpr float kSeal = 0.86f;  // Beyond this it is pressed flat.
constexpr float kTear = 0.82f;
constexpr float kSide = 0.88f;
constexpr float kFront = 0.6f;

constexpr int kColumns = 64;

/// How full it is at a height, from 0 to 1.
float Puff(float y) {
  // The clamp gives 0 beyond the seal, where a negative base would turn the outer power into NaN.
  return std::pow(std::max(1 - std::pow(std::abs(y) / kSeal, 2.6f), 0.f), 0.9f);
}

/// `u` goes round as the print does.
Vec3 Surface(float u, float y) {
  // 0.5 is the middle of the front, at negative z, and 0 and 1 meet at the back.
  const float azimuth = (u - 0.5f) * 2 * kPi;
  return {(kSide - 0.1f * Puff(y)) * std::sin(azimuth), y,
          -(0.012f + kFront * Puff(y)) * std::cos(azimuth)};
}

Vec3 Normal(float u, float y) {
  constexpr float kNudge = 0.004f;
  return glm::normalize(glm::cross(Surface(u, y + kNudge) - Surface(u, y - kNudge),
                                   Surface(u + kNudge, y) - Surface(u - kNudge, y)));
}

MeshPtr Band(float low, float high, int rows, int columns) {
  constexpr float kPrintHeight = 2.9f;
  auto mesh = std::make_shared<Mesh>();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float u = static_cast<float>(column) / columns, y = Lerp(high, low, 1.f * row / rows);
      // Crimps the sealed ends by tilting the normals of neighbouring columns to opposite sides.
      // The number of columns must be even, so that both edges of the seam get the same tilt.
      const float ridge = std::abs(y) > kSeal ? column % 2 - 0.5f : 0;
      const float tooth = Approximately(std::abs(y), kTop) ? 0.06f * ridge : 0;
      // Wraps round in the first row, where it is not used. With 64 columns, corner 66 is in row
      // 1, column 1, and has 1 above it.
      const uint32_t corner = mesh->positions.size(), above = corner - columns - 1;
      mesh->positions.push_back(Surface(u, y) + kUp * tooth);
      mesh->normals.push_back(glm::normalize(Normal(u, y) + kRight * ridge));
      mesh->uvs.emplace_back(u, 0.5f + y / kPrintHeight);
      if (row == 0 || column == 0) continue;
      mesh->indices.insert(mesh->indices.end(),
                           {above - 1, above, corner, above - 1, corner, corner - 1});
    }
  }
  mesh->Changed();
  return mesh;
}

struct ClosedPackets {
  MeshPtr detailed = Band(-kTop, kTop, 36, kColumns);
  MeshPtr light = Band(-kTop, kTop, 14, 28);
};

/// How far the tear has gone past a place.
float Torn(float x, float amount) { return std::max(amount * 2.2f * kSide - kSide - x, 0.f); }

Vec3 CurlStrip(const Mesh& rest, size_t vertex, float amount) {
  constexpr float kRadius = 0.62f;
  const Vec3 at = rest.positions[vertex];
  // The tear starts at the left edge, at -0.88. At an amount of 0.5 it has come to 0.088, and at 1
  // to 1.056, past the right edge.
  const float loose = Torn(at.x, amount), angle = loose / kRadius * 0.6f;
  if (loose == 0) return at;
  // The strip curls about a point 1.03 above the tear line. Its lower edge keeps its length, since
  // radius times angle gives back the loose length there.
  const float radius = kRadius / 0.6f - (at.y - kTear);
  return {at.x + loose - radius * std::sin(angle),
          kTear + kRadius / 0.6f - radius * std::cos(angle), at.z - 0.15f * loose * loose};
}

Vec3 GapeBag(const Mesh& rest, size_t vertex, float amount) {
  Vec3 at = rest.positions[vertex];
  const float front = std::cos((rest.uvs[vertex].x - 0.5f) * 2 * kPi);
  // Strongest at the tear line, and nothing from the middle of the bag down. It draws the walls
  // towards 0.6 in front and behind.
  const float gape = glm::smoothstep(0.f, 0.9f, Torn(at.x, amount)) * Clamp01(at.y / kTear);
  at.z += (-kFront * front - at.z) * gape;
  at.y -= 0.22f * gape * gape * std::max(front, 0.f);
  return at;
}

DeformedRenderer* AddPiece(Node* node, MeshPtr mesh, const SetLook& set) {
  auto* renderer = node->Add<DeformedRenderer>();
  renderer->sharedMesh = std::move(mesh);
  renderer->SetSharedMaterial(Coat(set, "foil"));
  return renderer;
}

}  // namespace

Node* AddClosedPacket(Node* parent, const SetLook& set, bool isLight) {
  const ClosedPackets& meshes = Service<ClosedPackets>();
  Node* packet = parent->AddChild("Packet");
  AddMesh(packet, isLight ? meshes.light : meshes.detailed, Coat(set, "foil"));
  return packet;
}

// Both bands end at kTear with the same columns, so the vertices along the cut match and the
// closed packet shows no gap.
TearablePacket::TearablePacket(Node* parent, const SetLook& set)
    : strip(AddPiece(parent->AddChild("Strip"), Band(kTear, kTop, 4, kColumns), set)),
      bag(AddPiece(parent->AddChild("Bag"), Band(-kTop, kTear, 32, kColumns), set)) {
  strip->deform = CurlStrip;
  bag->deform = GapeBag;
}

}  // namespace eggshelf
