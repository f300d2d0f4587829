// Sprites of effects. Without a texture each quad is a soft dot.
#include "overlay.glsl"
#uv-mapped _MainTex
#feature MAIN_TEX _MainTex
#warm _MainTex=1024x1024

#ifdef FRAGMENT
void main() {
#ifdef MAIN_TEX
  oColor = vColor * texture(_MainTex, vUv);
#else
  oColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 0.5, distance(vUv, vec2(0.5)))));
#endif
}
#endif
