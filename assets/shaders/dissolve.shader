// The glossy look, eaten away from a glowing edge as _Level rises from 0 to 1.
#include "glossy.glsl"
#uv-mapped _BaseMap
#warm
#warm DISSOLVE
#warm PALETTE _BaseMap=1024x624,repeats
#warm PALETTE DISSOLVE _BaseMap=1024x624,repeats
