// The lit look that every solid thing shares: glossy vinyl under one warm light.
// A shader that defines PAINTS supplies Paint(), which changes the surface before it is lit;
// one that defines RETOUCHES supplies Retouch(), which changes the lit colour.

#include "frame.glsl"
#include "palette.glsl"

#property vec4 _BaseColor 1 1 1 1
#property sampler2D _BaseMap
#property vec4 _BaseMap_ST 1 1 0 0
#property float _MainTextureWeight 1
#feature BASE_MAP _BaseMap

// Occlusion, gloss, metal and glow of a mesh whose vertices carry none.
#property vec4 _Finish 0 0.9 0 0

#property vec4 _ShadowColor 0.60 0.50 0.80 1
#property float _ShadowIntensity 1
#property float _ShadowFadeDistance 20
#property float _Cutoff 0.5

#property sampler2D _BumpMap
#property float _NormalTextureWeight 1

#property vec4 _EmissiveColor 0 0 0 1
#property sampler2D _EmissionMap
#feature EMISSION_MAP _EmissionMap

#property vec4 _ColorMapColor01 0.55 0.45 0.75 1
#property vec4 _ColorMapColor02 0.75 0.68 0.88 1
#property vec4 _ColorMapColor03 0.95 0.92 0.95 1
#property vec4 _ColorMapColor04 1.05 1.02 0.96 1
#property vec4 _ColorMapPoints 0 0.35 0.55 0.8
#property sampler2D _LightRampTex

// x: hardness, y: roughness.
#property vec4 _SpecularSettings 0.9 0.25 0 0
#property vec4 _SpecularColor 1 1 0.98 1

// y: hardness, z: range, w: opacity.
#property vec4 _FresnelSettings 0 0 0.62 0.42
#property vec4 _FresnelColor 1 0.90 0.96 1
#property float _FresnelAdd 0

// Start, end, opacity and scale along _Axis (0 y, 1 x, 2 z) of the mesh.
#property vec4 _HighGradientSettings 0 1 1 1
#property vec4 _HightGradientColor 0.7 0.6 0.9 1
#property sampler2D _HighGradientTex
#property float _Axis 0
#property float _UseHighGradientLerpBlend 0

// Start, end and strength of the fog of this material alone.
#property vec4 _CameraDistSettings 5 30 1 0
#property vec4 _CameraDistGradientColor 1 0.9 0.85 1
#feature QK_USE_CAMERA_DISTANCE_GRADIENT _UseCameraDistanceGradient

#property vec4 _FadeColor 1 1 1 0

#property vec4 _SubsurfaceColor 1 0.35 0.25 1
#property float _SubsurfaceRadius 0.5
#property float _SubsurfaceUseMainLightColor 0

// A glint that sweeps across: its angle in degrees, width, start and end; then seconds a sweep
// and seconds between sweeps. The texture masks it.
#property vec4 _GlossPosition 35 0.25 -2 2
#property vec4 _GlossTime 0.8 1.5 0 0
#property vec4 _GlossColor 1 1 1 0.7
#property sampler2D _Gloss

#property float _Level 0
#property float _Edges 0.08
#property vec4 _EdgeColour1 1 0.95 0.6 1
#property vec4 _EdgeColour2 1 0.5 0.2 1
#property sampler2D _NoiseTex
#property float _NoiseScale 2.5
#feature DISSOLVE _Level
#feature NOISE_MAP _NoiseTex

#if defined(BASE_MAP) || defined(EMISSION_MAP) || defined(QK_USE_NORMALMAP) || defined(QK_USE_ANIMATED_GLOSS)
#define USES_UV
#endif
#if defined(DISSOLVE) || defined(QK_USE_HIGHT_GRADIENT) || defined(QK_USE_ANIMATED_GLOSS)
#define USES_LOCAL
#endif

varying vec3 vWorld;
varying vec3 vNormal;
varying vec4 vColor;
varying vec4 vFinish;
#ifdef USES_UV
varying vec2 vUv;
#endif
#ifdef USES_LOCAL
varying vec3 vLocal;
#endif

#ifdef VERTEX
uniform mat4 uNormalMatrix;
uniform float uMeshHasFinish;

