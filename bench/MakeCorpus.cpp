// Writes a generated receipt text to a file (CP932, CR LF) for timing the
// command-line tools on it:  make-corpus RECEIPTS OUTFILE [--years N]
// (--years spreads the receipts evenly over N years)

#include "bench/CorpusGenerator.h"
#include "tallyra/files/ReceiptTextFile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    bool ok = true;
    int years = 0;
    if (args.size() == 5 && args[3] == u"--years") {
        years = args[4].toInt(&ok);
        args = args.mid(0, 3);
    }
    const int receipts = ok && args.size() == 3 ? args[1].toInt(&ok) : 0;
    if (!ok || receipts <= 0 || years < 0) {
        std::fprintf(stderr, "usage: make-corpus RECEIPTS OUTFILE [--years N]\n");
        return 2;
    }
    const text::TextWriteResult r =
        tallyra::writeReceiptText(args[2], bench::generateReceiptText(receipts, 1, years));
    if (!r.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(r.detailLine()));
        return 1;
    }
    return 0;
}
