/*
 * Checks a command line against the table of commands. takesOption and anyTakes look option names
 * up, and parseArguments walks the words once, filling Arguments and returning the first complaint
 * it meets. synopsis and describe build the usage text from the same Command entries. A command
 * needs no code of its own to reject unknown options, missing values or missing files.
 */
#include "tallyra/cli/CommandLine.h"

#include <algorithm>

namespace tallyra::cli {
namespace {

// True when some command in `all` takes `option`, which lets parseArguments tell a misplaced
// option from an unknown one.
bool anyTakes(std::span<const Command> all, QStringView option)
{
    return std::any_of(all.begin(), all.end(),
                       [&](const Command& c) { return takesOption(c, option); });
}

// "-" names standard output or a file called "-"; other words starting with
// "-" are options.
bool looksLikeOption(const QString& arg)
{
    return arg.startsWith(u'-') && arg != u"-";
}

} // namespace

bool takesOption(const Command& command, QStringView option)
{
    return std::any_of(command.options.begin(), command.options.end(),
                       [&](const OptionSpec& o) { return o.name == option; });
}

// Required options are printed bare and optional ones in brackets, each followed by its value name
// when it takes one.
QString synopsis(const Command& command, int nameWidth)
{
    QString line =
        command.name.toString().leftJustified(nameWidth) + u' ' + command.file.toString();
    for (const OptionSpec& o : command.options) {
        const QString option =
            o.value.isEmpty() ? o.name.toString() : o.name.toString() + u' ' + o.value.toString();
        line += u' ' + (o.required ? option : u'[' + option + u']');
    }
    return line;
}

QString describe(const Command& command)
{
    // Descriptions start in column 11; a name that reaches it is set off by two spaces.
    constexpr int column = 11;
    const QString head = QStringLiteral("  ") + command.name.toString();
    // For example "  export" is 8 characters and is padded to 11. A head of 11 or more characters
    // gets two spaces instead, so the description shifts right on its first line only.
    QString text = head.size() < column ? head.leftJustified(column) : head + QStringLiteral("  ");
    const QString indent(column, u' ');
    const QList<QStringView> lines = command.description.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += (i == 0 ? QString() : indent) + lines[i].toString() + u'\n';
    return text;
}

std::optional<QString> parseArguments(const Command& command, std::span<const Command> all,
                                      QStringList args, Arguments& parsed)
{
    parsed.command = command.name.toString();
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        // Words that are not options are files: the first becomes `file`, and each one, the first
        // included, goes into `files`.
        if (!looksLikeOption(arg)) {
            if (!parsed.file.isEmpty() && !command.manyFiles)
                return QStringLiteral("余分な引数です: ") + arg + u'。';
            if (parsed.file.isEmpty())
                parsed.file = arg;
            parsed.files << arg;
            continue;
        }
        if (!takesOption(command, arg)) {
            if (anyTakes(all, arg))
                return command.name.toString() + QStringLiteral(" は ") + arg +
                       QStringLiteral(" をとりません。");
            return QStringLiteral("知らないオプションです: ") + arg + u'。';
        }
        // Always found, since takesOption just matched this name.
        const auto spec = std::find_if(command.options.begin(), command.options.end(),
                                       [&](const OptionSpec& o) { return o.name == arg; });
        if (spec->value.isEmpty()) {
            parsed.options.insert(arg, QString());
            continue;
        }
        // The next word is taken as the value even when it starts with "-".
        if (args.isEmpty())
            return arg + QStringLiteral(" の後に値がありません。");
        parsed.options.insert(arg, args.takeFirst());
    }
    if (parsed.file.isEmpty())
        return command.file.toString() + QStringLiteral(" を指定してください。");
    for (const OptionSpec& o : command.options) {
        if (o.required && !parsed.has(o.name))
            return o.name.toString() + u' ' + o.value.toString() +
                   QStringLiteral(" を指定してください。");
    }
    return std::nullopt;
}

} // namespace tallyra::cli
