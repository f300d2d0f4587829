// Mud that water takes off: the red of the vertex colours says how clean a place is. With a
// _MaskWeight of 0 it stays muddy whatever they are.
#define IGNORES_VERTEX_COLOR
#define PAINTS
#define USES_LOCAL
#property vec4 _DirtColor 0.60 0.45 0.29 1
#property float _MaskWeight 1
#include "glossy.glsl"

#ifdef FRAGMENT
void Paint(inout Surface s) {
  // Long in y, so that it seems to have run down.
  float lumps = Blobs(vLocal * vec3(2.9, 1.7, 2.9) + 0.4);
  float depth = lumps - 0.37 - 0.7 * vColor.r * _MaskWeight;
  float mud = smoothstep(0.0, 0.015, depth);
  // A dark edge makes it look thick.
  vec3 dirt = _DirtColor.rgb * (0.78 + 0.22 * smoothstep(0.02, 0.05, depth) + 0.25 * depth);
  // Until it is washed, even what shows through is dingy.
  vec3 showing = mix(vec3(0.98, 0.93, 0.82), s.color, smoothstep(0.1, 0.5, vColor.r * _MaskWeight));
  s.color = mix(showing, dirt, mud);
  s.gloss = mix(1.0, 0.55, mud);
}
#endif
