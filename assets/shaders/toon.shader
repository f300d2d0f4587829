// Toys, tools, chocolate: everything glossy.
#include "glossy.glsl"
#uv-mapped _BaseMap
#warm
#warm PALETTE
#warm PALETTE _BaseMap=1024x624,repeats _Emblem=224x224
#warm PALETTE _ALPHATEST_ON _BaseMap=224x224
#warm PALETTE QK_USE_NORMALMAP _BumpMap=1024x624,repeats
#warm RECEIVES_SHADOWS
