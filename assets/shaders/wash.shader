// Mud that water takes off: the red of the vertex colours says how clean a place is.
#define IGNORES_VERTEX_COLOR
#define PAINTS
#define USES_LOCAL
#property vec4 _DirtColor 0.47 0.33 0.20 1
#include "glossy.glsl"

#ifdef FRAGMENT
void Paint(inout Surface s) {
  float lumps = Blobs(vLocal * 3.5);
  float clean = smoothstep(-0.2, 0.2, vColor.r - 0.2 - 0.6 * lumps);
  vec3 mud = _DirtColor.rgb * (0.82 + 0.3 * smoothstep(0.35, 0.65, lumps));
  s.color = mix(mud, s.color, clean);
  s.gloss = mix(0.2, 1.0, clean);
}
#endif
