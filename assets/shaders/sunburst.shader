// The backdrop of a festive screen: a glow and turning rays on the picture's own colour. As one
// pass it costs a third of what three pictures that cover the screen would.
#property float _KeepSharp 1
#queue 3000
#blend alpha
#depth read
#cull off
#include "frame.glsl"
#property vec4 _GlowColor 1 1 1 1
// Both have their middle in xy and their radius in z, in pixels from the middle of the screen.
#property vec4 _Glow 0 0 1000 0
// w: how much they cover.
#property vec4 _Rays 0 0 1000 0.2

varying vec4 vColor;
varying vec4 vPlaces;  // within the glow and within the rays, whose radii are 1

#ifdef VERTEX
const float kSecondsPerTurn = 18.0;

void main() {
  vColor = aColor * uTint;
  vec2 pixel = (aUv - 0.5) * vec2(1080.0, 1920.0);
  float angle = radians(360.0) * fract(uTime.x / kSecondsPerTurn);
  mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
  vPlaces = vec4((pixel - _Glow.xy) / _Glow.z, turn * (pixel - _Rays.xy) / _Rays.z);
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
// Twelve of them, from the cosines of ever greater multiples of the angle.
float Rays(vec2 place) {
  vec2 squares = place * place + 1e-9;
  float away = sqrt(squares.x + squares.y);
  float twice = (squares.x - squares.y) / (squares.x + squares.y);
  float fourfold = 2.0 * twice * twice - 1.0;
  float twelvefold = fourfold * (4.0 * fourfold * fourfold - 3.0);
  float fade = Saturate((0.985 - away) / 0.837);
  float ray = fade * Saturate((twelvefold + 0.118) * away * 16.0 + 0.5);
  return mix(ray, 1.0, 0.45 * fade);
}

void main() {
  float away = length(vPlaces.xy);
  float glow = max(max(1.0 - away / 0.9, (1.0 - away) / 1.1), 0.0);
  vec3 color = mix(vColor.rgb, _GlowColor.rgb, glow);
  oColor = vec4(mix(color, vec3(1.0), Rays(vPlaces.zw) * _Rays.w), vColor.a);
}
#endif
