#include "engine/driver/grenze.h"

#include <exception>
#include <mutex>

#include "platform/olestring.h"

namespace {

// The engine-wide state (the mode text, the open databases, the values kept
// for the request in progress) is not guarded: one request runs at a time,
// and a call from a second thread waits here until the first one's answer
// is made.
constinit std::mutex anfragesperre;

}  // namespace

void AnfrageBeantworten(const char16_t* anfrage, char16_t** antwort, Anfragefunktion funktion) noexcept {
  if (antwort == nullptr) return;
  std::string text;
  try {
    const std::string ansi = plattform::OleStringZuAnsi(anfrage);
    const std::lock_guard<std::mutex> sperre(anfragesperre);
    text = funktion(ansi);
  } catch (const std::exception& fehler) {
    text = "-" + std::string(fehler.what());
  } catch (...) {
    text = "-Unbekannter Fehler";
  }
  plattform::OleString neu = nullptr;
  try {
    neu = plattform::OleStringAusAnsi(text);
  } catch (...) {
    // No memory for the answer: the caller finds none.
  }
  plattform::OleStringFreigeben(*antwort);
  *antwort = neu;
}
