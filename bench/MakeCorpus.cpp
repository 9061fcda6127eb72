// Writes a generated receipt text to a file (CP932, CR LF) for timing the
// command-line tools on it:  make-corpus RECEIPTS OUTFILE

#include "CorpusGenerator.h"
#include "ReceiptTextFile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int receipts = args.size() == 3 ? args[1].toInt(&ok) : 0;
    if (!ok || receipts <= 0) {
        std::fprintf(stderr, "usage: make-corpus RECEIPTS OUTFILE\n");
        return 2;
    }
    const text::TextWriteResult r =
        tallyra::writeReceiptText(args[2], bench::generateReceiptText(receipts));
    if (!r.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(r.detailLine()));
        return 1;
    }
    return 0;
}
