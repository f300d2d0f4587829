// Liquid in a bottle. It stands _FillAmount world units above the mesh's origin and tilts by the
// wobbles; the far side's inner faces stand in for its top.
#define PAINTS
#cull off
#property float _FillAmount 0
#property float _WobbleX 0
#property float _WobbleZ 0
#include "glossy.glsl"

#ifdef FRAGMENT
void Paint(inout Surface s) {
  vec3 place = vWorld - uModel[3].xyz;
  if (dot(place, vec3(_WobbleX, 1.0, _WobbleZ)) > _FillAmount) discard;
  if (!gl_FrontFacing) s.normal = vec3(0.0, 1.0, 0.0);
}
#endif
