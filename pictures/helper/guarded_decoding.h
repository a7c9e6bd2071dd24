// What the guarded reader does with a file once it is sandboxed: decode it
// with the format's own library, whole, and frame the part asked for. Shared
// with the fuzz target, which runs it in-process.
#pragma once

#include <QByteArrayView>

#include <functional>

#include "pictures/guarded_protocol.h"

namespace tessarine::pictures {

// Reads the picture of that kind held in file; sizeKnown is told its upright
// natural size as soon as the file's header gives it, before any decoding.
Decoded decodeGuarded(QByteArrayView file, GuardedKind kind, const PictureRequest& request,
                      const std::function<void(PictureSize)>& sizeKnown);

} // namespace tessarine::pictures
