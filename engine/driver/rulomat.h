/* The exported functions of the engine library librulomat.so.
 *
 * Strings crossing the border are OLE strings: UTF-16 code units preceded by
 * a 32-bit byte count and followed by a zero unit; the pointer points at the
 * first unit (platform/olestring.h). The count, not a terminating zero, gives
 * the length: an answer may hold zero units.
 *
 * Ownership: the request or document string belongs to the caller and is only
 * read; a null pointer reads as the empty text. `*antwort` must be null or an
 * OLE string the caller owns: the function frees it and stores a new answer
 * allocated with the OLE string allocator of this system (the process's
 * malloc), which the caller frees with plattform::OleStringFreigeben (it
 * accepts a null pointer). With a null `antwort` the function does nothing.
 * Neither function lets an exception out: a failure inside becomes the
 * answer "-" followed by its message.
 *
 * Calls are serialised: both functions share one lock, so a call made while
 * another thread's call runs waits until that one has answered. Calls from
 * several threads are therefore safe but never run side by side; a host that
 * calls from one thread only pays one uncontended lock per call.
 */
#ifndef PLAVO_ENGINE_DRIVER_RULOMAT_H
#define PLAVO_ENGINE_DRIVER_RULOMAT_H

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

/* One calculation request. The answer is "-" alone when the request cannot
 * be parsed, "-" followed by the message when the case is refused or fails,
 * otherwise the result document packed as a zlib stream (it begins with the
 * bytes 78 DA), each byte one unit through Windows-1252 (the bytes the code
 * page leaves undefined as the C1 code points of the same value). */
void ZE(const char16_t* anfrage, char16_t** antwort);

/* The verbal description of a case document (an INI text of the practice
 * software): the lines of its section [Verbalbeschreibung] as written, each
 * ended by CR LF; empty without that section; "-" for a blank document. */
void BRIXO(const char16_t* dokument, char16_t** antwort);

typedef void (*ZeFunktion)(const char16_t*, char16_t**);
typedef void (*BrixoFunktion)(const char16_t*, char16_t**);

#ifdef __cplusplus
}
#endif

#endif
