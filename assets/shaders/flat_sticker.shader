// A sticker in the tray or under the finger.
#include "overlay.glsl"
#include "sticker_art.glsl"
#warm _MainTex=256x256
#warm _MainTex=256x256 on-top
#warm _MainTex=896x448 _SDFMap=256x256
#warm _MainTex=896x448 _SDFMap=256x256 on-top

#ifdef FRAGMENT
void main() { oColor = vColor * StickerArt(_MainTex, vUv); }
#endif
