// A ray with a white core that runs from the mesh's origin and ends at the world point
// _HidePosition.
#define RETOUCHES
#define MATTE
#queue 3000
#blend alpha
#depth read
#property vec4 _BaseColor 1 0.2 0.35 1
#property vec4 _HidePosition 0 0 1000 0
#include "surface.glsl"

#ifdef FRAGMENT
vec4 Retouch(vec4 color, Surface s) {
  vec3 along = normalize(_HidePosition.xyz - uModel[3].xyz);
  if (dot(vWorld - _HidePosition.xyz, along) > 0.0) discard;
  // Judged across the ray only, so that it keeps its core when seen from behind.
  float core = abs(dot(s.normal, normalize(s.toEye - along * dot(s.toEye, along) + 1e-5)));
  core *= 0.95 + 0.05 * Wave(vec3(dot(vWorld, along) * 2.0 - uTime.x * 9.0)).x;
  return vec4(mix(s.color, vec3(1.0), smoothstep(0.75, 0.95, core)),
              s.alpha * smoothstep(0.0, 0.7, core));
}
#endif
