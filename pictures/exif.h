// The one thing read from a picture's EXIF block: which way up it stands.
#pragma once

#include <QByteArrayView>

namespace tessarine::pictures {

// The orientation, 1 to 8, that the first directory of an EXIF block gives;
// 1, upright, for anything else, as a damaged or absurd block is ignored.
// The block starts with its TIFF header ("II" or "MM"), or with "Exif\0\0"
// and then its TIFF header, as JPEG wraps it (and some writers of PNG and
// WebP do too).
int exifOrientation(QByteArrayView block);

} // namespace tessarine::pictures
