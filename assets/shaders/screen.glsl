// A pass over the whole picture, drawn with a quad whose uv runs from corner to corner.
#cull off
#depth off
#include "frame.glsl"

varying vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv;
  gl_Position = vec4(aUv * 2.0 - 1.0, 1.0, 1.0);
}
#endif
