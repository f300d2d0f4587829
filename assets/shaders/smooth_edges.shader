// Smooths stair steps in a finished picture. Each pixel on an edge finds how far it is from the
// ends of its step and takes that share of the pixel across the edge. Other pixels leave early,
// and so does the interface, which marks itself with a low alpha.
#include "screen.glsl"
#property sampler2D _MainTex

#ifdef FRAGMENT
const float kLeastContrast = 0.07;

float Tone(vec4 color) { return dot(color.rgb, vec3(0.35, 0.5, 0.15)); }
vec4 At(vec2 pixels) { return textureLod(_MainTex, vUv + pixels * uScreen.zw, 0.0); }

// x: pixels to the end of the step, y: how the tone there differs from the edge's.
vec2 StepEnd(vec2 from, vec2 along, float edgeTone, float enough) {
  vec4 tones = vec4(Tone(At(from + along)), Tone(At(from + along * 2.0)),
                    Tone(At(from + along * 3.5)), Tone(At(from + along * 6.5))) - edgeTone;
  bvec4 ends = greaterThan(abs(tones), vec4(enough));
  return ends.x ? vec2(0.5, tones.x) : ends.y ? vec2(1.5, tones.y)
       : ends.z ? vec2(3.0, tones.z) : vec2(ends.w ? 5.5 : 9.0, tones.w);
}

void main() {
  vec4 here = At(vec2(0.0));
  vec4 west = At(vec2(-1.0, 0.0)), east = At(vec2(1.0, 0.0));
  vec4 south = At(vec2(0.0, -1.0)), north = At(vec2(0.0, 1.0));
  float tone = Tone(here);
  vec4 around = vec4(Tone(west), Tone(east), Tone(south), Tone(north)) - tone;
  vec4 gaps = abs(around);
  float contrast = max(max(gaps.x, gaps.y), max(gaps.z, gaps.w));
  float allowed = max(here.a, max(max(west.a, east.a), max(south.a, north.a)));
  if (contrast * allowed < kLeastContrast * 0.5) discard;

  float corners = Tone(At(vec2(0.5, 0.5))) - Tone(At(vec2(-0.5, -0.5)));
  float otherCorners = Tone(At(vec2(-0.5, 0.5))) - Tone(At(vec2(0.5, -0.5)));
  bool lying = abs(corners + otherCorners) + abs(around.z + around.w) * 0.5 >=
               abs(corners - otherCorners) + abs(around.x + around.y) * 0.5;
  vec2 sides = lying ? around.zw : around.xy;
  bool before = abs(sides.x) > abs(sides.y);
  float gap = before ? sides.x : sides.y;
  vec2 along = lying ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
  vec2 across = along.yx * (before ? -1.0 : 1.0);

  vec2 ahead = StepEnd(across * 0.5, along, tone + gap * 0.5, abs(gap) * 0.25);
  vec2 behind = StepEnd(across * 0.5, -along, tone + gap * 0.5, abs(gap) * 0.25);
  vec2 nearest = ahead.x < behind.x ? ahead : behind;
  float share = nearest.y * gap > 0.0 ? 0.5 - nearest.x / (ahead.x + behind.x) : 0.0;
  float lonely = Saturate(abs(dot(around, vec4(0.25))) / contrast);
  share = max(share, lonely * lonely * 0.75) * allowed;
  vec4 other = lying ? (before ? south : north) : (before ? west : east);
  oColor = vec4(mix(here.rgb, other.rgb, min(share, 0.5)), 1.0);
}
#endif
