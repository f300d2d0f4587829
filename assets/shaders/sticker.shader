// A glossy sticker lying on a toy. It lifts itself toward the eye, so it needs no offset.
#define PAINTS
#define USES_UV
#define LIES_ON_SURFACE
#define IGNORES_VERTEX_COLOR
#queue 2450
#blend alpha
#depth read
#property vec4 _ShadowColor 0.76 0.70 0.88 1
#include "glossy.glsl"
#include "sticker_art.glsl"
#warm _BaseMap=256x256
#warm _BaseMap=1152x1152
#warm _BaseMap=896x448 _SDFMap=256x256

#ifdef FRAGMENT
void Paint(inout Surface s) {
  vec4 art = StickerArt(_BaseMap, vUv) * _BaseColor * uTint;
  s = Surface(art.rgb, art.a, s.normal, s.toEye, 1.0, 0.7, 0.0, 0.0);
}
#endif
