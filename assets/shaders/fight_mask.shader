// A star-shaped hole that closes: _Scale 0 leaves the screen uncovered, 1 covers it.
#depth off
#property vec4 _Color 0.29 0.20 0.56 1
#include "overlay.glsl"
#property float _Scale 0

#ifdef FRAGMENT
void main() {
  vec2 place = (gl_FragCoord.xy - 0.5 * uScreen.xy) * uScreen.w;
  float points = Wave(vec3(atan(place.x, place.y + 1e-6) * 0.7957747 + _Scale * 1.5)).x;
  float outside = length(place) * (1.0 - 0.2 * points) - mix(0.75, -0.03, _Scale);
  vec3 color = mix(vec3(1.0, 0.82, 0.25), vColor.rgb, Saturate((outside - 0.018) * uScreen.y));
  oColor = vec4(color, vColor.a * Saturate(outside * uScreen.y));
}
#endif
