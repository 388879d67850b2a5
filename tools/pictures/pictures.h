// The viewer's two pictures, drawn by this program: the window background
// and the cover that lies over the player until a channel is chosen.
#pragma once

#include "image.h"

namespace pictures {

inline constexpr int kBackgroundWidth = 672;
inline constexpr int kBackgroundHeight = 422;
// The right column (clock, date panel, channel buttons) starts here.
inline constexpr int kRightColumnLeft = 504;

inline constexpr int kCoverWidth = 505;
inline constexpr int kCoverHeight = 420;

// A dark blue-to-purple ground with faint stripes behind the tools panel on
// the left, and a darker column on the right for the red date panel and the
// pink and green labels.
Image MakeBackground();

// A television screen: deep blue glow, scan lines and a drawn TV emblem.
Image MakeCover();

}  // namespace pictures
