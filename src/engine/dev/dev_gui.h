#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

struct ImFont;
struct ImGuiContext;

namespace eggshelf {

/// Immediate-mode panels for developers, drawn over everything else. A gesture that begins on a
/// panel never reaches the game. Rectangles are in pixels of the game's screen.
class DevGui : public Renderer {
 public:
  /// The one instance, on a node that outlives every reload.
  static DevGui& Instance();

  DevGui();
  ~DevGui() override;

  /// Raised once a frame; the calls below are for its handlers only.
  Event<DevGui&> OnGui;

  /// Faint small text in the top left corner.
  void Hint(const std::string& text);
  /// A titled box; `content` adds its rows, from the top down.
  void Panel(const std::string& title, Rect area, const Action& content);
  struct Choice {
    std::string label;
    Action onPress;
  };
  void ButtonRow(std::initializer_list<Choice> buttons);
  /// Fills the rest of the panel. With `followsEnd` it stays at its end as lines are added.
  void ScrollView(bool followsEnd, const Action& content);
  void Text(const std::string& text, Color color = kWhite);

  /// The middle of a button that is showing, for those who would tap it.
  std::optional<Vec2> FindButton(const std::string& label) const;

  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  void Created() override;
  void Destroyed() override;
  void LateUpdate() override;
  void LoadFonts();

  ImGuiContext* context_ = nullptr;
  ImFont* hintFont_ = nullptr;
  Texture glyphs_;
  std::unique_ptr<Mesh> mesh_;
  Ref<Camera> camera_;
  std::vector<Rect> panels_;
  std::map<std::string, Vec2> buttons_;
};

}  // namespace eggshelf
