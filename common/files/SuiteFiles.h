#pragma once
// Where the suite's programs and the files it keeps for itself live, and what
// those files are called. Every program asks here; nothing else works out a
// folder from the running executable or spells these names.

#include <QString>

namespace files {

inline const QString SettingsFileName = QStringLiteral("receipt.ini");
inline const QString ExportFileName = QStringLiteral("receipt.dat");
inline const QString LockFileName = QStringLiteral("Tallyra.lock");
// Laid beside the programs by `cmake --install`: that program folder is an
// installed one and never holds the files the suite writes.
inline const QString InstalledMarkerName = QStringLiteral("tallyra-installed");

// The folder that holds the nine programs (and so the add-ins): the running
// program's own folder.
QString programFolder();

// The same folder seen from tallyra-cli, which lives elsewhere: the folder
// beside it that holds Tallyra (PREFIX/lib/tallyra from PREFIX/bin,
// build/bin from build/tools), or its own folder when none does.
QString programFolderFromTool();

// What decides where the suite's files go, as found on disk.
struct ProgramFolderFacts {
    bool installed = false;   // the marker file is there
    bool ownedByUser = false; // it belongs to the user running the program
};
ProgramFolderFacts programFolderFacts(const QString& programFolder);

// The user's own data folder for the suite: XDG_DATA_HOME/tallyra, or
// HOME/.local/share/tallyra when XDG_DATA_HOME is unset, empty or not an
// absolute path (such a value is to be ignored).
QString userDataFolder(const QString& xdgDataHome, const QString& home);

struct DataFolder {
    QString path;
    bool isProgramFolder = false;
};

// The folder the suite writes its own files into (the settings, the export
// for the add-ins, the backup copies and the lock): the program folder when
// it is a portable one of the user's own, otherwise the user's data folder.
DataFolder chooseDataFolder(const QString& programFolder, const ProgramFolderFacts& facts,
                            const QString& userDataFolder);

// That choice for the program folder given (by default the running
// program's) and the running user. Makes nothing.
DataFolder dataFolderInUse(const QString& programFolder = files::programFolder());
QString dataFolder();

// Makes the user's data folder (mode 0700, its parents as usual) when it is
// not there yet. Empty when the folder is there afterwards, otherwise why not.
QString makeDataFolder(const DataFolder& folder);

// "データの保存先: PATH" and what kind of folder it is, for the version
// window and the command line's usage.
QString dataFolderDescription(const DataFolder& folder);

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
