// The folder of the host program and the files beside it. The host program is
// the running executable (also when asked from inside a shared library). Paths
// use "/"; files beside the host program are found without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace plattform {

// The folder of the running executable, ending in "/".
std::string HostOrdner();

// Tests point the host folder elsewhere; an empty text goes back to the
// executable's folder.
void HostOrdnerUmleiten(std::string ordner);

// The full path of the file or folder `relativ` (path parts joined by "/" or
// "\", in the file system's UTF-8) below the host folder, each part matched
// without regard to case, umlauts included (DateinameGleichOhneFall,
// dateiname.h); empty when there is none. A part that is "..", empty or "."
// is never matched, so the lookup cannot leave the host folder.
std::string DateiBeimHost(std::string_view relativ);

// The same lookup below another folder.
std::string DateiSuchenOhneFall(std::string_view ordner, std::string_view relativ);

// While one lives on this thread, the lookups above look at each folder's
// list of entries once: the next lookups of the same folder answer from the
// list seen then (nested scopes share the outermost one's). A request holds
// one: it looks for several files beside the host program, and listing the
// same folder for each costs system calls without seeing anything newer than
// the request's own start. The lists outlive the scope: the next scope asks
// the file system only whether the folder changed since its list was read
// (one call) and lists it anew when it did, or when the list was read so soon
// after the folder's last change that a later change could bear the same time
// stamp. The executable's folder is read in the first scope and kept. Whether
// a file exists under the exact name given is still asked of the file system
// each time; only the search without regard to case uses the lists.
class OrdnerlistenBehalten {
 public:
  OrdnerlistenBehalten();
  ~OrdnerlistenBehalten();
  OrdnerlistenBehalten(const OrdnerlistenBehalten&) = delete;
  OrdnerlistenBehalten& operator=(const OrdnerlistenBehalten&) = delete;
};

}  // namespace plattform
