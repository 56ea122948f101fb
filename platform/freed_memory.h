// The heap keeps, resident, what the start-up used and freed (pictures decoded and dropped, the
// first drawing's work images) among what the clock goes on using; the system gets it back only
// when asked. So do the pages of the built-in pictures, which stay mapped once read.
#pragma once

class QString;

namespace tesmira {

// Gives the heap's free pages back to the system where the C library can (glibc); elsewhere it
// does nothing.
void ReturnFreedMemory();

// Gives back the pages of the built-in files under `folder` (a resource folder such as ":/art"):
// what was read from them is decoded by then, and a later read maps them again. Only where they
// lie in a read-only mapping of the program file (Linux); elsewhere it does nothing.
void ReturnBuiltInFilePages(const QString& folder);

// Gives back the whole pages within [begin, end) if the range lies in one read-only private
// mapping of a file, which a later read maps again from the file; true if it did. Anything else
// (the heap, a writable mapping) is left alone.
bool ReturnMappedFilePages(const void* begin, const void* end);

} // namespace tesmira
