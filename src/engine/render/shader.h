#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader_properties.h"

namespace eggshelf {

/// Things are drawn in rising queue order. Above kLastOpaque they are sorted back to front.
namespace render_queue {
constexpr int kOpaque = 2000;
constexpr int kLastOpaque = 2500;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace render_queue

/// The values of the properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
  One = 1,
  Zero = 0,
  SrcColor = 3,
  OneMinusSrcColor = 6,
  DstColor = 2,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcAlpha = 10,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
};

/// The values of the property "_Cull": which faces are left out.
enum class Cull { Off, Front, Back };

/// One file of assets/shaders, read without a graphics context: progress_egg.shader is
/// "ProgressEgg". Besides GLSL, a file may hold these lines; of two that disagree the first holds.
///   #include "file"
///   #property TYPE NAME [default numbers]   a uniform that materials set
///   #keywords A B                           keywords that a new material starts with
///   #feature NAME PROPERTY                  defines NAME while the property is above zero or a
///                                           texture
///   #warm A B                               a further variant to compile while loading
///   #uv-mapped TEXTURE...                   see `uvMapped`
///   #queue N   #blend alpha|additive   #cull off   #depth read|off
struct Shader {
  struct Feature {
    std::string name;
    PropertyId property;
  };

  /// Null when there is no shader of that name.
  static const Shader* Find(std::string_view name);
  static const std::vector<Shader>& All();

  std::string name;
  std::string code;
  ShaderProperties defaults;
  int queue = render_queue::kOpaque;
  std::set<std::string, std::less<>> keywords;
  std::vector<Feature> features;
  std::vector<std::vector<std::string>> warmVariants;
  struct UvMapped {
    PropertyId texture;
    PropertyId tiling;
  };
  /// The textures that it samples at the mesh's own coordinates, scaled by no more than their
  /// `_ST` tiling: a draw too small to show their finest mipmap levels spares them.
  std::vector<UvMapped> uvMapped;
  /// The names that its conditions test; any other keyword makes no new variant.
  std::set<std::string, std::less<>> conditions;
};

}  // namespace eggshelf
