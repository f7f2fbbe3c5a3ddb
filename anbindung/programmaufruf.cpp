#include "anbindung/programmaufruf.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "platform/initext.h"

namespace {

QString Pfad(std::string_view pfad) {
  return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size())));
}

}  // namespace

std::string AufrufEintragen(std::string_view befundtext, std::string_view ausDatei) {
  plattform::IniText ini(befundtext, plattform::DoppelteSektion::verwerfen, plattform::DoppelterSchluessel::behalten);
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

bool ProgrammStarten(const std::string& datei, const std::string& parameter) {
  if (datei.empty()) return false;
  const QString programm = Pfad(datei);
  const QFileInfo info(programm);
  if (!info.isFile() || !info.isExecutable()) return false;
  return QProcess::startDetached(programm, QStringList{Pfad(parameter)}, info.absolutePath());
}
