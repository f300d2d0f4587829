// A toy that is still missing from its shelf: one colour, with just enough shade to tell it from
// the toy behind.
#define MATTE
#define IGNORES_VERTEX_COLOR
#define RETOUCHES
#include "surface.glsl"

#ifdef FRAGMENT
vec4 Retouch(vec4 color, Surface s) {
  float edge = Edge(s);
  return vec4(mix(mix(s.color, color.rgb, 0.14), Shaded(s.color), 0.65 * edge * edge), color.a);
}
#endif
