// Writes generated receipt images with their truth, for looking at them or
// scanning them with tallyra-cli:
//   make-receipt-images SEED COUNT OUTDIR
// gives OUTDIR/receipt-NNN-{clean,rotated,noisy,faded}.png, receipt-NNN.json
// (the keys of `tallyra-cli scan --json`) and earlier-receipts.txt (a text
// for `scan --text` naming about four in five of the items).

#include "bench/ReceiptImageGenerator.h"
#include "common/text/AtomicFileWriter.h"
#include "tallyra/files/ReceiptTextFile.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Each file through a temporary one, so a stopped run leaves none half-written.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    text::AtomicFileWriter writer;
    if (writer.write(path, bytes))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool seedOk = false, countOk = false;
    const uint seed = args.size() == 4 ? args[1].toUInt(&seedOk) : 0;
    const int count = args.size() == 4 ? args[2].toInt(&countOk) : 0;
    if (!seedOk || !countOk || count <= 0) {
        std::fprintf(stderr, "usage: make-receipt-images SEED COUNT OUTDIR\n");
        return 2;
    }
    const QDir out(args[3]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        const bench::GeneratedReceipt r = bench::generateReceipt(seed, i);
        const QString stem = QStringLiteral("receipt-%1").arg(i + 1, 3, 10, QChar(u'0'));
        for (bench::Variant v : bench::AllVariants) {
            const QString path =
                out.filePath(stem + u'-' + bench::variantName(v) + QStringLiteral(".png"));
            if (!writeWhole(path,
                            pngBytes(bench::receiptVariant(r.image, v, seed ^ std::uint32_t(i)))))
                return 1;
        }
        const QString truth = out.filePath(stem + QStringLiteral(".json"));
        if (!writeWhole(truth, bench::truthJson(r.truth)))
            return 1;
    }
    const text::TextWriteResult t = tallyra::writeReceiptText(
        out.filePath(QStringLiteral("earlier-receipts.txt")), bench::earlierReceiptsText(seed));
    if (!t.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(t.detailLine()));
        return 1;
    }
    return 0;
}
