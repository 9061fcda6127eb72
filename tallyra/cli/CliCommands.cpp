#include "CliCommands.h"

#include "AddinTotalsCommand.h"
#include "QuartanCommand.h"

#include "Cp932.h"
#include "DateTimeCheck.h"
#include "ExportFile.h"
#include "OutputCheck.h"
#include "OutputPath.h"
#include "ParseText.h"
#include "ReceiptTextFile.h"
#include "SettingsFile.h"
#include "TextRules.h"
#include "SumTotals.h"
#include "TextProblems.h"
#include "TaxPass.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace tallyra::cli {
namespace {

// Prints `text` (UTF-8) and gives the command's exit status: `status`, or
// FileError when the text did not all reach standard output.
int print(const QString& text, int status = Ok)
{
    OutputCheck output(stdout);
    output.write(text.toUtf8());
    output.finish();
    return output.exitStatus(status);
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

const char* const UsageText =
    "使い方:\n"
    "  tallyra-cli export  TEXTFILE -o OUTFILE [--ini SETTINGS]\n"
    "  tallyra-cli csv     TEXTFILE -o OUTFILE [--ini SETTINGS]\n"
    "  tallyra-cli summary TEXTFILE [--ini SETTINGS]\n"
    "  tallyra-cli show    TEXTFILE [--rows N] [--ini SETTINGS]\n"
    "  tallyra-cli check   TEXTFILE [--ini SETTINGS]\n"
    "  tallyra-cli problems TEXTFILE [--ini SETTINGS]\n"
    "  tallyra-cli addin-totals DATFILE [--range all|YEAR|YEAR/MONTH] [--filter FILTER.json]\n"
    "  tallyra-cli quartan DATFILE [--month 2000年02月]\n"
    "\n"
    "TEXTFILE はレシートを写したテキスト (Shift_JIS, CR LF) です。Tallyra と同じく、\n"
    "コメントと繰り越しの行を除いてから読み取ります。\n"
    "\n"
    "  export   データ表示のリロードと同じく、税を加えた明細を receipt.dat の形式で\n"
    "           OUTFILE に書きます (\"-\" なら標準出力)。1行に1明細:\n"
    "           店名,日付,時間,明細,分類,金額,税ラベル\n"
    "  csv      CSV 書き出し (形式は export と同じ) を OUTFILE に書きます。\n"
    "  summary  行数、レシート枚数、税の集計、明細別・分類別・日付別の集計、\n"
    "           店名の一覧を JSON で表示します。\n"
    "  show     行数とレシート枚数と最初の N 行 (既定 10) を表示します。\n"
    "  check    日付と時間のエラーチェック: 日付や時間が読み取れないレシート、\n"
    "           日付や時間の順序が逆のレシートを表示します (なければ何も表示しません)。\n"
    "  problems 読み取りとチェックで見つかる問題 (金額のない明細、明細より前の割引、\n"
    "           暦にない日付、時計にない時間、日付と時間のエラー、保存できない文字) を\n"
    "           1行に1つ「TEXTFILE:行: 内容」の形で行の順に表示します。\n"
    "\n"
    "  addin-totals  receipt.dat をアドインと同じく読み、データ範囲 (--range) とフィルター\n"
    "           (--filter: {\"stores\": [...], \"categories\": [...], \"days\": [\"2003/5/12\"],\n"
    "           \"weekdays\": [0-6 (日曜 0)], \"hours\": [0-23], \"items\": [...],\n"
    "           \"amountFrom\": \"...\", \"amountTo\": \"...\"}) をかけた集計を JSON で表示します。\n"
    "  quartan  receipt.dat を Quartan と同じく読み、指定月 (--month、既定は最後の月) で終わる\n"
    "           ３ヶ月の五つの集計 (月別、日別、分類別、曜日別の支出額とレシート枚数) を\n"
    "           JSON で表示します。\n"
    "\n"
    "  --ini SETTINGS   receipt.ini の形式の設定 (コメントの印、税ラベル、税率) を使います。\n"
    "                   指定しなければ設定ファイルがないときの既定値です。\n"
    "\n"
    "終了コード: 0 成功 / 1 ファイルを読めない・書けない / 2 引数の誤り /\n"
    "            3 明細がない (\"データがありません。\"、何も書きません; check と problems を除く) /\n"
    "            4 problems で問題が見つかった\n"
    "            (表示を書き切れなければ 1; 読み手が途中でパイプを閉じたら\n"
    "            何も言わずに終わります)\n";

int usageError(const QString& why)
{
    err() << why << "\n\n" << QString::fromUtf8(UsageText);
    err().flush();
    return Usage;
}

int fail(const QString& message)
{
    err() << message << "\n";
    err().flush();
    return FileError;
}

struct Options {
    QString command;
    QString textFile;
    QString outFile;
    QString iniFile;
    int rows = 10;
};

// Parses the arguments after the command; returns a usage complaint, or nothing.
std::optional<QString> parseOptions(QStringList args, Options& o)
{
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        const auto value = [&]() -> std::optional<QString> {
            if (args.isEmpty())
                return std::nullopt;
            return args.takeFirst();
        };
        if (a == u"-o" || a == u"--ini" || a == u"--rows") {
            const std::optional<QString> v = value();
            if (!v)
                return a + QStringLiteral(" の後に値がありません。");
            if (a == u"-o") {
                o.outFile = *v;
            } else if (a == u"--ini") {
                o.iniFile = *v;
            } else {
                bool ok = false;
                o.rows = v->toInt(&ok);
                if (!ok || o.rows < 0)
                    return QStringLiteral("--rows には 0 以上の数を指定してください。");
            }
        } else if (o.textFile.isEmpty() && (!a.startsWith(u'-') || a == u"-")) {
            o.textFile = a;
        } else {
            return QStringLiteral("余分な引数です: ") + a;
        }
    }
    if (o.textFile.isEmpty())
        return QStringLiteral("TEXTFILE を指定してください。");
    const bool writes = o.command == u"export" || o.command == u"csv";
    if (writes && o.outFile.isEmpty())
        return QStringLiteral("-o OUTFILE を指定してください。");
    if (!writes && !o.outFile.isEmpty())
        return o.command + QStringLiteral(" は -o をとりません。");
    if (o.command != u"show" && o.rows != 10)
        return QStringLiteral("--rows は show だけのものです。");
    return std::nullopt;
}

int readFailure(const QString& path, const text::TextReadResult& r)
{
    QString message = QStringLiteral("ファイル読み込みエラーです。\n") + path;
    const QString detail = r.detailLine();
    if (!detail.isEmpty())
        message += u'\n' + detail;
    return fail(message);
}

// What every command starts from: the settings, then the text parsed the way
// the data manager's reload parses it.
struct Loaded {
    Settings settings;
    ParseState st;
    ParseResults results;
    ParseOutcome outcome;
};

// The settings (when given) and the receipt text; a failure's exit status.
int readInputs(const Options& o, Settings& settings, QString& text)
{
    if (!o.iniFile.isEmpty()) {
        // Given by name, a settings file that cannot be read is an error, not a default.
        const text::TextReadResult ini = text::readTextFile(o.iniFile);
        if (!ini.ok())
            return readFailure(o.iniFile, ini);
        settings = readSettingsText(ini.text);
    }
    text::TextReadResult file = readReceiptText(o.textFile);
    if (!file.ok())
        return readFailure(o.textFile, file);
    text = std::move(file.text);
    return Ok;
}

int load(const Options& o, Loaded& l, bool needRows = true)
{
    QString text;
    if (const int status = readInputs(o, l.settings, text))
        return status;
    l.outcome = ParseReceiptText(text, l.settings, l.st, l.results);
    text.clear();
    if (!l.outcome.complete)
        err() << o.textFile << ": " << l.outcome.message << "\n";
    if (needRows && l.results.itemTable.isEmpty()) {
        err() << "データがありません。\n";
        err().flush();
        return NoData;
    }
    return Ok;
}

int writeOut(const QString& path, const ItemTable& table, const Settings& settings)
{
    if (path == u"-") {
        ExportEncoder encoder(table, settings);
        if (!encoder.ok()) {
            text::TextWriteResult r;
            r.status = text::TextWriteResult::Status::Unmappable;
            r.errorLine = encoder.errorLine();
            r.badChar = encoder.badChar();
            return fail(QStringLiteral("書き出しに失敗しました。\n") + r.detailLine());
        }
        OutputCheck output(stdout);
        QByteArray piece;
        while (encoder.next(piece) && output.write(piece)) {
        }
        output.finish();
        return output.exitStatus(Ok);
    }
    const text::TextWriteResult r = writeDatFormatFile(path, table, settings);
    if (!r.ok())
        return fail(QStringLiteral("保存に失敗しました\n") + path + u'\n' + r.detailLine());
    return Ok;
}

int exportRows(const Options& o)
{
    // Refused before anything is read: the output must not be a file the
    // command reads (the text, the settings), nor a folder, device or FIFO
    // that writing would replace.
    if (o.outFile != u"-") {
        const QString problem = text::outputPathProblem(o.outFile, {o.textFile, o.iniFile});
        if (!problem.isEmpty())
            return fail(problem);
    }
    Loaded l;
    if (const int status = load(o, l))
        return status;
    ApplyTax(l.results.itemTable, l.settings);
    return writeOut(o.outFile, l.results.itemTable, l.settings);
}

QJsonArray totalsArray(const std::vector<KeyTotal>& entries)
{
    QJsonArray a;
    for (const KeyTotal& e : entries)
        a.append(QJsonArray{e.key, e.sum});
    return a;
}

int summary(const Options& o)
{
    Loaded l;
    if (const int status = load(o, l))
        return status;
    ItemTable& table = l.results.itemTable;
    const TaxTotals tax = ApplyTax(table, l.settings);
    Totals totals;
    SumByItem(table, totals);
    SumByCategory(table, totals);
    SumByDate(table, totals);
    ListStores(table, totals);

    QJsonArray dates;
    for (const DateTotal& d : totals.DateTotals)
        dates.append(QJsonArray{d.date, d.sum, d.receiptCount});
    QJsonArray stores;
    for (qsizetype i = 1; i < totals.StoreList.size(); ++i)
        stores.append(totals.StoreList[i]);

    QJsonObject o2;
    o2.insert(QStringLiteral("rows"), table.rowCount());
    o2.insert(QStringLiteral("receipts"), l.results.receiptCount);
    o2.insert(QStringLiteral("afterTax"), tax.afterTax);
    o2.insert(QStringLiteral("beforeTax"), tax.beforeTax);
    o2.insert(QStringLiteral("net"), tax.net);
    o2.insert(QStringLiteral("marked"), tax.marked);
    o2.insert(QStringLiteral("itemTotals"), totalsArray(totals.ItemTotals));
    o2.insert(QStringLiteral("categoryTotals"), totalsArray(totals.CategoryTotals));
    o2.insert(QStringLiteral("dateTotals"), dates);
    o2.insert(QStringLiteral("maxDateIndex"), totals.MaxDateIndex);
    o2.insert(QStringLiteral("stores"), stores);
    OutputCheck output(stdout);
    output.write(QJsonDocument(o2).toJson(QJsonDocument::Indented));
    output.finish();
    return output.exitStatus(Ok);
}

int check(const Options& o)
{
    Loaded l;
    if (const int status = load(o, l, false))
        return status;
    return print(CheckDatesAndTimes(l.results.itemTable)
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

int problems(const Options& o)
{
    Settings settings;
    QString text;
    if (const int status = readInputs(o, settings, text))
        return status;
    const std::vector<TextProblem> found = FindTextProblems(text, settings);
    QString listed;
    for (const TextProblem& p : found)
        listed += o.textFile + u':' + QString::number(p.line + 1) + QStringLiteral(": ") +
                  p.message + u'\n';
    // A list that did not reach its reader is a failure, whatever it held.
    return print(listed, found.empty() ? Ok : ProblemsFound);
}

int show(const Options& o)
{
    Loaded l;
    if (const int status = load(o, l))
        return status;
    const ItemTable& table = l.results.itemTable;
    QString shownText;
    QTextStream out(&shownText);
    out << "ファイル: " << o.textFile << "\n";
    out << "明細の行数: " << table.rowCount() << "\n";
    out << "レシートの枚数: " << l.results.receiptCount << "\n";
    const int shown = std::min(o.rows, table.rowCount());
    if (shown > 0)
        out << "\n最初の " << shown << " 行 (店名 | 日付 | 時間 | 明細 | 分類 | 金額):\n";
    for (int i = 0; i < shown; ++i) {
        out << table.store(i) << " | " << table.date(i) << " | " << table.time(i) << " | "
            << table.item(i) << " | " << table.category(i) << " | "
            << text::plainNumber(table.amount(i)) << "\n";
    }
    out.flush();
    return print(shownText);
}

} // namespace

int complain(const QString& message, int status, const char* usage)
{
    err() << message << "\n";
    if (status == Usage)
        err() << QString::fromUtf8(usage);
    err().flush();
    return status;
}

int run(QStringList args)
{
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        return print(QString::fromUtf8(UsageText));
    }
    if (args.isEmpty())
        return usageError(QStringLiteral("コマンドがありません。"));

    if (args.first() == u"addin-totals")
        return addinTotals(args.mid(1));
    if (args.first() == u"quartan")
        return quartanViews(args.mid(1));

    Options o;
    o.command = args.takeFirst();
    static const QStringList commands = {QStringLiteral("export"), QStringLiteral("csv"),
                                         QStringLiteral("summary"), QStringLiteral("show"),
                                         QStringLiteral("check"), QStringLiteral("problems")};
    if (!commands.contains(o.command))
        return usageError(QStringLiteral("知らないコマンドです: ") + o.command);
    if (const std::optional<QString> complaint = parseOptions(args, o))
        return usageError(*complaint);

    if (o.command == u"summary")
        return summary(o);
    if (o.command == u"show")
        return show(o);
    if (o.command == u"check")
        return check(o);
    if (o.command == u"problems")
        return problems(o);
    return exportRows(o);
}

} // namespace tallyra::cli
