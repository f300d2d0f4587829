#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"

namespace eggshelf {

std::u32string DecodeUtf8(std::string_view text);

/// The game's lettering, as a service. Lengths are in ems. Signs are drawn into a distance-field
/// atlas when first painted, so one atlas serves every size and outline.
class Font {
 public:
  /// How far around a sign the distance field reaches.
  static constexpr float kReach = 0.22f;
  static constexpr float kCapitalHeight = 0.7f;

  struct Glyph {
    Rect area;  // From the pen's place on the baseline; empty for a space.
    Rect uv;
  };

  Font();
  ~Font();

  float Advance(char32_t sign);
  float Kerning(char32_t left, char32_t right);
  Glyph GlyphOf(char32_t sign);
  TexturePtr atlas() const { return atlas_; }

 private:
  struct Faces;
  struct Field;

  void StartAtlas();
  Glyph Place(const Field& field);

  std::unique_ptr<Faces> faces_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  glm::ivec2 pen_{0, 0};
  int rowHeight_ = 0;
};

}  // namespace eggshelf
