// A sticker's picture: a flip-book of _ColumnsX by _RowsY frames, read like a page, and, with a
// distance map (r: 1 deep inside the shape, 0 far outside), a glittering border.

#property float _ColumnsX 1
#property float _RowsY 1
#property float _Speed 0
#property float _TextureScale 1
#property sampler2D _SDFMap
#feature GLITTER _SDFMap
// Of each outline, x: how far out it reaches (0 none, 1 the map's end), y: its softness.
#property vec4 _GlitteryOutlineSettings 0.7 0 0 0
#property vec4 _OuterOutlineSettings 0.75 0.02 0 0
#property vec4 _InnerOutlineSettings 0 0 0 0
#property vec4 _InnerOutlineColor 1 1 1 1

#ifdef FRAGMENT
vec4 Over(vec4 top, vec4 under) {
  float alpha = mix(under.a, 1.0, top.a);
  return vec4(mix(under.rgb, top.rgb, top.a / max(alpha, 1e-4)), alpha);
}

float Outline(float outside, vec4 settings) {
  return Saturate((settings.x - outside) / (settings.y + 0.02));
}

vec3 Glitter(vec2 uv) {
  vec2 cell = floor(vec2(uv.x + uv.y, uv.x - uv.y) * 52.0);
  float fleck = Hash(cell * cell.yx + cell * 17.0);
  vec3 rainbow = 0.78 + 0.22 * Wave(uv.x + uv.y - uTime.x * 0.4 + vec3(0.0, 0.33, 0.67));
  float twinkle = Saturate(Wave(vec3(fleck * 9.0 + uTime.x * 0.9)).x);
  return rainbow * (0.9 + 0.14 * fleck) + twinkle * twinkle * twinkle * 0.4;
}

vec4 StickerArt(sampler2D sheet, vec2 uv) {
  vec2 grid = max(vec2(_ColumnsX, _RowsY), 1.0);
  float frame = floor(mod(uTime.x * _Speed, grid.x * grid.y));
  float row = floor((frame + 0.5) / grid.x);
  vec2 inFrame = (uv - 0.5) * (_TextureScale > 0.0 ? _TextureScale : 1.0) + 0.5;
  vec2 kept = clamp(inFrame, 0.0, 1.0);
  vec4 art = texture(sheet, (vec2(frame - row * grid.x, grid.y - 1.0 - row) + kept) / grid);
  art.a *= float(kept == inFrame);
#ifdef GLITTER
  float outside = 1.0 - texture(_SDFMap, uv).r;
  vec4 border = vec4(1.0, 1.0, 1.0, Outline(outside, _OuterOutlineSettings));
  border = Over(vec4(Glitter(uv), Outline(outside, _GlitteryOutlineSettings)), border);
  border = Over(_InnerOutlineColor * vec4(1.0, 1.0, 1.0, Outline(outside, _InnerOutlineSettings)), border);
  art = Over(art, border);
#endif
  return art;
}
#endif
