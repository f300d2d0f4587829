#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/assets/bundle_format.h"
#include "engine/core/bytes.h"

namespace eggshelf {

struct Mesh;
struct Model;
struct AudioClip;
struct Sprite;

/// Packs entries into a bundle file. Normals keep 10 bits a component, colours and finishes 8.
/// A name used twice, or data that does not hold together, raises an error.
class BundleWriter {
 public:
  void AddMesh(const std::string& name, const Mesh& mesh);
  void AddModel(const std::string& name, const Model& model);
  void AddPicture(const std::string& name, const Sprite& sprite);
  void AddSound(const std::string& name, const AudioClip& sound);
  void AddText(const std::string& name, std::string_view text);

  /// The bytes of the file.
  std::string Finish() const { return bundle_format::Seal(out_.bytes); }

 private:
  void Begin(bundle_format::Kind kind, const std::string& name);

  ByteWriter out_;
  std::set<std::string> names_;
};

}  // namespace eggshelf
