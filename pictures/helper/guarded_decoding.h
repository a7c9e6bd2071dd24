// What the guarded reader does with a file once it is sandboxed: decode it
// with the format's own library, whole, and frame the part asked for. Shared
// with the fuzz target, which runs it in-process.
#pragma once

#include <QByteArrayView>

#include <functional>

#include "pictures/guarded_protocol.h"

namespace tessarine::pictures {

// Reads the picture of the request's kind held in file; sizeKnown is told its
// upright natural size as soon as the file's header gives it, before any
// decoding. A picture of more pixels than the request's address space can
// decode is refused then, as too large to read, rather than left to run out
// of room part way.
Decoded decodeGuarded(QByteArrayView file, const GuardedRequest& request,
                      const std::function<void(PictureSize)>& sizeKnown);

// Loads from disk what the decoders would load on first use (libheif's codec
// plugins, where it has them), so that it is done before the reader confines
// itself. A codec that cannot be loaded leaves its pictures unreadable, not
// the others.
void loadDecoders();

// The most pixels a picture may have to be decoded within that address space.
qint64 mostPixelsWithin(qint64 addressSpaceBytes);

} // namespace tessarine::pictures