void main() {
  vWorld = WorldPosition();
  vNormal = mat3(uNormalMatrix) * aNormal;
  vColor = aColor;
  vFinish = mix(_Finish, aFinish, uMeshHasFinish);
#ifdef USES_UV
  vUv = aUv * _BaseMap_ST.xy + _BaseMap_ST.zw;
#endif
#ifdef USES_LOCAL
  vLocal = aPosition;
#endif
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
#ifdef LIES_ON_SURFACE
  gl_Position = uViewProjection * vec4(mix(vWorld, uCameraPosition.xyz, 0.002), 1.0);
#endif
}
#else

uniform vec4 uLightDirection;  // towards the light
uniform vec4 uLightColor;
uniform vec4 uFogColor;
uniform vec4 uFogRange;

#ifdef RECEIVES_SHADOWS
#include "shadow.glsl"
#endif

struct Surface {
  vec3 color;
  float alpha;
  vec3 normal;
  vec3 toEye;
  float openness;
  float gloss;
  float metal;
  float glow;
};

#ifdef PAINTS
void Paint(inout Surface s);
#endif
#ifdef RETOUCHES
vec4 Retouch(vec4 color, Surface s);
#endif

float Edge(Surface s) { return 1.0 - Saturate(dot(s.normal, s.toEye)); }

#ifdef QK_USE_NORMALMAP
vec3 Bumped(vec3 normal) {
  vec3 alongU = dFdx(vWorld) * dFdy(vUv).y - dFdy(vWorld) * dFdx(vUv).y;
  vec3 alongV = dFdy(vWorld) * dFdx(vUv).x - dFdx(vWorld) * dFdy(vUv).x;
  float side = sign(dFdx(vUv).x * dFdy(vUv).y - dFdy(vUv).x * dFdx(vUv).y);
  vec2 tilt = (texture(_BumpMap, vUv).xy * 2.0 - 1.0) * _NormalTextureWeight * side;
  float size = max(max(length(alongU), length(alongV)), 1e-12);
  return normalize(normal + (alongU * tilt.x + alongV * tilt.y) / size);
}
#endif

Surface ReadSurface() {
  vec4 color = vec4(1.0);
#ifndef IGNORES_VERTEX_COLOR
  color *= vColor;
#endif
#ifdef BASE_MAP
  color *= mix(vec4(1.0), texture(_BaseMap, vUv), _MainTextureWeight);
#ifdef EMBLEM
  color.rgb = Stamped(color.rgb, vUv);
#endif
#endif
#ifdef PALETTE
  color.rgb = FromKeyColors(color.rgb);
#endif
  color *= _BaseColor * uTint;
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#ifdef QK_USE_NORMALMAP
  normal = Bumped(normal);
#endif
  return Surface(color.rgb, color.a, normal, normalize(uCameraPosition.xyz - vWorld),
                 1.0 - vFinish.x, vFinish.y, vFinish.z, vFinish.w);
}

float CastShadow(Surface s) {
#ifdef RECEIVES_SHADOWS
  float shadow = ShadowAt(vWorld + s.normal * uShadowRange.y * 0.5);
#ifdef QK_USE_SHADOW_FADE
  shadow *= 1.0 - smoothstep(0.5, 1.0, distance(vWorld, uCameraPosition.xyz) / _ShadowFadeDistance);
#endif
  return shadow;
#else
  return 0.0;
#endif
}

// Shade deepens a colour and turns it violet; it never greys it.
vec3 Shaded(vec3 color) {
  return mix(color, color * (0.45 + 0.55 * color) * _ShadowColor.rgb + _ShadowColor.rgb * 0.07,
             _ShadowIntensity);
}

