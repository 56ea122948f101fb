// A glow inside a picture's edges, for the face's buttons.
#pragma once

#include <QColor>
#include <QImage>

namespace tesmira {

// `picture` with `colour` glowing in from its edges: the outside of its shape blurred by `radius`
// pixels, kept within the shape and laid over it at `opacity`.
QImage InnerGlow(const QImage& picture, const QColor& colour, double radius, double opacity);

} // namespace tesmira
