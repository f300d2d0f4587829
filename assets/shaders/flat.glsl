// The start of every shader that takes no light: vertex colour times _Color, and a place in
// _MainTex.

#include "frame.glsl"
#property vec4 _Color 1 1 1 1
#property sampler2D _MainTex
#property vec4 _MainTex_ST 1 1 0 0

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
  vColor = aColor * _Color * uTint;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#endif
