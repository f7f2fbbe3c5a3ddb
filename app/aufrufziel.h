// The result file a hand-over's [Programm] "Aufruf" names, and what may lie
// where a file is to be written. Only looks; nothing is made.
#pragma once

#include <string>
#include <string_view>

// True when a file may be put at `pfad`: the path holds no NUL (which would
// cut it short), and nothing stands there or a regular file does (a link to
// one counts as one). A device, a pipe or a folder is never replaced.
bool ErsetzbaresZiel(const std::string& pfad);

// True when something other than a regular file or a folder lies at `pfad`
// (a link is followed): a pipe, a device, a socket.
bool KeineGewoehnlicheDatei(const std::string& pfad);

// True when "Aufruf" cannot name a file a practice program means: it holds a
// control character or DEL, a character no practice's file name holds ('"',
// '<', '>', '|', '*', '?'), a backslash or a drive letter (a Windows path,
// which here would become one odd file name beside the hand-over file), or
// it ends without a file name (in "/", "." or "..": a folder).
bool UnmoeglichesZiel(std::string_view aufruf);

// True when `pfad` is a link that leads to nothing (or round in a loop):
// writing through it would make a file wherever the link points.
bool LinkInsLeere(const std::string& pfad);

// The result file that "Aufruf" (a UTF-8 path) names, or empty when it names
// none: a path no practice program can mean is refused, a relative path is
// taken from the folder of the hand-over file `dateiname`, not from the
// folder the program happened to be started in.
std::string AufrufZiel(const std::string& dateiname, const std::string& aufruf);
