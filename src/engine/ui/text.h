#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace eggshelf {

/// Outlined lettering. A newline or "<br>" ends a line.
class Text : public Graphic {
 public:
  /// The text as it is set in its rectangle.
  struct Setting {
    struct Sign {
      char32_t code = 0;
      Vec2 pen{0, 0};  // On the baseline, in ems from the bottom left corner of the block.
    };

    std::vector<Sign> signs;
    int lineCount = 0;
    float fontSize = 0;
    Vec2 size{0, 0};
  };

  /// 3D text: a label on a new child node, readable from -z, with sizes in world units.
  static Text* AddToWorld(Node* parent, std::string text, float fontSize, Vec2 size);

  std::string text;
  /// The height of an em, in the units of the rectangle.
  float fontSize = 60;
  /// Where the text sits in the rectangle; one of `anchor::`.
  Vec2 alignment{0.5f, 0.5f};
  /// Breaks lines between words at the rectangle's width.
  bool wraps = true;
  /// Makes the lettering as much smaller as it needs to stay in the rectangle.
  bool shrinksToFit = true;
  Color outlineColor = Rgb(0x3d2470);
  /// In ems, up to 0.17.
  float outlineWidth = 0.11f;
  /// How far the outline is drawn out downward, in ems.
  float lip = 0.07f;

  /// Kept until the text, its settings or its rectangle change.
  const Setting& setting() const;

  void Paint(const Rect& area, std::vector<Patch>& patches) const override;
  TexturePtr texture() const override;
  bool IsLettering() const override { return true; }

 private:
  struct Request {
    bool operator==(const Request&) const = default;

    std::string text;
    Vec2 room{0, 0};
    float fontSize = 0;
    float alignment = 0;
    bool wraps = false;
    bool shrinksToFit = false;
  };

  mutable Request request_;
  mutable Setting setting_;
};

}  // namespace eggshelf
