/*
 * Turns a recipe file into models and adds them to the job's bundle. BakeModels passes the job's
 * text to BuildModels, which reads it into one constant RecipeBook and runs BuildModel for each
 * model on a thread of its own. There the recipe becomes a Draft, the draft gets a full and a
 * light skin for each part, a toy is held to the limits below, and Assemble joins parts and skins
 * into a Model.
 */
#include "bake/model/model_baker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <future>

#include "bake/bake_job.h"
#include "bake/model/interpreter.h"
#include "bake/model/mesher.h"
#include "engine/render/mesh.h"

namespace eggshelf {
namespace {

using namespace modelling;

constexpr std::array<std::string_view, 5> kIdleStyles = {"bounce", "sway", "hover", "wobble",
                                                         "march"};
constexpr int kFewestToyParts = 3;
constexpr int kMostToyParts = 6;
constexpr float kSmallestToy = 1.5f;
constexpr float kLargestToy = 2.9f;

Extent ExtentOf(const Skin& skin) {
  Extent extent;
  for (const Skin::Vertex& vertex : skin.vertices) extent.Add(vertex.position);
  return extent;
}

// Stops at the first rule that the toy breaks. Skins and parts share their indices. Part 0 holds
// the shapes written outside any part, so it must have no triangles, and the loop starts at 1.
void CheckToy(const Draft& draft, const Skins& skins) {
  const Statement& header = *draft.source;
  const Properties& properties = draft.properties;
  if (!properties.Has("title")) header.Fail("title", "a toy needs a display name in quotes");
  if (std::ranges::count(kIdleStyles, properties.Text("idle")) == 0) {
    header.Fail("idle", fmt::format("must be one of {}", fmt::join(kIdleStyles, ", ")));
  }
  const std::string star = properties.Text("star");
  if (star != "0" && star != "1" && star != "2") header.Fail("star", "must be 0, 1 or 2");
  if (!skins.full[0].indices.empty()) header.Fail("part", "all of a toy's shapes belong in parts");
  std::vector<std::string> names;
  Extent extent;
  for (size_t i = 1; i < draft.parts.size(); ++i) {
    const Part& part = draft.parts[i];
    // Markers and dropped parts may be empty, and they count neither as parts nor towards the
    // size.
    if (part.isMarker || part.isDropped) continue;
    if (skins.full[i].indices.empty()) header.Fail("part " + part.piece.name, "is empty");
    names.push_back(part.piece.name);
    extent.Add(ExtentOf(skins.full[i]));
  }
  if (names.size() < kFewestToyParts || names.size() > kMostToyParts) {
    header.Fail("part", fmt::format("a toy has {} to {} parts; this has {}: {}", kFewestToyParts,
                                    kMostToyParts, names.size(), fmt::join(names, ", ")));
  }
  if (extent.Longest() < kSmallestToy || extent.Longest() > kLargestToy) {
    header.Fail("scale", fmt::format("a toy's longest side is {} to {}; this one's is {:.2f}",
                                     kSmallestToy, kLargestToy, extent.Longest()));
  }
}

// Parts keep the model's axes; a marker points the way its frame does.
Model Assemble(const Draft& draft, Skins skins) {
  Model model{{}, draft.properties};
  std::vector<int> stored(draft.parts.size(), -1);
  std::vector<Vec3> pivots;
  // A parent must come before its children in draft.parts, as its pivot and new index are looked
  // up while the loop runs. Each part adds a pivot, even if it is not stored, which keeps pivots
  // in step with the draft's indices.
  for (size_t i = 0; i < draft.parts.size(); ++i) {
    const Part& part = draft.parts[i];
    const bool isEmpty = skins.full[i].indices.empty();
    const Extent extent = ExtentOf(skins.full[i]);
    // A toy's parts are dragged and laid out by their middles.
    const bool isCentred = part.pivotsOnMiddle || draft.source->word == "toy";
    pivots.push_back(isCentred && !isEmpty ? (extent.low + extent.high) / 2.f : part.pivot);
    if (part.isDropped || (i == 0 && isEmpty)) continue;
    stored[i] = static_cast<int>(model.pieces.size());
    ModelPiece& piece = model.pieces.emplace_back(part.piece);
    // This needs the parent's index in the draft, so it must run before the next line replaces
    // that with its index in the model. With a pivot at height 3 and the parent's at 1, the piece
    // sits at 2. A child of part 0 becomes a root and keeps its pivot unchanged.
    piece.position = pivots[i] - (piece.parent > 0 ? pivots[piece.parent] : kZero);
    piece.parent = piece.parent > 0 ? stored[piece.parent] : -1;
    if (part.isMarker) piece.rotation = LookRotation(Vec3(part.frame[2]), Vec3(part.frame[1]));
    if (!piece.mesh) piece.mesh = ToMesh(std::move(skins.full[i]), pivots[i]);
    if (!piece.lightMesh) piece.lightMesh = ToMesh(std::move(skins.light[i]), pivots[i]);
  }
  // A neighbour may come later in the draft, so indices are translated only once each part has its
  // final one. Parts that were not stored have -1 and are removed.
  for (ModelPiece& piece : model.pieces) {
    for (int& neighbour : piece.neighbours) neighbour = stored[neighbour];
    std::erase(piece.neighbours, -1);
  }
  return model;
}

Model BuildModel(const RecipeBook& book, size_t order) {
  Draft draft = Interpret(book, book.models()[order]);
  if (draft.triangles < 1) draft.source->Fail("tris", "must be above 0");
  Skins skins = MeshDraft(draft);
  if (draft.source->word == "toy") CheckToy(draft, skins);
  draft.properties.Set("order", std::to_string(order));
  return Assemble(draft, std::move(skins));
}

}  // namespace

std::vector<std::pair<std::string, Model>> BuildModels(const std::string& path,
                                                       const std::string& text,
                                                       const FileReader& reader) {
  const RecipeBook book(path, text, reader);
  // Side by side, so that an author who changes one file waits only for its slowest model.
  std::vector<std::future<Model>> running;
  for (size_t i = 0; i < book.models().size(); ++i) {
    running.push_back(std::async(std::launch::async, BuildModel, std::cref(book), i));
  }
  std::vector<std::pair<std::string, Model>> models;
  for (size_t i = 0; i < running.size(); ++i) {
    // get() rethrows what the model's thread threw, so of several faulty models the first in the
    // file is reported. `running` is then destroyed before `book`, and its futures wait for their
    // threads, so no thread outlives the book it refers to.
    models.emplace_back(book.models()[i].statement->Name(), running[i].get());
  }
  return models;
}

void BakeModels(BakeJob& job) {
  const auto reader = [&](const std::string& path) { return job.Include(path); };
  const auto models = BuildModels(job.path(), job.source(), reader);
  const std::string stem = std::filesystem::path(job.path()).stem();
  for (const auto& [name, model] : models) {
    job.bundle.AddModel(models.size() == 1 && name == stem ? "" : name, model);
  }
}

}  // namespace eggshelf
