// The look parameters of the toon shader, each with its place in a material. They are read and
// written through `QKToonMaterial::Get` and `Set`.
#pragma once

#include <string_view>

#include "engine/render/shader_properties.h"

namespace eggshelf::toon {

// The parameter kinds are separate types so that the overloads of `Get` and `Set` fix the value
// type at compile time: a texture parameter cannot be given a float.
struct TextureParameter {
  PropertyId id;
};
struct ColorParameter {
  PropertyId id;
};
/// A float, or one component of a packed vector.
struct FloatParameter {
  PropertyId id;
  // An index into the vector, from 0 to 3 in the table below. A property that is used as a single
  // float leaves it at 0.
  int component = 0;
};
/// A flag, and the keyword that goes with it, if any.
struct SwitchParameter {
  PropertyId id;
  // The view does not own its characters, so it must point at storage that outlives the parameter,
  // as the string literals below do.
  std::string_view keyword{};
};

// The quoted name identifies the property in the material, so a constant can be renamed freely
// while its string cannot. Being `inline`, each constant is one object across all the sources that
// include it.
inline constexpr TextureParameter BaseMap{"_BaseMap"};
inline constexpr TextureParameter NormalMap{"_BumpMap"};
inline constexpr TextureParameter GlossTexture{"_Gloss"};
inline constexpr TextureParameter EmissionMap{"_EmissionMap"};
inline constexpr TextureParameter LightRampTexture{"_LightRampTex"};
inline constexpr TextureParameter HighGradientTexture{"_HighGradientTex"};

// Within this namespace the name `Color` now means this constant and hides the colour type of the
// same name, so code added below has to qualify the type.
inline constexpr ColorParameter Color{"_BaseColor"};
inline constexpr ColorParameter GlossColor{"_GlossColor"};
inline constexpr ColorParameter EmissiveColor{"_EmissiveColor"};
inline constexpr ColorParameter FresnelColor{"_FresnelColor"};
inline constexpr ColorParameter SpecularColor{"_SpecularColor"};
inline constexpr ColorParameter SubsurfaceColor{"_SubsurfaceColor"};
inline constexpr ColorParameter FadeColor{"_FadeColor"};
// The local fog constants use ids that start with `_CameraDist`, so search for those when looking
// for the property itself.
inline constexpr ColorParameter LocalFogColor{"_CameraDistGradientColor"};
inline constexpr ColorParameter HighGradientColor{"_HightGradientColor"};
inline constexpr ColorParameter ShadowColor{"_ShadowColor"};

inline constexpr FloatParameter NormalMapWeight{"_NormalTextureWeight"};
inline constexpr FloatParameter MainTextureWeight{"_MainTextureWeight"};
inline constexpr FloatParameter SubsurfaceRadius{"_SubsurfaceRadius"};
inline constexpr FloatParameter ShadowFadeDistance{"_ShadowFadeDistance"};
inline constexpr FloatParameter ShadowIntensity{"_ShadowIntensity"};
// This is the fourth component of the same property that `FadeColor` names. Setting `FadeColor`
// therefore replaces the alpha too; to keep a separate alpha, set this one afterwards.
inline constexpr FloatParameter FadeAlpha{"_FadeColor", 3};
// These four share one vector, each with its own index. Two constants with the same id and index
// would overwrite each other. All of 0 to 3 are taken, so another float for this group needs
// another property.
inline constexpr FloatParameter HighGradientStart{"_HighGradientSettings", 0};
inline constexpr FloatParameter HighGradientEnd{"_HighGradientSettings", 1};
inline constexpr FloatParameter HighGradientOpacity{"_HighGradientSettings", 2};
inline constexpr FloatParameter HighGradientScale{"_HighGradientSettings", 3};
inline constexpr FloatParameter LocalFogStart{"_CameraDistSettings", 0};
inline constexpr FloatParameter LocalFogEnd{"_CameraDistSettings", 1};
inline constexpr FloatParameter LocalFogScale{"_CameraDistSettings", 2};
// The gloss floats are spread over two vectors: four here and two in `_GlossTime`.
inline constexpr FloatParameter GlossRotation{"_GlossPosition", 0};
inline constexpr FloatParameter GlossWidth{"_GlossPosition", 1};
inline constexpr FloatParameter GlossProgressFrom{"_GlossPosition", 2};
inline constexpr FloatParameter GlossProgressTo{"_GlossPosition", 3};
inline constexpr FloatParameter GlossTime{"_GlossTime", 0};
inline constexpr FloatParameter GlossDelay{"_GlossTime", 1};
// The constants for this vector start at index 1; none is declared for index 0.
inline constexpr FloatParameter FresnelHardness{"_FresnelSettings", 1};
inline constexpr FloatParameter FresnelRange{"_FresnelSettings", 2};
inline constexpr FloatParameter FresnelOpacity{"_FresnelSettings", 3};
inline constexpr FloatParameter SpecularHardness{"_SpecularSettings", 0};
inline constexpr FloatParameter SpecularRoughness{"_SpecularSettings", 1};

// Each switch from here to `EnableAnimatedGloss` pairs a material flag with a shader keyword, and
// the two strings are spelled independently of each other.
inline constexpr SwitchParameter EnableAlphaClipping{"_AlphaTestToggle", "_ALPHATEST_ON"};
inline constexpr SwitchParameter EnableFadeShadows{"_UseFadeShadow", "QK_USE_SHADOW_FADE"};
inline constexpr SwitchParameter EnableNormalMap{"_NormalMapToggle", "QK_USE_NORMALMAP"};
inline constexpr SwitchParameter EnableLightRamp{"_UseLightRamp", "QK_USE_LIGHT_RAMP"};
inline constexpr SwitchParameter EnableTextureLightRamp{"_UseLightRampTexture",
                                                        "QK_USE_LIGHT_RAMP_TEXTURE"};
inline constexpr SwitchParameter EnableHighGradientTexture{"_UseHighGradientTexture",
                                                           "QK_USE_HIGHT_GRADIENT_TEXTURE"};
inline constexpr SwitchParameter EnableSpecular{"_UseSpecular", "QK_USE_SPECULAR"};
inline constexpr SwitchParameter EnableFresnel{"_UseFresnel", "QK_USE_FRESNEL"};
inline constexpr SwitchParameter EnableHighGradient{"_UseHighGradient", "QK_USE_HIGHT_GRADIENT"};
inline constexpr SwitchParameter EnableLocalFog{"_UseCameraDistanceGradient",
                                                "QK_USE_CAMERA_DISTANCE_GRADIENT"};
inline constexpr SwitchParameter EnableColorFade{"_UseFade", "QK_USE_FADE"};
inline constexpr SwitchParameter EnableGlobalFogUsage{"_UseGlobalFog", "QK_USE_GLOBAL_FOG"};
inline constexpr SwitchParameter EnableSubsurfaceScattering{"_UseSubsurfaceScattering",
                                                            "QK_USE_SUBSURFACE_SCATTERING"};
inline constexpr SwitchParameter EnableAnimatedGloss{"_UseGloss", "QK_USE_ANIMATED_GLOSS"};
// It names the same flag as `EnableLocalFog` but carries no keyword. The switches after it have no
// keyword either.
inline constexpr SwitchParameter EnableFog{"_UseCameraDistanceGradient"};
inline constexpr SwitchParameter EnableFresnelAddBlend{"_FresnelAdd"};
inline constexpr SwitchParameter SubsurfaceUseMainLightColor{"_SubsurfaceUseMainLightColor"};
inline constexpr SwitchParameter EnableHighGradientLerpBlend{"_UseHighGradientLerpBlend"};

}  // namespace eggshelf::toon
