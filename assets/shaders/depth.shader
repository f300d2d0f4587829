// Writes cover and depth: the shadow map and the depth pre-pass.
#include "frame.glsl"

#ifdef VERTEX
void main() { gl_Position = uViewProjection * vec4(WorldPosition(), 1.0); }
#else
void main() { oColor = vec4(1.0, gl_FragCoord.z, 0.0, 1.0); }
#endif
