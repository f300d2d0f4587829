// Text from the font's distance field. The ink ends where the field falls to aFinish.x.
#property float _KeepSharp 1
#queue 3000
#blend alpha
#depth read
#cull off
#include "frame.glsl"
#property sampler2D _MainTex
#warm _MainTex=1024x1024,alpha

varying vec4 vColor;
varying vec3 vField;

#ifdef VERTEX
void main() {
  vColor = aColor * uTint;
  vField = vec3(aUv, aFinish.x);
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
void main() {
  float field = texture(_MainTex, vField.xy).a;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.002);
  oColor = vec4(vColor.rgb, vColor.a * Saturate((field - vField.z) / perPixel + 0.5));
}
#endif
