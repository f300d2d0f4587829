/*
 * Turns the words of a warm line into a material that calls for the same variant, with tiny blank
 * textures standing in for the real ones, since their kind matters and not their content.
 */
#include "engine/render/warm_variant.h"

#include <bit>

namespace eggshelf {
namespace {

// The smallest that the driver takes for the same kind.
TexturePtr TextureLike(const std::string& text) {
  // `stoul` stops at the first character that is no digit, so "256x320,repeats" gives 256 and then
  // 320. A power of two becomes 2 and anything else 3, here a texture of 2 by 3.
  const auto side = [](const std::string& number) {
    return std::has_single_bit(std::stoul(number)) ? 2 : 3;
  };
  const int width = side(text);
  const int height = side(text.substr(text.find('x') + 1));
  const bool holdsAlpha = text.find(",alpha") != text.npos;
  return std::make_shared<Texture>(
      Texture{.width = width,
              .height = height,
              .pixels = std::vector<uint8_t>((holdsAlpha ? 1 : 4) * width * height),
              .repeats = text.find(",repeats") != text.npos,
              .mipmaps = text.find(",unmipped") == text.npos,
              .holdsAlpha = holdsAlpha});
}

}  // namespace

WarmVariant::WarmVariant(const Shader& shader, std::span<const std::string> words)
    : material(shader.name) {
  for (const std::string& word : words) {
    const auto feature = std::ranges::find(shader.features, word, &Shader::Feature::name);
    if (const size_t equals = word.find('='); equals != word.npos) {
      material.SetTexture(word.substr(0, equals), TextureLike(word.substr(equals + 1)));
    } else if (feature != shader.features.end()) {
      // A feature is switched on through its property, the way a material in use would do it, and
      // not as a keyword.
      material.SetFloat(feature->property, 1);
    } else if (word == "blended") {
      material.SetBlend(Blend::Alpha);
    } else if (word == "on-top") {
      material.SetFloat("_ZTest", 0);
    } else if (word == "RECEIVES_SHADOWS") {
      receivesShadows = true;
    } else {
      material.SetKeyword(word, true);
    }
  }
}

}  // namespace eggshelf
