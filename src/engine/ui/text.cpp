/*
 * Sets text in two stages: `setting` breaks it into lines and places each sign in ems, and `Paint`
 * scales that layout into the rectangle as quads cut from the font's atlas. Working in ems means
 * that shrinking changes only the room that a line has. The layout is cached against the inputs it
 * was made from, so colours and outlines can change without a new one.
 */
#include "engine/ui/text.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/patch.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {
namespace {

// In ems.
constexpr float kLineHeight = 1.15f;
constexpr float kTracking = 0.025f;
constexpr float kExtraWeight = 0.018f;

constexpr float kShrinkStep = 0.95f;
constexpr int kMostShrinkSteps = 60;

struct Line {
  std::u32string_view signs;
  float width = 0;
};

std::u32string SignsOf(const std::string& text) {
  constexpr std::u32string_view kBreak = U"<br>";
  std::u32string signs = DecodeUtf8(text);
  for (size_t at = 0; (at = signs.find(kBreak, at)) != signs.npos;) {
    signs.replace(at, kBreak.size(), 1, U'\n');
  }
  return signs;
}

// The last sign adds no tracking or kerning, so a line's width has no gap at its end.
float Step(Font& font, std::u32string_view signs, size_t i) {
  const bool isLast = i + 1 == signs.size();
  return font.Advance(signs[i]) + (isLast ? 0 : kTracking + font.Kerning(signs[i], signs[i + 1]));
}

Line Measured(Font& font, std::u32string_view signs) {
  Line line{signs};
  for (size_t i = 0; i < signs.size(); ++i) line.width += Step(font, signs, i);
  return line;
}

/// A word that is wider than `room` gets a line of its own.
std::vector<Line> BreakLines(Font& font, std::u32string_view signs, float room) {
  std::vector<Line> lines;
  // The extra one skips the space or newline that ended the line. `<=` lets empty text, or text
  // after a final newline, still yield an empty line, so the result is never empty.
  for (size_t start = 0; start <= signs.size(); start += lines.back().signs.size() + 1) {
    const std::u32string_view paragraph = signs.substr(start, signs.find('\n', start) - start);
    Line line = Measured(font, paragraph.substr(0, paragraph.find(' ')));
    while (line.signs.size() < paragraph.size()) {
      const size_t nextEnd = paragraph.find(' ', line.signs.size() + 1);
      // Measured again from the start of the line, with one more word each time. Without a further
      // space `nextEnd` is `npos`, which takes the rest of the paragraph.
      const Line longer = Measured(font, paragraph.substr(0, nextEnd));
      if (longer.width > room) break;
      line = longer;
    }
    lines.push_back(line);
  }
  return lines;
}

// The last line counts as one em, so three lines are 2 * 1.15 + 1 = 3.3 ems high. Needs at least
// one line.
Vec2 BlockSize(const std::vector<Line>& lines) {
  return {std::ranges::max(lines, {}, &Line::width).width, (lines.size() - 1) * kLineHeight + 1};
}

}  // namespace

Text* Text::AddToWorld(Node* parent, std::string text, float fontSize, Vec2 size) {
  Node* node = Canvas::AddToWorld(parent, "Label", size)->node();
  return node->Add<Text>([&](Text& label) {
    label.text = std::move(text);
    label.fontSize = fontSize;
  });
}

const Text::Setting& Text::setting() const {
  // Whatever the layout reads has to be part of the request, or a change to it would leave the old
  // layout standing.
  Request request{text, rectTransform()->size(), fontSize, alignment.x, wraps, shrinksToFit};
  if (request == request_) return setting_;
  request_ = std::move(request);

  Font& font = Service<Font>();
  const std::u32string signs = SignsOf(text);
  const Vec2 room = request_.room;
  std::vector<Line> lines;
  setting_ = {};
  // Lines are broken anew at each size: a width of 300 holds 5 ems at size 60 and about 5.26 at
  // 57. If even the last step does not fit, its layout is used as it is.
  for (int step = 0; step <= kMostShrinkSteps; ++step) {
    setting_.fontSize = fontSize * std::pow(kShrinkStep, step);
    lines = BreakLines(font, signs, wraps ? room.x / setting_.fontSize : INFINITY);
    setting_.size = BlockSize(lines) * setting_.fontSize;
    if (!shrinksToFit || (setting_.size.x <= room.x && setting_.size.y <= room.y)) break;
  }

  setting_.lineCount = lines.size();
  const Vec2 block = BlockSize(lines);
  // Capitals stand in the middle of their em.
  Vec2 pen{0, block.y - (1 + Font::kCapitalHeight) / 2};
  for (const Line& line : lines) {
    pen.x = (block.x - line.width) * alignment.x;
    for (size_t i = 0; i < line.signs.size(); ++i) {
      // Spaces move the pen but leave no sign to paint.
      if (line.signs[i] != ' ') setting_.signs.push_back({line.signs[i], pen});
      pen.x += Step(font, line.signs, i);
    }
    pen.y -= kLineHeight;
  }
  return setting_;
}

void Text::Paint(const Rect& area, std::vector<Patch>& patches) const {
  Font& font = Service<Font>();
  const Setting& set = setting();
  const Vec2 corner = area.min + (area.Size() - set.size) * alignment;
  const auto paintCoat = [&](Color ink, float spread, float drop) {
    // The quad reaches only a little beyond the ink: every pixel counts without a GPU.
    const float trim = std::max(Font::kReach - spread - kExtraWeight - 0.05f, 0.f);
    for (const Setting::Sign& sign : set.signs) {
      const Font::Glyph glyph = font.GlyphOf(sign.code);
      // Skips glyphs without ink, and keeps the division below from meeting a zero width.
      if (glyph.area.Size().x <= 0) continue;
      // The same trim in texture units, so that cutting the quad does not stretch the letter.
      const Vec2 uvTrim = glyph.uv.Size() / glyph.area.Size() * trim;
      const Vec2 pen = sign.pen - Vec2{0, drop};
      patches.push_back(Patch::Quad({corner + (pen + glyph.area.min + trim) * set.fontSize,
                                     corner + (pen + glyph.area.max - trim) * set.fontSize},
                                    {glyph.uv.min + uvTrim, glyph.uv.max - uvTrim}, ink));
      // The edge falls as the coat widens: 0.5 with no spread or extra weight, 0 when the two
      // together use up the whole reach.
      patches.back().inkEdge = 0.5f - 0.5f * (spread + kExtraWeight) / Font::kReach;
    }
  };
  // Coat by coat, so that no outline covers a neighbouring letter.
  if (outlineWidth > 0) {
    // The letter's alpha counts twice, so the outline fades faster than the face above it: at half
    // alpha an opaque outline is at a quarter.
    const Color ink = WithAlpha(outlineColor, outlineColor.a * color.a * color.a);
    if (lip > 0) paintCoat(ink, outlineWidth, lip);
    paintCoat(ink, outlineWidth, 0);
  }
  paintCoat(color, 0, 0);
}

TexturePtr Text::texture() const { return Service<Font>().atlas(); }

}  // namespace eggshelf
