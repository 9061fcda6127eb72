#pragma once
// Where the suite's programs and the files it keeps for itself live, and what
// those files are called. Every program asks here; nothing else works out a
// folder from the running executable or spells these names.

#include <QString>

namespace files {

inline const QString SettingsFileName = QStringLiteral("receipt.ini");
inline const QString ExportFileName = QStringLiteral("receipt.dat");
inline const QString LockFileName = QStringLiteral("Tallyra.lock");

// The folder that holds the nine programs (and so the add-ins).
QString programFolder();

// The folder the suite writes its own files into: the settings, the export
// for the add-ins, the backup copies and the lock. The program folder for now.
QString dataFolder();

// receipt.ini, receipt.dat and Tallyra.lock in `folder`.
QString settingsFile(const QString& folder);
QString exportFile(const QString& folder);
QString lockFile(const QString& folder);

// The backup copy of a text: in `folder`, the text's file name up to and
// including its first "." followed by "bak" ("家計.txt" gives "家計.bak");
// a name without "." gets ".bak" ("家計簿" gives "家計簿.bak").
QString backupFile(const QString& folder, const QString& textFile);

// Whether a file name is one the backups are given (ends in ".bak", in any case).
bool isBackupName(const QString& fileName);

// Why the user's text or export must not be written to `path`, as a message
// naming it; empty when it may be. Refused: receipt.ini, receipt.dat and any
// "*.bak" of `dataFolder`, whether they exist yet or not and however the path
// is written (links followed, the folder compared as a folder, not by name).
QString suiteFileProblem(const QString& path, const QString& dataFolder);

} // namespace files
