/*
 * Checks the toon material at two levels. ToonMaterialTest reads values, keywords and blend states
 * back from a material and its clone, and lets tweens run between the two. ToonLookTest renders a
 * ball before and after a single change and expects the pixels to differ, which shows that a
 * parameter really reaches the shader.
 */
#include "engine/render/lighting.h"
#include "game/toon/enums.h"
#include "game/toon/qk_toon_material_tweens.h"
#include "support/picture_test.h"

namespace eggshelf::UltimateQKToon {

// A specialisation must stand in a namespace enclosing the template and come before its first use,
// hence its place ahead of the unnamed namespace.
template <>
std::vector<Enums::Attributes<HighGradientAxis>> Enums::AttributesOf() {
  using enum HighGradientAxis;
  // Deliberately out of order. Sorting puts X (1) before Y (2), Y is listed by its label "Up", X
  // falls back to its name, and Z, which has no order, is left out.
  return {{Y, "Y", 2, "Up"}, {X, "X", 1}, {Z, "Z"}};
}

namespace {

class ToonMaterialTest : public WorldTest {
 protected:
  // Must be declared before to, since members are initialised in this order and to is cloned from
  // it.
  QKToonMaterial from{Material::Create()};
  QKToonMaterial to = from.Clone();
  Node* owner = CreateNode("Owner");
};

TEST_F(ToonMaterialTest, SettersTouchOnlyTheirOwnComponentKeywordAndMaterial) {
  from.Set(toon::FadeColor, {1, 0, 0, 1});
  // Replaces only the alpha of the colour set above: (1, 0, 0, 1) becomes (1, 0, 0, 0.5).
  from.Set(toon::FadeAlpha, 0.5f);
  EXPECT_EQ(from.Get(toon::FadeColor), Color(1, 0, 0, 0.5f));
  from.Set(toon::HighGradientOpacity, 0.25f);
  // Several settings share this vector. Opacity is its third component, and the other three must
  // keep their values.
  EXPECT_EQ(from.SourceMaterial()->GetVector("_HighGradientSettings"), Vec4(0, 1, 0.25f, 1));
  EXPECT_EQ(to.Get(toon::HighGradientOpacity), 1);

  from.Set(toon::EnableFog, true);
  // EnableFog and EnableLocalFog read the same state. Once global fog is switched on below, its
  // keyword is the only one for fog that remains.
  EXPECT_TRUE(from.Get(toon::EnableLocalFog));
  from.Set(toon::EnableGlobalFogUsage, true);
  from.Set(toon::EnableSpecular, false);
  EXPECT_THAT(from.SourceMaterial()->keywords(),
              testing::ElementsAre("QK_USE_FRESNEL", "QK_USE_GLOBAL_FOG"));
}

TEST_F(ToonMaterialTest, TheRenderingModeDecidesQueueAndBlending) {
  using enum QKRenderingMode;
  using enum TransparencyMode;
  // Expected values are the render queue, source blend, destination blend and transparency mode.
  // The last row shows that an opaque material ignores the mode it is given: Additive ends as 0.
  const std::tuple<QKRenderingMode, TransparencyMode, Vec4> cases[] = {
      {Transparent, Additive, {3000, 1, 1, 3}},
      {Transparent, Off, {3000, 5, 10, 1}},
      {Transparent, DoubleMultiplicative, {3000, 2, 3, 6}},
      {Opaque, Additive, {2000, 1, 0, 0}}};
  const MaterialPtr materials[] = {from.SourceMaterial(), to.SourceMaterial()};
  // Checking the last of the two materials proves that the setters go through the whole list.
  const Material& last = *materials[1];
  for (const auto& [mode, transparency, expected] : cases) {
    // Depth writing is turned off before each case, so the 1 found afterwards can only come from
    // SetRenderingMode.
    QKToonMaterial::SetZWrite(false, materials);
    QKToonMaterial::SetRenderingMode(mode, transparency, materials);
    EXPECT_EQ(Vec4(last.renderQueue(), last.GetFloat("_SrcBlend"), last.GetFloat("_DstBlend"),
                   last.GetFloat("_TransparencyMode")),
              expected);
    EXPECT_EQ(last.GetFloat("_ZWrite"), 1);
  }
}

TEST_F(ToonMaterialTest, BlendsFollowTheirTargetExceptForTheLightRamp) {
  const QKLightRamp firstRamp{kClear, kBlack, kClear, kBlack, 0, 0, 1, 1};
  to.SetLightRamp(firstRamp);
  // Belongs to neither blend, so it must not be carried over to from.
  to.Set(toon::FresnelRange, 9);
  QKToonMaterialTweens::DoBlendColor(owner, from, to, 1);
  QKToonMaterialTweens::DoBlendLightRamp(owner, from, to, 1);
  RunFor(0.5f);
  // The target changes halfway through. The colour blend reads it anew and ends in black, while
  // the ramp blend ends at the ramp that stood there when it started.
  to.Set(toon::Color, kBlack);
  to.SetLightRamp({});
  // Brings the total to 1.1 s, just past the end of both one-second blends.
  RunFor(0.6f);
  EXPECT_EQ(from.Get(toon::Color), kBlack);
  EXPECT_EQ(from.LightRamp(), firstRamp);
  EXPECT_NE(from.Get(toon::FresnelRange), 9);
}

TEST_F(ToonMaterialTest, AStoppedBlendStaysPutAndAnInstantOneEndsInItsFirstFrame) {
  to.Set(toon::FadeAlpha, 1);
  const Tween blend = QKToonMaterialTweens::DoBlendFade(owner, from, to, 1);
  RunFor(0.5f);
  blend.Kill();
  RunFor(1);
  // This is where the blend stood at half time on its way to 1. Had Kill not stopped it, the extra
  // second would have finished it.
  EXPECT_NEAR(from.Get(toon::FadeAlpha), 0.75f, 0.02f);
  QKToonMaterialTweens::DoBlendFade(owner, from, to, 0);
  RunFrames();
  EXPECT_FLOAT_EQ(from.Get(toon::FadeAlpha), 1);
}

TEST_F(ToonMaterialTest, EnumValuesAreListedByOrderUnderTheirLabels) {
  using testing::FieldsAre;
  EXPECT_THAT(Enums::GetOrderedEnumValues<HighGradientAxis>().value(),
              testing::ElementsAre(FieldsAre(HighGradientAxis::X, "X", 1),
                                   FieldsAre(HighGradientAxis::Y, "Up", 2)));
  EXPECT_FALSE(Enums::GetOrderedEnumValues<int>());
  // A type that is no enum gives an empty result and one logged error, which is collected here.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Not an enum type: int"));
}

// Each parameter is changed on a material that has the listed switch on, and must show.
class ToonLookTest : public PictureTest {
 protected:
  using Switch = toon::SwitchParameter;

