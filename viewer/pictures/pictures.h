// The viewer's two pictures: the window background and the cover that lies
// over the player until a channel is chosen. Each is drawn for a display
// scale (dots per inch, 96 being 100 %), at the size the viewer's layout has
// there, when the window opens and when its scale changes.
#pragma once

#include "image.h"

namespace pictures {

inline constexpr int kBaseDpi = 96;
// The scales make-pictures writes besides 100 %: 150 % and 200 %.
inline constexpr int kExtraDpis[] = {144, 192};

// The window's client area and the player's, as the viewer lays them out: a
// picture of another size would be cut or shrunk when drawn.
inline constexpr int kBackgroundWidth = 671;
inline constexpr int kBackgroundHeight = 420;
// The right column (clock, date panel, channel buttons) starts here.
inline constexpr int kRightColumnLeft = 504;

inline constexpr int kCoverWidth = 504;
inline constexpr int kCoverHeight = 420;

// A length of the 96-dpi layout at `dpi`, rounded as the viewer rounds it.
int ScaledLength(int length, int dpi);

// A dark blue-to-purple ground with faint stripes behind the tools panel on
// the left, and a darker column on the right for the red date panel and the
// pink and green labels.
Image MakeBackground(int dpi = kBaseDpi);

// A television screen: deep blue glow, scan lines and a drawn TV emblem.
Image MakeCover(int dpi = kBaseDpi);

}  // namespace pictures
