// A sticker in the tray or under the finger.
#include "overlay.glsl"
#include "sticker_art.glsl"
#warm GLITTER

#ifdef FRAGMENT
void main() { oColor = vColor * StickerArt(_MainTex, vUv); }
#endif
