// Toys, tools, chocolate: everything glossy.
#warm PALETTE
#warm PALETTE QK_USE_NORMALMAP
#warm BASE_MAP PALETTE EMBLEM
#warm BASE_MAP PALETTE _ALPHATEST_ON
#include "glossy.glsl"
#warm BASE_MAP
#warm RECEIVES_SHADOWS
#warm DISSOLVE
