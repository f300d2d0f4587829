// A twisted fuse that is left where its u is below _UVFillAmount, and glows at the burnt end.
#define PAINTS
#define USES_UV
#define MATTE
#property float _UVFillAmount 1
#include "surface.glsl"

#ifdef FRAGMENT
void Paint(inout Surface s) {
  float left = _UVFillAmount - vUv.x;
  if (left < 0.0) discard;
  s.glow = Saturate(1.0 - left * 14.0) * step(_UVFillAmount, 0.999);
  s.color *= 0.86 + 0.14 * Wave(vec3(vUv.x * 14.0 + vUv.y)).x;
  s.color = mix(s.color, vec3(1.0, 0.45, 0.1), s.glow);
}
#endif
