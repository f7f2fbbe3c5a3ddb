// Reading Windows shell links (.lnk files) without the Windows shell. The
// practice software's installation is found through links on the desktop or
// in the start menu; such files come from outside, so the reader checks every
// size and offset against the file before it touches a byte.
//
// Read from the file (format "Shell Link Binary File Format"):
//   header (76 bytes, header size 0x4C and the link class id), its flags,
//   icon index, show command and hot key;
//   the target id list, skipped;
//   the link info: local base path and common path suffix, the Unicode forms
//   where the link carries them;
//   the string data: description, relative path, working directory,
//   arguments, icon location; Unicode (UTF-16LE) or ANSI by the link's flag.
// Texts are returned in Windows-1252 (ANSI strings of the link are taken as
// Windows-1252; Unicode characters the code page lacks become "?"). Paths are
// returned as the link stores them, with "\".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plattform {

// The content of one shell link.
struct TShellLinkInfo {
  std::string PathName;          // the target: local base path + common suffix
  std::string Arguments;
  std::string Description;
  std::string WorkingDirectory;
  std::string IconLocation;
  std::int32_t IconIndex = 0;
  std::int32_t ShowCmd = 0;
  std::uint16_t HotKey = 0;
};

// Fills `info` from the link file and returns true. A file that is missing,
// no regular file (a pipe, a device, a folder: never waited on),
// unreadable, larger than 16 MiB, not a shell link, truncated, or whose sizes
// and offsets point outside their blocks, is not read at all: the result is
// false and `info` keeps what it held. A link without a local path (no link
// info, or a network link) gives its relative path as PathName, or an empty
// PathName when it has none.
bool VerknuepfungLesen(const std::string& dateiname, TShellLinkInfo& info);

// The same on the bytes of a link file (for tests and callers that hold the
// file already).
bool VerknuepfungAusBytes(std::string_view bytes, TShellLinkInfo& info);

}  // namespace plattform
