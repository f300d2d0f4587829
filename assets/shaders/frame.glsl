// What the renderer tells every shader, and the way from a mesh's space to the screen.

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uCameraPosition;
uniform vec4 uTint;
uniform vec4 uTime;    // x: game seconds
uniform vec4 uScreen;  // xy: size of the picture in pixels, zw: of a pixel in the picture

#ifdef VERTEX
#define varying out
// Two shaders that draw one mesh must agree on its depth.
invariant gl_Position;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aFinish;

uniform vec4 _V_CW_Bend;
uniform vec4 _V_CW_Bias;
uniform vec4 _V_CW_Offset;

// The curved world: beyond a flat stretch (bias) around a pivot (offset) the ground drops with
// depth (x), swerves with depth (y) and drops to the sides (z).
vec3 Curved(vec3 world) {
  vec3 away = max(abs((world - _V_CW_Offset.xyz).zzx) - _V_CW_Bias.xyz, 0.0);
  vec3 bend = away * away * _V_CW_Bend.xyz * 0.01;
  return world + vec3(bend.y, -bend.x - bend.z, 0.0);
}

vec3 WorldPosition() { return Curved((uModel * vec4(aPosition, 1.0)).xyz); }
#else
#define varying in
out vec4 oColor;
#endif

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

float Hash(vec2 p) { return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715)))); }

// A smooth wave between -1 and 1 with a period of 1; far cheaper than a sine without a GPU.
vec3 Wave(vec3 x) {
  vec3 t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

// Blobs between 0 and 1, about one to a unit.
float Blobs(vec3 p) {
  p += 0.22 * Wave(p.yzx * 0.83 + 0.3);
  return 0.5 + dot(Wave(p * 0.6 + p.zxy * 0.37), vec3(1.0 / 6.0));
}
