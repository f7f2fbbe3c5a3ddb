// The open dialog of the hand-over demonstration for finding files: Qt's own
// dialog (also where the desktop offers its own), in the detail view, whose
// file list shows sizes and dates in the formats of Qt's default locale
// (German once QtDeutschEinrichten ran: "509 Bytes", "15.12.2026 14:35")
// rather than the system's, and whose size, kind and date columns are as wide
// as their texts and headings while the name column takes the rest of the
// list's width: at the dialog's opening size every column lies within the
// list, also beside a long kind such as "Einfaches Textdokument".
#pragma once

#include <QIdentityProxyModel>
#include <QString>

class QFileDialog;
class QWidget;

// The file list of the dialog: the dialog's file system model with the size
// of a file (column 1) and the time it was last changed (column 3) written in
// the default locale: the size as QLocale::formattedDataSize, the time as the
// locale's short date with a four-digit year and its short time. Folders have
// no size; every other column and role comes from the model unchanged.
class TDateiliste : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Sets the dialog up as described above.
void DateidialogEinrichten(QFileDialog& dialog);

// Asks for an existing file named "*.PLAVO" (any case), starting in `ordner`,
// with the default extension "PLAVO"; empty when cancelled.
QString BefunddateiWaehlen(QWidget* eltern, const QString& ordner);
