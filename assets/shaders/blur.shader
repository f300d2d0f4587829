// One direction of the shadow map's blur; _Step is a texel along it. The border is left clear
// so that nothing outside the map is shaded.
#include "screen.glsl"
#property sampler2D _MainTex
#property vec4 _Step 0 0 0 0

#ifdef FRAGMENT
vec4 Pair(float texels) {
  return textureLod(_MainTex, vUv + _Step.xy * texels, 0.0) +
         textureLod(_MainTex, vUv - _Step.xy * texels, 0.0);
}

void main() {
  vec2 off = abs(vUv - 0.5);
  float inside = Saturate((0.49 - max(off.x, off.y)) * 30.0);
  oColor = (Pair(0.67) * 0.28 + Pair(2.4) * 0.16 + Pair(4.35) * 0.06) * inside;
}
#endif
