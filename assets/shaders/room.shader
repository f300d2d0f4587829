// A room that a sweep wipes away: _InverseClip 1 keeps what lies left of _ClipPosition, -1 what
// lies right of it.
#define MATTE
#define PAINTS
#property vec4 _ClipPosition -1000 0 0 0
#property float _InverseClip -1
#include "surface.glsl"
#uv-mapped _BaseMap
#warm
#warm _BaseMap=256x256,repeats

#ifdef FRAGMENT
void Paint(inout Surface s) {
  if ((_ClipPosition.x - vWorld.x) * _InverseClip < 0.0) discard;
}
#endif
