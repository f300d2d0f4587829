// Printed, crinkled metal. The print is _BaseMap or the vertex colours; the back is _InsideColor.
#define PAINTS
#define USES_LOCAL
#cull off
#property vec4 _InsideColor 0.86 0.87 0.94 1
// xy: units that the print spans, z: creases to a unit, w: how steep they are.
#property vec4 _Crinkle 4.6 2.8 2.0 0.11
#property float _Metal 0.8
#include "glossy.glsl"
#uv-mapped _BaseMap
#warm PALETTE _BaseMap=1024x624,repeats _Emblem=224x224

#ifdef FRAGMENT
// The slope of three zigzags: flat facets that meet in creases.
vec3 Facets(vec3 p) { return clamp((abs(fract(p) - 0.5) - 0.25) * 22.0, -1.0, 1.0); }

vec3 Crinkles(vec3 p) {
  const mat3 kTurn = mat3(0.36, 0.80, -0.48, -0.80, 0.53, 0.28, 0.48, 0.28, 0.83);
  p = kTurn * p;
  p += abs(fract(p.yzx * 0.61 + 0.2) - 0.5) * 1.5;
  vec3 fine = kTurn * p * 1.9;
  fine += abs(fract(fine.zxy * 0.47) - 0.5) * 1.3;
  return Facets(p) * kTurn + 0.7 * Facets(fine);
}

void Paint(inout Surface s) {
#ifdef BASE_MAP
  // Creases belong to the sheet, so they must not swim when it bends.
  vec3 place = vec3(vUv * _Crinkle.xy, 0.0);
#else
  vec3 place = vLocal;
#endif
  s.normal = normalize(s.normal + Crinkles(place * _Crinkle.z) * _Crinkle.w);
  s.color = gl_FrontFacing ? s.color : _InsideColor.rgb;
  s.metal = gl_FrontFacing ? _Metal : 1.0;
  s.gloss = 0.9;
}
#endif
