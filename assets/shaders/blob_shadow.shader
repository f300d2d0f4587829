// A round, soft shadow on a quad: dark at the contact, wide and faint around it.
#queue 2440
#property float _KeepSharp 0
#property vec4 _Color 0.43 0.16 0.50 0.52
#include "overlay.glsl"

#ifdef FRAGMENT
void main() {
  vec2 off = vUv * 2.0 - 1.0;
  float inside = Saturate(1.0 - dot(off, off));
  inside *= inside;
  oColor = vec4(vColor.rgb, vColor.a * inside * (0.7 + 0.3 * inside));
}
#endif
