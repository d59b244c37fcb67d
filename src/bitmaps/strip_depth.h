#pragma once

namespace morvane {

// Colour depths of the "Color Depth" list, in its order.
enum class DepthChoice { Colours16 = 0, Colours256 = 1, TrueColour = 2 };

}  // namespace morvane
