// Only in the tests' own copy of the guarded reader: misbehaving on purpose,
// once confined, as a hostile file could make a decoder misbehave.
#pragma once

#include <QStringList>

namespace tessarine::pictures {

// Does what the first argument names, if anything; most never return.
//   crash     dies of a segmentation fault
//   spin      spins until its processor time runs out
//   hang      waits for ever, spending no processor time
//   allocate  allocates and touches memory until there is no more
//   size-then-allocate  says a size of 8000 × 6000 first
//   garbage   writes bytes that are no answer, and ends well
//   flood     writes without end
//   wrong-size  answers with a picture of another size than asked for
//   open, socket, execve, fork  makes that forbidden system call
void misbehave(const QStringList& arguments);

} // namespace tessarine::pictures
