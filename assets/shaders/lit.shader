// Matte and cheap: floors, walls and other things that fill the screen.
#define MATTE
#include "surface.glsl"
#uv-mapped _BaseMap
#warm
#warm _BaseMap=256x256,repeats
#warm RECEIVES_SHADOWS
#warm RECEIVES_SHADOWS _BaseMap=256x256,repeats
