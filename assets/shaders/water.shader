// A clear jet with foam that runs along it at _Speed. It fades out _Reach units from its nozzle,
// unless that is 0.
#define PAINTS
#define USES_UV
#queue 3000
#blend alpha
#depth read
#property vec4 _BaseColor 0.30 0.74 1 0.72
#property vec4 _ShadowColor 0.70 0.80 1 1
#property vec4 _FresnelSettings 0 0 0.7 0.8
#property vec4 _FoamColor 1 1 1 0.7
#property float _Speed 4
#property float _Reach 0
#include "glossy.glsl"

#ifdef FRAGMENT
void Paint(inout Surface s) {
  vec3 flow = vWorld * vec3(5.0, 2.5, 2.5) + vec3(0.0, vUv.y, 0.0) + uTime.x * _Speed * vec3(0.0, 1.0, -0.6);
  float foam = smoothstep(0.62, 0.72, Blobs(flow)) * _FoamColor.a;
  s.color = mix(s.color, _FoamColor.rgb, foam);
  s.alpha = Saturate(s.alpha * (1.0 + 0.5 * (foam + Edge(s))));
  if (_Reach > 0.0) s.alpha *= 1.0 - smoothstep(0.8, 1.0, -vUv.y / _Reach);
  s.normal = normalize(s.normal + 0.12 * Wave(flow * 0.7));
  s.gloss = 1.0;
}
#endif
