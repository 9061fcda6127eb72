#pragma once
// How every add-in gets its rows at start: the one place that reads
// receipt.dat for a program and tells the user what went wrong.

#include "addins/common/ReceiptData.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace addins {

class AddinMessages;

// receipt.dat where the suite keeps it.
QString ProgramFolderDataFile();

// The data file named on the command line (the arguments after the program's
// name). Tallyra passes the path as one argument; a launcher that split a
// path with spaces into several gets them joined with single spaces again.
// Without an argument, receipt.dat beside the program, so it also starts by hand.
QString DataFileFromArguments(const QStringList& arguments);

// Reads `path`. On a failed read, or a file without rows, shows why (titled
// with the program's title) and gives nothing: the program then ends before
// it builds any window. Rows left out for their dates are told once, and the
// rest is given.
std::optional<DataTable> LoadReceiptDataForStart(const QString& path, const QString& programTitle,
                                                 AddinMessages& messages,
                                                 QWidget* parent = nullptr);
std::optional<DataTable> LoadReceiptDataForStart(const QString& path, const QString& programTitle,
                                                 QWidget* parent = nullptr);

} // namespace addins
