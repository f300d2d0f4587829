// The glossy look, eaten away from a glowing edge as _Level rises from 0 to 1.
#include "glossy.glsl"
#warm DISSOLVE
#warm BASE_MAP PALETTE DISSOLVE
#warm BASE_MAP PALETTE
