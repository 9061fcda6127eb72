#pragma once
// How closed shapes (circles, pies, polygons) are filled.

namespace drawing {

enum class FillStyle {
    Solid,       // filled with the surface's fill colour
    Transparent, // outline only; what lies below shows through
};

} // namespace drawing
