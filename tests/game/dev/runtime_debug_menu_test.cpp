/*
 * Opens the on-screen debug menu with raw pointer presses and checks its panel, its text report
 * and its shader tools. Whether the panel is drawn is read from pixels of the rendered picture,
 * while the report is compared as text and the logging button through the recorded warnings. The
 * report is a stored text: it changes when it is refreshed, not when the graphics do.
 */
#include "game/dev/runtime_debug_menu.h"

#include "engine/dev/dev_gui.h"
#include "engine/input/pointers.h"
#include "engine/render/material.h"
#include "support/picture_test.h"

namespace eggshelf {
namespace {

using namespace testing;

class RuntimeDebugMenuTest : public PictureTest {
 protected:
  // Lies inside the corner that counts taps; the first test also taps at 18 percent of the screen
  // width, which is just outside it.
  static constexpr Vec2 kCorner{100, 1900};

  // The four frames after each release keep the taps apart, yet close enough to count as quick.
  void Tap(Vec2 at, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Service<Pointers>().Press(at);
      Service<Pointers>().Release();
      RunFrames(4);
    }
  }
  // Asks the GUI where the button was drawn. A missing label makes value() throw, which fails the
  // test.
  void Press(const std::string& label) { Tap(DevGui::Instance().FindButton(label).value()); }

  RuntimeDebugMenu& menu = RuntimeDebugMenu::AutoCreate();
};

TEST_F(RuntimeDebugMenuTest, FourQuickTapsInTheCornerOpenAPanelThatKeepsTouchesFromTheGame) {
  // A white square behind the panel makes its state measurable: green above 0.9 when uncovered,
  // below 0.5 when covered.
  AddSquare(Material::Create("Unlit", kWhite));
  // These three taps expire during the 3.1 seconds. The next three plus one outside the corner
  // make only three that count, so the single tap further down is the fourth and opens the panel.
  Tap(kCorner, 3);
  RunFor(3.1f);
  Tap(kCorner, 3);
  Tap({kScreenSize.x * 0.18f, 1900});
  EXPECT_FALSE(menu.IsVisible());
  EXPECT_GT(ColorAt(kZero).g, 0.9f);

  Tap(kCorner);
  EXPECT_LT(ColorAt(kZero).g, 0.5f);
  EXPECT_THAT(menu.diagnosticText(), HasSubstr("GPU: " + Service<Graphics>().info().device));

  // Fails the test if the press on Close also reaches the game.
  Service<Pointers>().OnDown.Subscribe(&menu, [] { ADD_FAILURE() << "the game was touched"; });
  Press("Close");
  EXPECT_FALSE(menu.IsVisible());
}

TEST_F(RuntimeDebugMenuTest, TheReportSaysWhatTheDriverToldAndUnknownWhereNothingWasAsked) {
  Capture();
  menu.RefreshDiagnostics();
  const GraphicsInfo gpu = Service<Graphics>().info();
  EXPECT_THAT(gpu.version, StartsWith(gpu.api));
  EXPECT_THAT(menu.diagnosticText(), AllOf(HasSubstr("\nGraphics API: " + gpu.api + "\n"),
                                           HasSubstr("\nColor space: Gamma\n"),
                                           HasSubstr("\nDefault RP: <none — using built-in>\n"),
                                           HasSubstr("\nCurrent pipeline running: <built-in>\n")));

  // No window, and no graphics.
  Service<Graphics>().Close();
  menu.RefreshDiagnostics();
  EXPECT_THAT(
      menu.diagnosticText(),
      AllOf(HasSubstr("\nGPU: unknown (unknown)\nGraphics API: unknown\nRAM: "),
            HasSubstr(" / VRAM: unknown\nColor space: unknown\nScreen: unknown @ unknown\n\n"),
            HasSubstr("\nCurrent pipeline running: <none>\n")));
}

TEST_F(RuntimeDebugMenuTest, BrokenShadersAreCountedListedAndReplacedInCopies) {
  // Replaces the driver's answer, so that Foil counts as unsupported on any machine.
  menu.isSupported = [](const Shader& shader) { return shader.name != "Foil"; };
  const MaterialPtr foil = Material::Create("Foil");
  MeshRenderer* square = AddSquare(foil);
  // One renderer holds the broken material twice and an empty slot once. It still counts as one
  // renderer in both lines, and Foil is listed a single time.
  square->sharedMaterials = {foil, nullptr, foil};
  MeshRenderer* sound = AddBall(Material::Create("Toon"));
  Tap(kCorner, 4);
  EXPECT_THAT(menu.diagnosticText(),
              AllOf(HasSubstr("With broken-shader materials: 1\nWith null materials: 1\n"),
                    EndsWith("Unsupported shader names:\n  • Foil\n")));
  Press("Log unsupported");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("'Foil' used by 2 renderer(s):")));

  Press("Magenta unsupported");
  EXPECT_EQ(square->sharedMaterial()->color(), Color(1, 0, 1, 1));
  // The square now shows a magenta copy, while the material it shared keeps its shader. The ball's
  // supported material is left as it was.
  EXPECT_EQ(foil->shader().name, "Foil");
  EXPECT_EQ(sound->sharedMaterial()->shader().name, "Toon");
  EXPECT_THAT(menu.diagnosticText(), EndsWith("Unsupported shaders: 0\n"));

  // Unlike the previous button, this one also changes materials whose shaders work.
  Press("All to Lit");
  EXPECT_EQ(sound->sharedMaterial()->shader().name, "Lit");
}

}  // namespace
}  // namespace eggshelf
