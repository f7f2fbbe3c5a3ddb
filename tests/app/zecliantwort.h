// Test helper: what zecli prints for a request, for comparing the main
// program's reading of an answer with the engine's own document. The test
// program defines PLAVO_ZECLI as the path of the zecli it was built with.
#pragma once

#include <cstdio>
#include <string>

#include "platform/cp1252.h"

// The unpacked document zecli prints for a request, back in Windows-1252
// with its CR line joins. The request is a test's own constant text (it goes
// through the shell in single quotes).
inline std::string ZecliDokument(const std::string& anfrage) {
  const std::string befehl = std::string(PLAVO_ZECLI) + " '" + anfrage + "'";
  FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) return {};
  std::string aus;
  char puffer[4096];
  for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;) aus.append(puffer, n);
  pclose(rohr);
  if (!aus.empty() && aus.back() == '\n') aus.pop_back();
  for (char& c : aus)
    if (c == '\n') c = '\r';
  return plattform::Utf8ZuCp1252(aus);
}
