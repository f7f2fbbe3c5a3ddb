// The text resources of the engine library: the subsidy text of each subsidy
// number, the HTML text of each hint key and the patient-information template
// "KASSE". They are data files below data/engine/ressourcen/ (subsidy texts in
// festzuschuss/*.ini, hint texts in hinweise/*.htm, the template in
// aufklaerung/KASSE.htm), compiled in as Windows-1252 lines; a resource is
// named by its file name without the extension, without regard to case.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/textwerkzeuge.h"

// A resource that does not exist. The message names it:
// "Ressource nicht gefunden: NAME".
class RessourceFehlt : public std::runtime_error {
 public:
  explicit RessourceFehlt(std::string_view name);
};

// The lines of the resource (without line ends). Throws RessourceFehlt when
// there is none; `zeilen` is then unchanged.
void RessourceLesen(std::string_view name, Ttextfeld& zeilen);
// The same lines as views into the compiled-in data, valid for the life of
// the program. Throws RessourceFehlt when there is none.
std::span<const std::string_view> RessourceZeilen(std::string_view name);

// True when the resource exists.
bool RessourceVorhanden(std::string_view name);

// The names of all resources in one folder below data/engine/ressourcen/
// ("festzuschuss", "hinweise"), upper case, sorted.
std::vector<std::string> RessourcenImOrdner(std::string_view ordner);

// The resource name of a hint key: the key in upper case, then every "-"
// written "__", then every "!" written "___" ("-einanker" gives "__EINANKER",
// "rili3!" gives "RILI3___").
std::string RessourcenName(std::string_view schluessel);
