/*
 * Decodes UTF-8 and turns signs into measurements and places in a distance-field atlas. The first
 * GlyphOf starts the atlas and fills it with the common signs, drawn in parallel; other signs are
 * drawn and placed one by one when asked for. A full atlas is replaced by a new one and the glyph
 * map is cleared, so a glyph's uv holds only for the atlas that was current when it was returned.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <bit>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/work_crew.h"

namespace eggshelf {
namespace {

constexpr const char* kMainFace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kSpareFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kEmPixels = 64;
// 14 of 64 pixels to the em is 0.21875 em, which Font::kReach gives as 0.22, so the two have to
// change together.
constexpr int kReachPixels = 14;
constexpr int kAtlasSide = 1024;
constexpr char32_t kFirstCommon = '!';
constexpr int kCommonCount = '~' - kFirstCommon + 1;
constexpr int kPainters = 8;
constexpr char32_t kReplacementSign = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string signs;
  for (size_t i = 0; i < text.size();) {
    const auto first = static_cast<uint8_t>(text[i++]);
    const int length = std::countl_one(first);
    // The count of leading ones is 0 for ASCII, 1 for a stray continuation byte and otherwise the
    // sequence's length. The mask strips those ones: C3 A9 has length 2, keeps 3 from the first
    // byte, and becomes 3 << 6 | 0x29 = 0xE9.
    char32_t sign = first & (0x7F >> std::min(length, 7));
    int missing = length - 1;
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      sign = sign << 6 | (text[i++] & 0x3F);
    }
    // A sequence cut short gives one replacement sign, and the byte that broke it is not consumed,
    // so decoding resumes there.
    signs += missing > 0 || length == 1 ? kReplacementSign : sign;
  }
  return signs;
}

/// One sign's distance field, top row first; empty for a space.
struct Font::Field {
  glm::ivec2 corner{0, 0};
  glm::ivec2 size{0, 0};
  std::vector<uint8_t> values;
};

/// For one thread at a time.
struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library)) throw Error("cannot start FreeType");
    // The spread belongs to this library instance, so each Faces sets it before drawing anything.
    FT_Property_Set(library, "bsdf", "spread", &kReachPixels);
    main = Open(kMainFace);
    spare = Open(kSpareFace);
  }
  // Closing the library also frees the faces opened from it.
  ~Faces() { FT_Done_FreeType(library); }

  FT_Face Open(const char* path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face)) throw Error("cannot read the font {}", path);
    FT_Set_Pixel_Sizes(face, 0, kEmPixels);
    return face;
  }
  // A sign that the main face lacks comes from the spare one. The slot belongs to the face, and
  // the next Load on that face overwrites it.
  FT_GlyphSlot Load(char32_t sign) const {
    const FT_Face face = FT_Get_Char_Index(main, sign) ? main : spare;
    FT_Load_Char(face, sign, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return face->glyph;
  }
  Field Draw(char32_t sign) const {
    const FT_GlyphSlot slot = Load(sign);
    // By way of a bitmap: that is quick, and right also where a sign's strokes overlap.
    if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
      return {};
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // bitmap_top is the height of the top edge above the baseline, so a top of 50 with 60 rows
    // puts the lower corner at -10.
    Field field{{slot->bitmap_left, slot->bitmap_top - size.y}, size};
    for (int y = 0; y < size.y; ++y) {
      const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      field.values.insert(field.values.end(), row, row + size.x);
    }
    return field;
  }

  FT_Library library = nullptr;
  FT_Face main = nullptr;
  FT_Face spare = nullptr;
};

Font::Font() : faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::Advance(char32_t sign) {
  const auto [entry, isNew] = advances_.try_emplace(sign);
  // Advances come in 64ths of a pixel: 2048 is 32 pixels, or 0.5 em.
  if (isNew) entry->second = faces_->Load(sign)->advance.x / (64.f * kEmPixels);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // Kerning is looked up in the main face alone, in font units, hence the division by
  // units_per_EM.
  const FT_Face face = faces_->main;
  FT_Vector kerning{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                 FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

Font::Glyph Font::GlyphOf(char32_t sign) {
  if (!atlas_) StartAtlas();
  const auto found = glyphs_.find(sign);
  if (found != glyphs_.end()) return found->second;
  const Glyph glyph = Place(faces_->Draw(sign));
  // Stored after Place has returned, since Place may start a new atlas and clear the map.
  return glyphs_[sign] = glyph;
}

// The common signs come all at once, so that the atlas is not sent anew for each of them in play.
void Font::StartAtlas() {
  // A new texture, not a wiped one: whoever still holds the old atlas keeps the picture that its
  // uvs fit.
  atlas_ = std::make_shared<Texture>();
  atlas_->width = atlas_->height = kAtlasSide;
  atlas_->mipmaps = false;
  atlas_->holdsAlpha = true;
  atlas_->pixels.assign(kAtlasSide * kAtlasSide, 0);
  glyphs_.clear();
  pen_ = {0, 0};
  rowHeight_ = 0;

  // Each painter has a FreeType library and faces of its own, so no two threads share a slot.
  const std::array<Faces, kPainters> painters;
  std::array<Field, kCommonCount> fields;
  WorkCrew().ForEach(kPainters, [&](int painter) {
    // Painter 0 takes signs 0, 8, 16 and so on. No two painters write the same field, and placing
    // waits until all are drawn because it moves the shared pen.
    for (int i = painter; i < kCommonCount; i += kPainters) {
      fields[i] = painters[painter].Draw(kFirstCommon + i);
    }
  });
  for (int i = 0; i < kCommonCount; ++i) glyphs_[kFirstCommon + i] = Place(fields[i]);
}

Font::Glyph Font::Place(const Field& field) {
  if (field.values.empty()) return {};
  const glm::ivec2 size = field.size;
  // Starts the next row above the tallest sign of this one; the exchange also resets the height
  // for the new row.
  if (pen_.x + size.x > kAtlasSide) pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
  if (pen_.y + size.y > kAtlasSide) {
    StartAtlas();
    return Place(field);
  }
  for (int y = 0; y < size.y; ++y) {
    // The field has its top row first and the atlas its bottom row, so with 3 rows, y = 0 copies
    // row 2.
    const uint8_t* from = &field.values[(size.y - 1 - y) * size.x];
    std::copy_n(from, size.x, &atlas_->pixels[(pen_.y + y) * kAtlasSide + pen_.x]);
  }
  ++atlas_->revision;

  const Vec2 corner(field.corner);
  const Glyph glyph{{corner / Vec2(kEmPixels), (corner + Vec2(size)) / Vec2(kEmPixels)},
                    {Vec2(pen_) / Vec2(kAtlasSide), Vec2(pen_ + size) / Vec2(kAtlasSide)}};
  // The extra pixel, here and in the row height, keeps neighbours apart.
  pen_.x += size.x + 1;
  rowHeight_ = std::max(rowHeight_, size.y + 1);
  return glyph;
}

}  // namespace eggshelf
