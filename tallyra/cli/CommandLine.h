#pragma once
// tallyra-cli's command table and the one parser every command's arguments go through.

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace tallyra::cli {

struct OptionSpec {
    QStringView name;  // "--ini"
    QStringView value; // what its value is called in the usage: "SETTINGS"; empty: a switch
    bool required = false;
};

// One command line, parsed: the file it names and the options given.
struct Arguments {
    QString command;
    QString file;                    // the first file named
    QStringList files;               // every file named, for a command that takes several
    QHash<QString, QString> options; // by option name; the last one given wins

    bool has(QStringView option) const { return options.contains(option.toString()); }
    QString value(QStringView option, const QString& fallback = {}) const
    {
        return options.value(option.toString(), fallback);
    }
};

struct Command {
    QStringView name;
    QStringView file; // what its one file argument is: TEXTFILE or DATFILE
    std::span<const OptionSpec> options;
    QStringView description; // its paragraph of the usage, one entry per line
    int (*function)(const Arguments&);
    bool manyFiles = false; // takes one file or more ("IMAGE...")
};

bool takesOption(const Command& command, QStringView option);

// "export TEXTFILE -o OUTFILE [--ini SETTINGS]", the name padded to `nameWidth`.
QString synopsis(const Command& command, int nameWidth = 0);
// The command's paragraph of the usage: its name, then its description
// beside it and under it.
QString describe(const Command& command);

// Parses the arguments after the command's name into `parsed`; a complaint
// when they do not fit the command. `all` names the options the other
// commands take, so that one given to the wrong command is called that.
std::optional<QString> parseArguments(const Command& command, std::span<const Command> all,
                                      QStringList args, Arguments& parsed);

} // namespace tallyra::cli
