// A colour or a picture as it is.
#include "flat.glsl"
#uv-mapped _MainTex
#property vec4 _BaseColor 1 1 1 1
#property sampler2D _BaseMap
#feature BASE_MAP _BaseMap
#feature MAIN_TEX _MainTex
#warm _BaseMap=200x200 blended
#warm on-top

#ifdef FRAGMENT
void main() {
  oColor = vColor * _BaseColor;
#if defined(BASE_MAP)
  oColor *= texture(_BaseMap, vUv);
#elif defined(MAIN_TEX)
  oColor *= texture(_MainTex, vUv);
#endif
}
#endif