vec3 Diffuse(Surface s, float facing, float shadow) {
#if defined(QK_USE_LIGHT_RAMP_TEXTURE)
  return s.color * texture(_LightRampTex, vec2((0.5 + 0.5 * facing) * (1.0 - shadow), 0.5)).rgb;
#elif defined(QK_USE_LIGHT_RAMP)
  vec4 past = smoothstep(-0.06, 0.06, (0.5 + 0.5 * facing) * (1.0 - shadow) - _ColorMapPoints);
  vec3 ramp = mix(_ShadowColor.rgb, _ColorMapColor01.rgb, past.x);
  ramp = mix(mix(ramp, _ColorMapColor02.rgb, past.y), _ColorMapColor03.rgb, past.z);
  return s.color * mix(ramp, _ColorMapColor04.rgb, past.w);
#else
  float light = 0.62 * smoothstep(-0.18, 0.30, facing) + 0.38 * smoothstep(0.28, 0.80, facing);
  light *= (1.0 - 0.85 * shadow) * s.openness;
  vec3 color = mix(Shaded(s.color), s.color * uLightColor.rgb + (1.0 - s.color) * 0.06 * light * light, light);
  // Warm light comes back from the ground, so undersides stay round.
  color += s.color * vec3(0.20, 0.12, 0.08) * Saturate(-s.normal.y) * (1.0 - light) * s.openness;
  return color * mix(vec3(0.62, 0.52, 0.70), vec3(1.0), s.openness);
#endif
}

// How bright the photographer's studio is in a direction: a soft box, a dark band, a light floor.
float Studio(vec3 direction) {
  float box = smoothstep(0.35, 0.95, dot(direction, uLightDirection.xyz));
  float side = smoothstep(0.62, 0.92, dot(direction, vec3(0.90, 0.22, -0.37)));
  float band = Saturate(1.0 - abs(direction.y + 0.25) * 2.2);
  return 0.55 + 0.62 * box + 0.42 * side - 0.48 * band * band * (3.0 - 2.0 * band) * (1.0 - side);
}

vec3 Metal(Surface s, float shadow) {
  float bright = Studio(reflect(-s.toEye, s.normal)) * (1.0 - 0.4 * shadow) * s.openness;
  vec3 color = mix(Shaded(s.color) * (0.55 + 0.45 * s.color), s.color, Saturate(bright * 1.35));
  return color + (1.08 - s.color * 0.8) * max(bright - 0.72, 0.0) * 1.15;
}

float Highlight(Surface s) {
  // The lamp is tall, so that upright shapes catch a streak of it.
  vec3 miss = s.normal - normalize(uLightDirection.xyz + s.toEye);
  float off = dot(miss * miss, vec3(0.7, 0.3, 0.5));
  float size = _SpecularSettings.y * mix(0.20, 0.05, s.gloss) + 1e-4;
  float blur = 1.0 - min(_SpecularSettings.x * s.gloss * 1.05, 0.88);
  float spot = 1.0 - smoothstep(1.0 - blur * 1.5, 1.0 + blur * 1.5, off / size);
  float sheen = Saturate(1.0 - off * 5.0);
  // A second, faint lamp on the other side is what makes plastic read as polished.
  float second = smoothstep(0.972, 0.988, dot(s.normal, normalize(vec3(0.95, -0.1, 0.3) + s.toEye)));
  return s.gloss * (spot * (0.3 + 0.6 * s.gloss) + 0.13 * sheen * sheen * sheen +
                    0.12 * second * s.gloss);
}

vec3 Light(Surface s) {
  float facing = dot(s.normal, uLightDirection.xyz);
  float shadow = CastShadow(s);
  vec3 color = Diffuse(s, facing, shadow);
#ifndef MATTE
  color = mix(color, Metal(s, shadow), s.metal);
#endif
#ifdef QK_USE_SUBSURFACE_SCATTERING
  float through = Saturate(1.0 - abs(facing) / (_SubsurfaceRadius + 1e-3));
  color += _SubsurfaceColor.rgb * _SubsurfaceColor.a * 0.4 * through * through *
           mix(vec3(1.0), uLightColor.rgb * uLightColor.rgb, _SubsurfaceUseMainLightColor);
#endif
#ifdef QK_USE_FRESNEL
  float rim = Saturate((Edge(s) - 1.0) / (_FresnelSettings.z + 1e-3) + 1.0);
  rim = mix(rim * rim, smoothstep(0.0, 0.1, rim), _FresnelSettings.y);
  rim *= _FresnelSettings.w * s.openness * (0.35 + 0.65 * s.gloss);
  color += (_FresnelColor.rgb - color * (1.0 - _FresnelAdd)) * rim;
#endif
#ifdef QK_USE_SPECULAR
  // A faint shine takes on the surface's hue, or dark things would look dusty.
  float shine = Saturate(Highlight(s)) * _SpecularColor.a * (1.0 - 0.6 * shadow) * s.openness;
  color = mix(color, _SpecularColor.rgb * mix(min(color * 1.6 + 0.45, 1.0), vec3(1.0), shine), shine);
#endif
  vec3 emission = _EmissiveColor.rgb;
#ifdef EMISSION_MAP
  emission *= texture(_EmissionMap, vUv).rgb;
#endif
#ifndef MATTE
  float core = 1.0 - Edge(s);
  s.color = mix(s.color * (0.75 + 0.25 * s.color), vec3(1.0), 0.35 * core * core * core * core);
#endif
  return mix(color, max(color, s.color * 1.08), s.glow) + emission;
}

