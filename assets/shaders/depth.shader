// Only the depth counts: the pre-pass, and see-through parts that show as one shape.
#include "frame.glsl"

#ifdef VERTEX
void main() { gl_Position = uViewProjection * vec4(WorldPosition(), 1.0); }
#else
void main() { oColor = vec4(1.0); }
#endif
