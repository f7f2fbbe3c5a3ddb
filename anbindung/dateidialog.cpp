#include "anbindung/dateidialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace {

// The columns of QFileSystemModel.
constexpr int kSpalteName = 0;
constexpr int kSpalteGroesse = 1;
constexpr int kSpalteArt = 2;
constexpr int kSpalteDatum = 3;

// The locale's short date with the year in four digits ("dd.MM.yy" becomes
// "dd.MM.yyyy"), then its short time.
QString DatumUndZeit(const QLocale& ort, const QDateTime& zeit) {
  QString datum = ort.dateFormat(QLocale::ShortFormat);
  if (!datum.contains(QStringLiteral("yyyy"))) datum.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return ort.toString(zeit, datum + QLatin1Char(' ') + ort.timeFormat(QLocale::ShortFormat));
}

}  // namespace

QVariant TDateiliste::data(const QModelIndex& index, int role) const {
  const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (dateien == nullptr || role != Qt::DisplayRole || !index.isValid() ||
      (index.column() != kSpalteGroesse && index.column() != kSpalteDatum))
    return QIdentityProxyModel::data(index, role);
  const QModelIndex quelle = mapToSource(index);
  const QLocale ort;
  if (index.column() == kSpalteGroesse) {
    if (dateien->isDir(quelle)) return QString();
    return ort.formattedDataSize(dateien->size(quelle));
  }
  return DatumUndZeit(ort, dateien->lastModified(quelle));
}

void DateidialogEinrichten(QFileDialog& dialog) {
  // Qt's own dialog: only its list can be given the formats.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setProxyModel(new TDateiliste(&dialog));
  // Size, kind and date as wide as their longest text or heading; the name
  // takes what they leave of the list's width, so that no column reaches
  // past the list's right edge (the dialog would give the name a fixed
  // width of its own).
  if (auto* baum = dialog.findChild<QTreeView*>()) {
    for (int spalte : {kSpalteGroesse, kSpalteArt, kSpalteDatum})
      baum->header()->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    baum->header()->setSectionResizeMode(kSpalteName, QHeaderView::Stretch);
  }
}

QString BefunddateiWaehlen(QWidget* eltern, const QString& ordner) {
  QFileDialog dialog(eltern, QString(), ordner, QStringLiteral("Plavo-Dateien (*.PLAVO *.plavo *.Plavo)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("PLAVO"));
  DateidialogEinrichten(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}
