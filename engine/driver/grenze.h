// The library border in C++: one request from an OLE string to an OLE string
// answer, with every exception caught and turned into the failure answer.
// The exported functions of rulomat.h are this and nothing more.
#pragma once

#include <string>
#include <string_view>

// The C++ side of one export: takes the Windows-1252 text of the request and
// gives the answer text.
using Anfragefunktion = std::string (*)(std::string_view);

// Runs `anfrage` on the request (an OLE string; null reads as empty; a
// character Windows-1252 lacks becomes "?") and stores its answer, one unit
// per byte, in `*antwort` after freeing the string there. An exception becomes
// the answer "-" followed by its message ("-Unbekannter Fehler" when it
// carries none). One lock serialises the runs of every function passed here,
// whichever thread calls: a second call waits until the first one's answer is
// made. With a null `antwort` nothing runs. When the answer cannot be
// allocated, `*antwort` becomes null, which callers read as a blank answer.
void AnfrageBeantworten(const char16_t* anfrage, char16_t** antwort, Anfragefunktion funktion) noexcept;
