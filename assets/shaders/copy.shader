// A picture with its depths, copied texel for texel over another.
#include "screen.glsl"
uniform sampler2D _Colors;
uniform highp sampler2D _Depths;

#ifdef FRAGMENT
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  oColor = texelFetch(_Colors, texel, 0);
  gl_FragDepth = texelFetch(_Depths, texel, 0).r;
}
#endif