  ToonLookTest() {
    ball->receiveShadows = true;
    // Lies flat above the ball and shades it; the shadow parameters could not show without a
    // shadow.
    AddSquare(Material::Create("Unlit"), {0, 2, -0.5f}, 2)->node()->SetEuler({90, 0, 0});
    RunFor(0.4f);
  }

  template <class Change>
  bool Shows(Switch on, Change change) {
    // A new material for each call, so that changes never pile up from one parameter to the next.
    const QKToonMaterial look(Material::Create("Toon", {0.8f, 0.5f, 0.4f, 0.4f}));
    look.Set(toon::EmissiveColor, Color(0.1f));
    // The starting values differ from those tried later, since setting an equal value would leave
    // the picture as it was: 0.3 here against 0.7, a shadow distance of 5 against 50, a fog start
    // of 0 against 0.7.
    look.Set(toon::FadeAlpha, 0.3f);
    look.Set(toon::ShadowFadeDistance, 5);
    look.Set(toon::LocalFogStart, 0);
    for (const auto& map : {toon::BaseMap, toon::NormalMap, toon::HighGradientTexture}) {
      look.Set(map, MotleyTexture());
    }
    look.Set(on, true);
    ball->SetSharedMaterial(look.SourceMaterial());
    const Picture before = Capture();
    // Callbacks may take the wrapper by value: a copy refers to the same material, so the change
    // still reaches the ball.
    change(look);
    return Capture().pixels != before.pixels;
  }

