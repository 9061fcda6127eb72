/*
 * Holds tallyra-cli's command table and the commands that read a receipt text. run matches the
 * first argument against Commands, answers --help and --version itself, parses the rest against
 * that command's options, and calls its function with the result. The text commands share load,
 * which reads an optional --ini settings file and the text and then parses it; export, csv,
 * summary and loadDatRows also apply tax. Results go to standard output through print, OutputCheck
 * or JsonStream, complaints go to standard error through complain, and each function returns the
 * process exit status.
 */
#include "tallyra/cli/CliCommands.h"

#include "tallyra/cli/AddinTotalsCommand.h"
#include "tallyra/cli/PricesCommand.h"
#include "tallyra/cli/QuartanCommand.h"
#include "tallyra/cli/ScanCommand.h"

#include "common/files/SuiteFiles.h"
#include "common/text/Cp932.h"
#include "common/text/OutputPath.h"
#include "common/text/TextRules.h"
#include "tallyra/cli/CommandLine.h"
#include "tallyra/cli/JsonStream.h"
#include "tallyra/cli/OutputCheck.h"
#include "tallyra/files/ExportFile.h"
#include "tallyra/files/ReceiptTextFile.h"
#include "tallyra/files/SettingsFile.h"
#include "tallyra/parser/DateTimeCheck.h"
#include "tallyra/parser/ParseText.h"
#include "tallyra/parser/TextProblems.h"
#include "tallyra/totals/SumTotals.h"
#include "tallyra/totals/TaxPass.h"

#include <QTextStream>

#include <cstdio>
#include <optional>