vec3 Graded(vec3 color) {
#ifdef QK_USE_HIGHT_GRADIENT
  vec4 gradient = _HighGradientSettings;
  float height = (_Axis < 0.5 ? vLocal.y : _Axis < 1.5 ? vLocal.x : vLocal.z) * gradient.w;
  float along = Saturate((height - gradient.x) / (gradient.y - gradient.x + 1e-5));
#ifdef QK_USE_HIGHT_GRADIENT_TEXTURE
  vec4 tint = _HightGradientColor * texture(_HighGradientTex, vec2(along, 0.5));
#else
  vec4 tint = _HightGradientColor * vec4(1.0, 1.0, 1.0, 1.0 - along);
#endif
  color = mix(color, tint.rgb * mix(color, vec3(1.0), _UseHighGradientLerpBlend),
              tint.a * gradient.z);
#endif
#ifdef QK_USE_ANIMATED_GLOSS
  float sweep = mod(uTime.x, _GlossTime.x + _GlossTime.y + 1e-4) / (_GlossTime.x + 1e-4);
  float angle = radians(_GlossPosition.x);
  float across = dot(vLocal.xy, vec2(cos(angle), sin(angle)));
  float glint = abs(across - mix(_GlossPosition.z, _GlossPosition.w, sweep)) / _GlossPosition.y;
  glint = (1.0 - smoothstep(0.4, 1.0, glint)) * step(sweep, 1.0) * texture(_Gloss, vUv).r;
  color = mix(color, _GlossColor.rgb, glint * _GlossColor.a);
#endif
#ifdef QK_USE_FADE
  color = mix(color, _FadeColor.rgb, _FadeColor.a);
#endif
  float away = distance(vWorld, uCameraPosition.xyz);
#ifdef QK_USE_CAMERA_DISTANCE_GRADIENT
  vec4 fog = _CameraDistSettings;
  color = mix(color, _CameraDistGradientColor.rgb,
              Saturate(Saturate((away - fog.x) / (fog.y - fog.x + 1e-5)) * fog.z));
#endif
#ifdef QK_USE_GLOBAL_FOG
  color = mix(color, uFogColor.rgb, Saturate((away - uFogRange.x) / (uFogRange.y - uFogRange.x)));
#endif
  return color;
}

#ifdef DISSOLVE
vec3 Dissolved(vec3 color) {
#ifdef NOISE_MAP
  float noise = texture(_NoiseTex, fract((vLocal.xy + vLocal.z * 0.6) * _NoiseScale * 0.2)).r;
#else
  float noise = Blobs(vLocal * _NoiseScale);
#endif
  float left = noise - _Level * 1.001;
  if (left < 0.0) discard;
  float edge = left / (min(_Edges, _Level) + 1e-4);
  return edge < 1.0 ? mix(_EdgeColour1.rgb, _EdgeColour2.rgb, edge) : color;
}
#endif

void main() {
  Surface s = ReadSurface();
#ifdef PAINTS
  Paint(s);
#endif
#ifdef _ALPHATEST_ON
  if (s.alpha < _Cutoff) discard;
#endif
  vec4 color = vec4(Graded(Light(s)), s.alpha);
#ifdef DISSOLVE
  color.rgb = Dissolved(color.rgb);
#endif
#ifdef RETOUCHES
  color = Retouch(color, s);
#endif
  oColor = color;
}
#endif
