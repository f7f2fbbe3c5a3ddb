// A value of [Befund] or [Therapie] that the chart does not take: it is
// named to the user, and the hand-back leaves its line as it stands. Made
// by the chart's taking of a hand-over text (zahnaufnahme) and listed by
// the hand-over file (UebergabeUngelesen).
#pragma once

#include <string>

struct tUngelesenerWert {
  enum class Grund : unsigned char {
    keinKuerzel,    // not empty and not exactly one code that the chart's
                    // list of its section offers at its tooth (a therapy:
                    // the list of the finding taken there)
    weitererWert,   // a further line of a key read already, with another value
    keinZahn,       // its key is no chart position "1" to "32"
    zweiteSektion,  // stands in a second section of the name
    keinAbschnitt,  // stands under a line that begins a section the reader
                    // does not take (`kopf`): one without its closing
                    // bracket ("[Befund"), or a header whose name holds
                    // "]" or ";" ("[Befund]]", "[Befund ; x]"); with an
                    // empty key and value, such a line that no key line
                    // follows
    nachKopf,       // stands on a header's line after its last "]"
                    // ("[Befund] 19=f", "[Befund]x"; plattform::IniKopfRest),
                    // which no reader takes, whether the header is read or
                    // not; a comment there (";") is none
  };
  Grund grund = Grund::keinKuerzel;
  bool befund = true;      // from [Befund], else from [Therapie]
  int position = 0;        // chart position 1..32 its key names, 0 for none
  std::string schluessel;  // the key as written (Windows-1252)
  std::string wert;        // the value without blanks around it (Windows-1252)
  // keinAbschnitt, nachKopf: the line that begins the section, trimmed
  // (Windows-1252). Its values count as findings (`befund`), or as therapies
  // when the name after its "[" (up to "]" or ";") is "Therapie", and name
  // their tooth only when that name is "Befund" or "Therapie" (without
  // regard to case); values of any other name count as findings without a
  // tooth. nachKopf: `schluessel` and `wert` what the text after the "]"
  // says read as a key line ("19" and "f"; "x" and an empty value).
  std::string kopf;
  bool praxisabschnitt = false;  // keinAbschnitt, nachKopf of a name other than those two
  std::string kopfrest;          // nachKopf: the text after the "]", trimmed (Windows-1252)
};
