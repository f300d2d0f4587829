// Key colours: red, green and blue stand for three colours of a palette, and black for its ink.
#property float _UsePalette 0
#property vec4 _PaletteMain 1 0 0 1
#property vec4 _PaletteSecond 0 1 0 1
#property vec4 _PaletteAccent 0 0 1 1
#property vec4 _PaletteInk 0 0 0 1
#feature PALETTE _UsePalette

// A picture stamped on the front and the back of a wrapper's print; xy is its share of the print.
#property sampler2D _Emblem
#property vec4 _EmblemSize 0.17 0.255 0 0
#feature EMBLEM _Emblem

#ifdef FRAGMENT
// Linear in each key, so that smoothed edges and small mipmaps keep their colours.
vec3 FromKeyColors(vec3 key) {
  float white = min(key.r, min(key.g, key.b));
  key -= white;
  float ink = max(1.0 - white - key.r - key.g - key.b, 0.0);
  return white + key.r * _PaletteMain.rgb + key.g * _PaletteSecond.rgb +
         key.b * _PaletteAccent.rgb + ink * _PaletteInk.rgb;
}

#ifdef EMBLEM
vec3 Stamped(vec3 print, vec2 uv) {
  vec2 at = vec2(fract(uv.x * 2.0 + 0.5) * 0.5 - 0.25, uv.y - 0.5) / _EmblemSize.xy;
  vec4 emblem = texture(_Emblem, at + 0.5);
  return mix(print, emblem.rgb, emblem.a * step(max(abs(at.x), abs(at.y)), 0.5));
}
#endif
#endif