  template <class Parameter, class Value>
  void ExpectEachShows(Switch on, std::initializer_list<Parameter> parameters, Value value) {
    for (const Parameter& parameter : parameters) {
      EXPECT_TRUE(Shows(on, [&](QKToonMaterial look) { look.Set(parameter, value); }))
          << TypeName(typeid(Parameter)) << " " << &parameter - parameters.begin() << " with "
          << on.keyword;
    }
  }

  // Created by its initialiser before the constructor body uses it. It has no material until Shows
  // assigns one.
  MeshRenderer* ball = AddBall(nullptr);
};

TEST_F(ToonLookTest, EverySwitchChangesThePicture) {
  using namespace toon;
  Service<Lighting>().fogStart = 0;
  // Shows turns on its first argument before the change, so EnableFresnel itself can be tested by
  // switching it off again.
  ExpectEachShows(EnableFresnel, {EnableSpecular, EnableFresnel}, false);
  ExpectEachShows(EnableFresnel,
                  {EnableAlphaClipping, EnableFadeShadows, EnableNormalMap, EnableLightRamp,
                   EnableTextureLightRamp, EnableHighGradient, EnableLocalFog, EnableFog,
                   EnableColorFade, EnableGlobalFogUsage, EnableSubsurfaceScattering,
                   EnableAnimatedGloss, EnableFresnelAddBlend},
                  true);
  // These refine the gradient and are therefore tried with the gradient on.
  ExpectEachShows(EnableHighGradient, {EnableHighGradientTexture, EnableHighGradientLerpBlend},
                  true);
  ExpectEachShows(EnableSubsurfaceScattering, {SubsurfaceUseMainLightColor}, true);
}

TEST_F(ToonLookTest, EveryValueChangesThePicture) {
  using namespace toon;
  const auto expectGroup = [&](Switch on, std::initializer_list<ColorParameter> colors,
                               std::initializer_list<FloatParameter> floats,
                               std::initializer_list<TextureParameter> textures = {}) {
    // An empty list simply runs no checks, so a group names only the kinds of parameter it has.
    ExpectEachShows(on, colors, Rgb(0x20FF40));
    ExpectEachShows(on, floats, 0.7f);
    ExpectEachShows(on, textures, MotleyTexture());
  };
  expectGroup(EnableFresnel, {toon::Color, ShadowColor, EmissiveColor, FresnelColor},
              {MainTextureWeight, ShadowIntensity, FresnelHardness, FresnelRange, FresnelOpacity},
              {EmissionMap});
  expectGroup(EnableSpecular, {SpecularColor}, {SpecularHardness, SpecularRoughness});
  expectGroup(EnableNormalMap, {}, {NormalMapWeight});
  expectGroup(EnableTextureLightRamp, {}, {}, {LightRampTexture});
  expectGroup(EnableColorFade, {FadeColor}, {FadeAlpha});
  expectGroup(EnableSubsurfaceScattering, {SubsurfaceColor}, {SubsurfaceRadius});
  expectGroup(EnableLocalFog, {LocalFogColor}, {LocalFogStart, LocalFogEnd, LocalFogScale});
  expectGroup(EnableHighGradient, {HighGradientColor},
              {HighGradientStart, HighGradientEnd, HighGradientOpacity, HighGradientScale});
  expectGroup(EnableAnimatedGloss, {GlossColor},
              {GlossRotation, GlossWidth, GlossProgressFrom, GlossProgressTo, GlossTime},
              {GlossTexture});
  ExpectEachShows(EnableFadeShadows, {ShadowFadeDistance}, 50.f);
  // The ramp, the texture offset and the gradient axis have setters of their own rather than a Set
  // parameter, so they call Shows directly.
  EXPECT_TRUE(Shows(EnableLightRamp, [](auto look) { look.SetLightRamp({}); }));
  EXPECT_TRUE(Shows(EnableFresnel, [](auto look) { look.SetMainTextureOffset(0.3f, 0); }));
  EXPECT_TRUE(
      Shows(EnableHighGradient, [](auto look) { look.SetHighGradientAxis(HighGradientAxis::X); }));
  // Moves the clock on for GlossDelay. It stands last because the checks above are made at the
  // earlier time.
  RunFor(0.8f);
  ExpectEachShows(EnableAnimatedGloss, {GlossDelay}, 0.f);
}

}  // namespace
}  // namespace eggshelf::UltimateQKToon
