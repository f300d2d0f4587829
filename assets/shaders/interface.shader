// The canvas's pictures.
#include "overlay.glsl"
#uv-mapped _MainTex
#feature MAIN_TEX _MainTex
#warm
#warm _MainTex=256x256
#warm _MainTex=256x320
#warm _MainTex=160x160
#warm _MainTex=512x256,unmipped on-top

#ifdef FRAGMENT
void main() {
  oColor = vColor;
#ifdef MAIN_TEX
  oColor *= texture(_MainTex, vUv);
#endif
}
#endif
