/*
 * Sets up a small offscreen picture with one camera, and offers simple shapes and a way to read
 * back the colour at a point of the world.
 */
#include "support/picture_test.h"

#include "engine/render/quad.h"

namespace eggshelf {

PictureTest::PictureTest() {
  Service<Graphics>().OpenOffscreen(54, 96);
  camera = CreateNode("Camera")->Add<Camera>();
  camera->node()->SetPosition({0, 0, -5});
  camera->isMain = true;
  // Half the height, 2, at a distance of 5 gives the half angle. So 96 pixels show 4 units, 24
  // pixels to each.
  camera->fieldOfView = 2 * std::atan(2 / 5.f) * kRadToDeg;
  camera->backgroundColor = kBlack;
}

MeshRenderer* PictureTest::AddSquare(MaterialPtr material, Vec3 position, float size) {
  Node* node = CreateNode("Square");
  node->SetPosition(position);
  node->SetLocalScale(size);
  return AddMesh(node, UnitQuad(), std::move(material));
}

MeshRenderer* PictureTest::AddBall(MaterialPtr material, int kSteps) {
  auto ball = std::make_shared<Mesh>();
  // Each row has one vertex more than it has squares, as the seam needs both ends of the texture:
  // 24 steps give 25 x 25 vertices and 24 x 24 x 6 indices.
  for (int row = 0; row <= kSteps; ++row) {
    for (int column = 0; column <= kSteps; ++column) {
      const Vec2 uv = Vec2(column, row) / static_cast<float>(kSteps);
      ball->uvs.push_back(uv);
      ball->positions.push_back(Euler(90 - 180 * uv.y, -360 * uv.x, 0) * kForward);
      if (row == kSteps || column == kSteps) continue;
      for (const int corner : {0, kSteps + 1, kSteps + 2, 0, kSteps + 2, 1}) {
        ball->indices.push_back(row * (kSteps + 1) + column + corner);
      }
    }
  }
  // On a ball of radius 1 around the origin, a position is also its normal.
  ball->normals = ball->positions;
  ball->Changed();
  return AddMesh(CreateNode("Ball"), ball, std::move(material));
}

Vec3 PictureTest::ColorAt(Vec3 world) {
  const Picture picture = Capture();
  const Vec3 place = camera->WorldToViewportPoint(world);
  return picture.At(place.x * picture.width, place.y * picture.height);
}

TexturePtr MotleyTexture() {
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = 4;
  for (int texel = 0; texel < 16; ++texel) {
    // The third byte falls from 250 to 25 in steps of 15, which by itself keeps all 16 texels
    // apart.
    for (const int byte : {texel * 97 + 40, texel * 53, 250 - texel * 15, 255}) {
      texture->pixels.push_back(byte);
    }
  }
  return texture;
}

}  // namespace eggshelf
