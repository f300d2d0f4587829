// A calm gradient behind everything, with a pool of light where the subject stands.
#depth read
#property float _LiesFarthest 1
#include "screen.glsl"
#property vec4 _TopColor 1 0.72 0.70 1
#property vec4 _BottomColor 1 0.68 0.66 1
#property vec4 _GlowColor 1 0.93 0.80 1
// xy: the middle of the pool in the viewport, zw: its radii.
#property vec4 _Glow 0.5 0.52 0.95 0.62
uniform float _UseGreen;

#ifdef FRAGMENT
void main() {
  vec2 off = (vUv - _Glow.xy) / _Glow.zw;
  float pool = Saturate(1.0 - dot(off, off));
  vec3 color = mix(_BottomColor.rgb, _TopColor.rgb, vUv.y);
  color = mix(color, _GlowColor.rgb, pool * pool * _GlowColor.a);
  color += (Hash(gl_FragCoord.xy) - 0.5) / 255.0;
  oColor = vec4(mix(color, vec3(0.0, 1.0, 0.0), _UseGreen), 1.0);
}
#endif
