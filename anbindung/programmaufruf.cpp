#include "anbindung/programmaufruf.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "anbindung/privatdatei.h"
#include "platform/initext.h"

namespace {

QString Pfad(std::string_view pfad) {
  return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size())));
}

}  // namespace

std::string AufrufEintragen(std::string_view befundtext, std::string_view ausDatei, plattform::Zeichensatz zeichensatz) {
  plattform::IniText ini(befundtext, plattform::DoppelteSektion::verwerfen, plattform::DoppelterSchluessel::behalten,
                         zeichensatz);
  ini.Schreiben("Programm", "Aufruf", ausDatei);
  return ini.Text();
}

std::string ProgrammDatei(std::string_view ordner) {
  const std::string plavo = std::string(ordner) + "plavo";
  std::error_code fehler;
  if (std::filesystem::is_regular_file(plavo, fehler)) return plavo;
  return std::string(ordner) + "plavo3";
}

std::string AufrufAnzeige(std::string_view programmDatei, std::string_view parameter) {
  return std::string(programmDatei) + " \"" + std::string(parameter) + "\"";
}

bool ProgrammStarten(const std::string& datei, const std::string& parameter, Programmlauf* lauf) {
  if (datei.empty()) return false;
  const QString programm = Pfad(datei);
  const QFileInfo info(programm);
  if (!info.isFile() || !info.isExecutable()) return false;
  qint64 prozess = 0;
  // The main program makes its result file for this user alone: a copy of
  // the patient's file, like the hand-over copy it reads.
  const NurFuerDenBenutzer privat;
  if (!QProcess::startDetached(programm, QStringList{Pfad(parameter)}, info.absolutePath(), &prozess)) return false;
  if (lauf != nullptr) *lauf = Programmlauf::Von(prozess);
  return true;
}

Programmlauf Programmlauf::Von(long long prozess) {
  // /proc/<id>/stat: "id (name) state ..."; the name may hold blanks and
  // brackets, so the fields are counted from the last ")". The state is the
  // third field, the start time (in clock ticks since boot) the 22nd.
  Programmlauf lauf;
  lauf.prozess = prozess;
  if (prozess <= 0) return lauf;
  std::ifstream datei("/proc/" + std::to_string(prozess) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
  const auto klammer = stat.rfind(')');
  if (klammer == std::string::npos) return lauf;
  std::istringstream felder(stat.substr(klammer + 1));
  std::string zustand, feld;
  felder >> zustand;
  for (int nummer = 4; nummer < 22 && felder >> feld; ++nummer) {
  }
  unsigned long long startzeit = 0;
  if (zustand == "Z" || zustand == "X" || !(felder >> startzeit)) return lauf;
  lauf.startzeit = startzeit;
  return lauf;
}

bool Programmlauf::Laeuft() const {
  if (prozess <= 0 || startzeit == 0) return false;
  return Von(prozess).startzeit == startzeit;
}
