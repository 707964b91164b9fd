// Resource ids of the animation tests.
#pragma once

#define ANIMATE_TEST_CLIP 4721
