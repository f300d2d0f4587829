// The shadow map is a blurred picture from the light: r is how much is covered, g is that times
// the depth of what covers. One tap therefore gives a soft shadow.

uniform mat4 uShadowMatrix;
uniform sampler2D uShadowMap;
uniform vec4 uShadowRange;  // x: the map's depth in units, y: bias in units

float ShadowAt(vec3 world) {
  vec3 place = (uShadowMatrix * vec4(world, 1.0)).xyz * 0.5 + 0.5;
  vec2 cover = textureLod(uShadowMap, place.xy, 0.0).rg;
  float below = (place.z - cover.g / max(cover.r, 0.004)) * uShadowRange.x;
  float reach = Saturate(below / uShadowRange.y - 0.4) / (1.0 + 0.05 * below * below);
  return cover.r * reach;
}
