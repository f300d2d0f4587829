// Matte and cheap: floors, walls and other things that fill the screen.
#define MATTE
#include "surface.glsl"
#warm BASE_MAP
#warm RECEIVES_SHADOWS
#warm BASE_MAP RECEIVES_SHADOWS
