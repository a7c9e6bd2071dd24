#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace tessarine {

// The images of an icon file (ICO), each a palette or true-colour bitmap
// with its transparency mask, as premultiplied ARGB. The game reads only its
// own icons this way, without loading an image plugin; whatever is not such
// an icon gives no image, never a crash.
std::vector<QImage> readIconImages(const QByteArray& file);

} // namespace tessarine
