// The canvas's pictures.
#include "overlay.glsl"
#feature MAIN_TEX _MainTex
#warm MAIN_TEX

#ifdef FRAGMENT
void main() {
  oColor = vColor;
#ifdef MAIN_TEX
  oColor *= texture(_MainTex, vUv);
#endif
}
#endif
