#pragma once
// receipt.ini: Tallyra's own small settings format (CP932, CR LF). It looks
// like an INI file but is not read by section: every line is tested against
// every key.

#include "common/text/TextFile.h"
#include "tallyra/settings/Settings.h"

namespace tallyra {

struct SettingsReadResult {
    // False when there is no file to read (or it could not be opened or
    // decoded): then `settings` holds the designed defaults and nothing is to
    // be applied.
    bool found = false;
    Settings settings;
};

// Reads receipt.ini. In a file that exists, keys that are missing read as 0,
// empty or false. A line that cannot be taken (a number too large for its
// value, a keyword line before "count=") ends the reading there; what was read
// before stays.
SettingsReadResult ReadSettings(const QString& path);

// The same, from the decoded text of the file.
Settings readSettingsText(QStringView text);

// The exact text WriteSettings writes, ending with an empty line.
QString settingsText(const Settings& settings);

// Writes receipt.ini atomically: a failure leaves the previous file as it was.
text::TextWriteResult WriteSettings(const QString& path, const Settings& settings);

} // namespace tallyra
