// A see-through silhouette in _BaseColor with a bright outline: where a part or a toy belongs.
#define IGNORES_VERTEX_COLOR
#define PAINTS
#queue 3000
#blend alpha
#property float _DepthFirst 1
#property vec4 _BaseColor 0.42 0.58 1 0.55
#property vec4 _ShadowColor 0.80 0.78 0.98 1
#property vec4 _FresnelSettings 0 0 0.8 0.95
#property vec4 _FresnelColor 1 1 1 1
#property vec4 _SpecularColor 1 1 1 0.5
#include "glossy.glsl"

#ifdef FRAGMENT
void Paint(inout Surface s) {
  s = Surface(s.color, s.alpha, s.normal, s.toEye, 1.0, 0.8, 0.0, 0.0);
  s.alpha = Saturate(s.alpha * (1.0 + Edge(s) * Edge(s)));
}
#endif
