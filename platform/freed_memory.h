// The heap keeps, resident, what the start-up used and freed (pictures decoded and dropped, the
// first drawing's work images) among what the clock goes on using; the system gets it back only
// when asked.
#pragma once

namespace tesmira {

// Gives the heap's free pages back to the system where the C library can (glibc); elsewhere it
// does nothing.
void ReturnFreedMemory();

} // namespace tesmira
