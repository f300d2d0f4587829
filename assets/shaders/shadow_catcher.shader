// An unseen floor that shows only the shadows falling on it.
#queue 2440
#blend alpha
#depth read
#include "frame.glsl"
#property vec4 _Color 0.43 0.16 0.50 0.42
#warm
#warm RECEIVES_SHADOWS

varying vec3 vWorld;

#ifdef VERTEX
void main() {
  vWorld = WorldPosition();
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
#elif defined(RECEIVES_SHADOWS)
#include "shadow.glsl"
void main() { oColor = vec4(_Color.rgb, _Color.a * ShadowAt(vWorld)); }
#else
void main() { oColor = vec4(0.0); }
#endif
