// An egg that fills from below: above the viewport height _ClipPosition.y it is a _ClipColor blank.
#define RETOUCHES
#queue 3000
#blend alpha
#property vec4 _ClipPosition 0 0 0 0
#property vec4 _ClipColor 0.45 0.40 0.65 1
#property float _ClipValue 0
#property float _Alpha 1
#include "glossy.glsl"
#uv-mapped _BaseMap
#warm
#warm PALETTE
#warm PALETTE _BaseMap=1024x624,repeats _Emblem=224x224

#ifdef FRAGMENT
vec4 Retouch(vec4 color, Surface s) {
  float ripple = Wave(vec3(gl_FragCoord.x * uScreen.z * 5.0 + uTime.x * 0.7)).x * 0.003;
  float above = gl_FragCoord.y * uScreen.w - _ClipPosition.y + ripple;
  float edge = Edge(s);
  vec3 blank = _ClipColor.rgb * (0.88 + 0.2 * dot(s.normal, uLightDirection.xyz)) + 0.25 * edge * edge;
  vec3 shown = mix(color.rgb, vec3(1.0), 0.85 * Saturate(1.6 + above * 260.0));
  shown = mix(shown, blank, Saturate(above * uScreen.y));
  return vec4(mix(color.rgb, shown, _ClipValue), color.a * _Alpha);
}
#endif
