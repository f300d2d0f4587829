/*
 * Builds two small hierarchies and checks that copying materials matches renderers by name and,
 * among several of one name, takes the one nearest to the source's root.
 */
#include "game/authoring/copy_materials.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using CopyMaterialsTest = WorldTest;

TEST_F(CopyMaterialsTest, EachRendererTakesThoseOfItsNearestNamesake) {
  const auto add = [](Node* parent, const char* name) {
    return AddMesh(parent->AddChild(name), nullptr, Material::Create());
  };
  Node* source = CreateNode("Source");
  // This deeper Hat is added first, so a search that stops at the first match would pick it.
  add(source->AddChild("Body"), "Hat");
  const Renderer* nearest = add(source, "Hat");
  auto* copier = CreateNode("Copy")->Add<CopyMaterials>();
  const Renderer* hat = add(copier->node(), "Hat");
  const Renderer* tail = add(copier->node(), "Tail");

  copier->source = source;
  copier->Copy();
  EXPECT_EQ(hat->sharedMaterials, nearest->sharedMaterials);
  // Tail has no namesake and still has one material.
  EXPECT_EQ(tail->sharedMaterials.size(), 1u);
}

}  // namespace
}  // namespace eggshelf
