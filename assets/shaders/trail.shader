// A ribbon with soft sides: u runs along it, v across.
#include "overlay.glsl"
#warm
#warm on-top

#ifdef FRAGMENT
void main() { oColor = vec4(vColor.rgb, vColor.a * Saturate(3.0 - abs(vUv.y - 0.5) * 6.0)); }
#endif