namespace tallyra::cli {
namespace {

// Prints `text` (UTF-8) and gives the command's exit status: `status`, or
// FileError when the text did not all reach standard output.
int print(const QString& text, int status = Ok)
{
    // OutputCheck notes whether every byte got through; exitStatus keeps `status` only if so.
    OutputCheck output(stdout);
    output.write(text.toUtf8());
    output.finish();
    return output.exitStatus(status);
}

QTextStream& err()
{
    // One stream on stderr, made on first use and shared by complain and usageError, which flush
    // after each message.
    static QTextStream s(stderr);
    return s;
}

int fail(const QString& message)
{
    return complain(message, FileError);
}

int readFailure(const QString& path, const text::TextReadResult& r)
{
    return fail(cannotRead(path, r.detailLine()));
}

// What every command starts from: the settings, then the text parsed the way
// the data manager's reload parses it.
struct Loaded {
    Settings settings;
    ParseState st;
    ParseResults results;
    // Whether the parse ran to the end, and its message when it did not.
    ParseOutcome outcome;
};

// The settings (when given) and the receipt text; a failure's exit status.
int readInputs(const Arguments& a, Settings& settings, QString& text)
{
    // Without --ini the settings stay as the caller constructed them.
    if (a.has(u"--ini")) {
        // Given by name, a settings file that cannot be read is an error, not a default.
        const QString iniFile = a.value(u"--ini");
        const text::TextReadResult ini = text::readTextFile(iniFile);
        if (!ini.ok())
            return readFailure(iniFile, ini);
        settings = readSettingsText(ini.text);
    }
    text::TextReadResult file = readReceiptText(a.file);
    if (!file.ok())
        return readFailure(a.file, file);
    text = std::move(file.text);
    return Ok;
}

// With needRows false, as check uses it, an empty table is no error.
int load(const Arguments& a, Loaded& l, bool needRows = true)
{
    QString text;
    if (const int status = readInputs(a, l.settings, text))
        return status;
    l.outcome = ParseReceiptText(text, l.settings, l.st, l.results);
    // The text is not needed once parsed; clearing it frees it before the command runs.
    text.clear();
    // Reading stopped early: said, and the command goes on with what was read.
    if (!l.outcome.complete)
        complain(a.file + QStringLiteral(": ") + l.outcome.message, Ok);
    // An empty table ends the command with NoData, exit status 3 in the help text, before anything
    // is written.
    if (needRows && l.results.itemTable.isEmpty())
        return complain(QStringLiteral("データがありません。"), NoData);
    return Ok;
}

int writeOut(const QString& path, const ItemTable& table, const Settings& settings)
{
    // "-" streams the export to standard output piece by piece through ExportEncoder; any other
    // path goes to writeDatFormatFile.
    if (path == u"-") {
        ExportEncoder encoder(table, settings);
        if (!encoder.ok()) {
            // A TextWriteResult is filled only to word the failure the way a file write would.
            text::TextWriteResult r;
            r.status = text::TextWriteResult::Status::Unmappable;
            r.errorLine = encoder.errorLine();
            r.badChar = encoder.badChar();
            return fail(QStringLiteral("書き出せませんでした。") + r.detailLine());
        }
        OutputCheck output(stdout);
        QByteArray piece;
        // Stops when the encoder has no more pieces or a write did not get through.
        while (encoder.next(piece) && output.write(piece)) {
        }
        output.finish();
        return output.exitStatus(Ok);
    }
    const text::TextWriteResult r = writeDatFormatFile(path, table, settings);
    if (!r.ok())
        return fail(path + QStringLiteral(" に書き出せませんでした。") + r.detailLine());
    return Ok;
}

int exportRows(const Arguments& a)
{
    // Refused before anything is read: the output must not be a file the
    // command reads (the text, the settings), nor a folder, device or FIFO
    // that writing would replace.
    const QString outFile = a.value(u"-o");
    // Standard output needs no check; any other path is compared with the text file and the --ini
    // value.
    if (outFile != u"-") {
        const QString problem = text::outputPathProblem(outFile, {a.file, a.value(u"--ini")});
        if (!problem.isEmpty())
            return fail(problem);
    }
    Loaded l;
    // export and csv both load with needRows true, so an empty text writes no file and returns
    // NoData.
    if (const int status = load(a, l))
        return status;
    // Tax is added before writing, as the data manager's reload does.
    ApplyTax(l.results.itemTable, l.settings);
    return writeOut(outFile, l.results.itemTable, l.settings);
}

// Each entry is written as [key, sum], in the order the vector holds.
void writeKeyTotals(JsonStream& j, QStringView name, const std::vector<KeyTotal>& entries)
{
    j.list(name, entries, [&](const KeyTotal& e) { j.array(e.key, e.sum); });
}

int summary(const Arguments& a)
{
    Loaded l;
    if (const int status = load(a, l))
        return status;
    ItemTable& table = l.results.itemTable;
    // Tax comes first, so the item, category and date sums below are of the taxed table.
    const TaxTotals tax = ApplyTax(table, l.settings);
    Totals totals;
    SumByItem(table, totals);
    SumByCategory(table, totals);
    SumByDate(table, totals);
    ListStores(table, totals);

    // Keys in alphabetical order, for a stable output to compare.
    JsonStream j(stdout, JsonStream::Layout::Indented);
    j.beginObject();
    j.key(u"afterTax");
    j.value(tax.afterTax);
    j.key(u"beforeTax");
    j.value(tax.beforeTax);
    writeKeyTotals(j, u"categoryTotals", totals.CategoryTotals);
    j.list(u"dateTotals", totals.DateTotals,
           [&](const DateTotal& d) { j.array(d.date, d.sum, d.receiptCount); });
    writeKeyTotals(j, u"itemTotals", totals.ItemTotals);
    j.key(u"marked");
    j.value(tax.marked);
    j.key(u"maxDateIndex");
    j.value(totals.MaxDateIndex);
    j.key(u"net");
    j.value(tax.net);
    j.key(u"receipts");
    j.value(l.results.receiptCount);
    j.key(u"rows");
    j.value(table.rowCount());
    // The first entry of the store list is the "all stores" choice, no store.
    j.list(u"stores", totals.StoreList.mid(1), [&](const QString& store) { j.value(store); });
    j.endObject();
    return j.finish(Ok);
}

int check(const Arguments& a)
{
    Loaded l;
    if (const int status = load(a, l, false))
        return status;
    // The check output comes with CR LF line ends; the terminal gets LF, so "a\r\nb" becomes
    // "a\nb".
    return print(CheckDatesAndTimes(l.results.itemTable)
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

int problems(const Arguments& a)
{
    Settings settings;
    QString text;
    // No parse here: the problems are found in the raw text with the settings.
    if (const int status = readInputs(a, settings, text))
        return status;
    // Every problem found is listed, in the order FindTextProblems gives.
    const std::vector<TextProblem> found = FindTextProblems(text, settings);
    QString listed;
    for (const TextProblem& p : found)
        listed +=
            a.file + u':' + QString::number(p.line + 1) + QStringLiteral(": ") + p.message + u'\n';
    // A list that did not reach its reader is a failure, whatever it held.
    return print(listed, found.empty() ? Ok : ProblemsFound);
}

int show(const Arguments& a)
{
    int rows = 10;
    if (a.has(u"--rows")) {
        bool ok = false;
        rows = a.value(u"--rows").toInt(&ok);
        // 0 is allowed and shows only the counts; "abc" or -1 is refused.
        if (!ok || rows < 0)
            return usageError(QStringLiteral("--rows には 0 以上の数を指定してください。"),
                              a.command);
    }
    Loaded l;
    if (const int status = load(a, l))
        return status;
    const ItemTable& table = l.results.itemTable;
    QString shownText;
    QTextStream out(&shownText);
    out << "ファイル: " << a.file << "\n";
    out << "明細の行数: " << table.rowCount() << "\n";
    out << "レシートの枚数: " << l.results.receiptCount << "\n";
    // --rows 50 on 12 rows shows 12; the header line appears only when a row is shown.
    const int shown = std::min(rows, table.rowCount());
    if (shown > 0)
        out << "\n最初の " << shown << " 行 (店名 | 日付 | 時間 | 明細 | 分類 | 金額):\n";
    for (int i = 0; i < shown; ++i) {
        out << table.store(i) << " | " << table.date(i) << " | " << table.time(i) << " | "
            << table.item(i) << " | " << table.category(i) << " | "
            << text::plainNumber(table.amount(i)) << "\n";
    }
    // QTextStream buffers, so without flush shownText would miss its tail.
    out.flush();
    return print(shownText);
}

// Each command's options, with the placeholder its help shows for the value.
const OptionSpec ExportOptions[] = {{u"-o", u"OUTFILE", true}, {u"--ini", u"SETTINGS"}};
const OptionSpec TextOptions[] = {{u"--ini", u"SETTINGS"}};
const OptionSpec ShowOptions[] = {{u"--rows", u"N"}, {u"--ini", u"SETTINGS"}};
const OptionSpec AddinTotalsOptions[] = {{u"--range", u"all|YEAR|YEAR/MONTH"},
                                         {u"--filter", u"FILTER.json"}};
const OptionSpec PricesOptions[] = {
    {u"--item", u"NAME"}, {u"--changes", u""}, {u"--to", u"DATE"}, {u"--ini", u"SETTINGS"}};
const OptionSpec QuartanOptions[] = {{u"--month", u"2000年02月"}};
const OptionSpec ScanOptions[] = {{u"--text", u"TEXTFILE"}, {u"--json", u""}};

// The order is the help's order: wholeUsage lists the commands as here and groups their paragraphs
// by the file they take, so commands taking the same file stay together. export and csv share
// exportRows.
const Command Commands[] = {
    {u"export", u"TEXTFILE", ExportOptions,
     u"データ表示のリロードと同じく、税を加えた明細を receipt.dat の形式で\n"
     u"OUTFILE に書きます (\"-\" なら標準出力)。1行に1明細:\n"
     u"店名,日付,時間,明細,分類,金額,税ラベル",
     exportRows},
    {u"csv", u"TEXTFILE", ExportOptions,
     u"CSV 書き出し (形式は export と同じ) を OUTFILE に書きます。", exportRows},
    {u"summary", u"TEXTFILE", TextOptions,
     u"行数、レシート枚数、税の集計、明細別・分類別・日付別の集計、\n"
     u"店名の一覧を JSON で表示します。",
     summary},
    {u"show", u"TEXTFILE", ShowOptions, u"行数とレシート枚数と最初の N 行 (既定 10) を表示します。",
     show},
    {u"check", u"TEXTFILE", TextOptions,
     u"日付と時間のエラーチェック: 日付や時間が読み取れないレシート、\n"
     u"日付や時間の順序が逆のレシートを表示します (なければ何も表示しません)。",
     check},
    {u"problems", u"TEXTFILE", TextOptions,
     u"読み取りとチェックで見つかる問題 (金額のない明細、明細より前の割引、\n"
     u"暦にない日付、時計にない時間、日付と時間のエラー、保存できない文字) を\n"
     u"1行に1つ「TEXTFILE:行: 内容」の形で行の順に表示します。",
     problems},
    {u"prices", u"TEXTFILE", PricesOptions,
     u"品目の値段を JSON で表示します (税を加えた金額で、品目名は NFKC にして\n"
     u"空白を除いて比べます)。\n"
     u"--item NAME: その品目の明細 (rows: date, store, amount; receipt.dat の順)、\n"
     u"店ごとの件数・最安・最高・最後の金額とその日付 (stores、最安の順)、合計 (total)。\n"
     u"--changes: to (--to DATE、既定は最後の日付) までの 365 日と、その前の 365 日\n"
     u"(from から) の両方で買った品目の中央値 (earlier, recent) と変化 (change =\n"
     u"recent / earlier - 1、大きい順)、その品目の最近の支出の変化 (basket)。\n"
     u"暦にない日付の明細は除き、その数を skipped に示します。",
     prices},
    {u"addin-totals", u"DATFILE", AddinTotalsOptions,
     u"receipt.dat をアドインと同じく読み、データ範囲 (--range) とフィルター\n"
     u"(--filter: {\"stores\": [...], \"categories\": [...], \"days\": [\"2003/5/12\"],\n"
     u"\"weekdays\": [0-6 (日曜 0)], \"hours\": [0-23], \"items\": [...],\n"
     u"\"amountFrom\": \"...\", \"amountTo\": \"...\"}) をかけた集計を JSON で表示します。",
     addinTotals},
    {u"quartan", u"DATFILE", QuartanOptions,
     u"receipt.dat を Quartan と同じく読み、指定月 (--month、既定は最後の月) で終わる\n"
     u"３ヶ月の五つの集計 (月別、日別、分類別、曜日別の支出額とレシート枚数) を\n"
     u"JSON で表示します。",
     quartanViews},
    {u"scan", u"IMAGE...", ScanOptions,
     u"レシートの画像 (PNG, JPEG, TIFF, BMP) をこのコンピューターで読み取り、\n"
     u"下書きを記法で表示します (店名、日付、時間、明細、値引き、空行)。\n"
     u"--text のテキストにある店名と明細に近い名前はその書き方と最後の分類になります。\n"
     u"--json では画像ごとに1つのオブジェクトを引数の順に配列で表示します:\n"
     u"image, store, date (\"2026/1/5\"), time (\"9:05\"), items (name, category,\n"
     u"amount = 単価, quantity, discount = 値引き額, confidence 0-1,\n"
     u"box [x, y, w, h] = EXIF の向きに直した画像のピクセル), printedTotal,\n"
     u"itemsTotal, balances, draft。読めなかった値は null。読めない画像は\n"
     u"{\"image\": ..., \"error\": ...}。終了コード: 0 すべて合計と一致 /\n"
     u"5 合計と一致しない下書きがある / 1 読めない画像がある (5 より優先)。",
     scanImages, true},
};

const char* const TextFileText =
    "TEXTFILE はレシートを写したテキスト (Shift_JIS, CR LF) です。Tallyra と同じく、\n"
    "コメントと繰り越しの行を除いてから読み取ります。\n";

const char* const IniText =
    "  --ini SETTINGS   receipt.ini の形式の設定 (コメントの印、税ラベル、税率) を使います。\n"
    "                   指定しなければ設定ファイルがないときの既定値です。\n";

const char* const ExitText =
    "終了コード: 0 成功 / 1 ファイルを読めない・書けない / 2 引数の誤り /\n"
    "            3 明細がない (\"データがありません。\"、何も書きません; check と problems を除く) "
    "/\n"
    "            4 problems で問題が見つかった / 5 scan で合計と一致しない下書きがある\n"
    "            (表示を書き切れなければ 1; 読み手が途中でパイプを閉じたら\n"
    "            何も言わずに終わります)\n";

// A linear search by exact name; nullptr for an unknown command.
const Command* findCommand(const QString& name)
{
    for (const Command& c : Commands) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

// Every command's line, what the files are, every command's paragraph (those
// reading a text, then those reading receipt.dat), the options and the exit statuses.
QString wholeUsage()
{
    constexpr int nameWidth = 7;
    QString text = QStringLiteral("使い方:\n");
    for (const Command& c : Commands)
        text += QStringLiteral("  tallyra-cli ") + synopsis(c, nameWidth) + u'\n';
    text += u'\n' + QString::fromUtf8(TextFileText) + u'\n';
    QStringView previousFile;
    for (const Command& c : Commands) {
        // A blank line goes in only where the file kind changes, and none before the first
        // paragraph.
        if (!previousFile.isEmpty() && c.file != previousFile)
            text += u'\n';
        previousFile = c.file;
        text += describe(c);
    }
    text += u'\n' + QString::fromUtf8(IniText) + u'\n' + QString::fromUtf8(ExitText);
    // Tallyra's own files, for a script that wants its receipt.dat or settings.
    text += u'\n' +
            files::dataFolderDescription(files::dataFolderInUse(files::programFolderFromTool())) +
            u'\n';
    return text;
}

QString commandUsage(const Command& c)
{
    QString text = QStringLiteral("使い方: tallyra-cli ") + synopsis(c) + QStringLiteral("\n\n");
    // commandUsage adds the TEXTFILE paragraph only to commands that read a text, and the --ini
    // paragraph only to commands that take --ini.
    if (c.file == u"TEXTFILE")
        text += QString::fromUtf8(TextFileText) + u'\n';
    text += describe(c);
    if (takesOption(c, u"--ini"))
        text += u'\n' + QString::fromUtf8(IniText);
    return text;
}

} // namespace

// Loads like the text commands, adds tax, and moves the taxed rows into `rows`; on failure `rows`
// is untouched and the status is returned.
int loadDatRows(const Arguments& args, ItemTable& rows)
{
    Loaded l;
    if (const int status = load(args, l))
        return status;
    ApplyTax(l.results.itemTable, l.settings);
    rows = std::move(l.results.itemTable);
    return Ok;
}

int complain(const QString& message, int status)
{
    err() << message;
    // One 。 ends every message: "データがありません。" keeps its own, and "foo" becomes "foo。".
    if (!message.endsWith(u'。'))
        err() << u'。';
    err() << "\n";
    err().flush();
    // Returning `status` lets callers write return complain(...).
    return status;
}

int usageError(const QString& message, const QString& command)
{
    complain(message, Usage);
    // Points at the command's own help when one is named, else at the general help.
    const QString help =
        command.isEmpty() ? QStringLiteral("--help") : command + QStringLiteral(" --help");
    err() << "使い方は tallyra-cli " << help << " で表示します。\n";
    err().flush();
    return Usage;
}

QString cannotRead(const QString& path, const QString& cause)
{
    return path + QStringLiteral(" を読めません。") + cause;
}

int run(QStringList args)
{
    const Command* command = args.isEmpty() ? nullptr : findCommand(args.first());
    // --help or -h anywhere wins, even over an unknown command: "bogus --help" prints the whole
    // usage.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")))
        return print(command ? commandUsage(*command) : wholeUsage());
    // --version answers only when it is the sole argument.
    if (args == QStringList{QStringLiteral("--version")})
        return print(QStringLiteral("tallyra-cli " TALLYRA_VERSION "\n"));
    if (args.isEmpty())
        return usageError(QStringLiteral("コマンドがありません。"));
    // An unknown first argument starting with "-" is called an option, anything else a command.
    if (!command && args.first().startsWith(u'-'))
        return usageError(QStringLiteral("知らないオプションです: ") + args.first() + u'。');
    if (!command)
        return usageError(QStringLiteral("知らないコマンドです: ") + args.first() + u'。');

    Arguments parsed;
    if (const std::optional<QString> complaint =
            parseArguments(*command, Commands, args.mid(1), parsed))
        return usageError(*complaint, parsed.command);
    // The command's exit status becomes run's.
    return command->function(parsed);
}

} // namespace tallyra::cli
