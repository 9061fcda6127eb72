/*
 * Scans receipt images into drafts for the command line. An optional receipt text is parsed once
 * into a vocabulary, and one recognition engine is created. Each image is then read and printed in
 * argument order, either as draft text or as one JSON object per image. The writers here turn an
 * image's draft, or its error, into JSON fields. The exit status gathers over all images, and an
 * unreadable image outranks a draft that does not balance.
 */
#include "tallyra/cli/ScanCommand.h"

#include "tallyra/cli/CliCommands.h"
#include "tallyra/cli/JsonStream.h"
#include "tallyra/cli/OutputCheck.h"
#include "tallyra/imagereading/DraftText.h"
#include "tallyra/imagereading/EngineRecognizer.h"
#include "tallyra/imagereading/ReceiptImage.h"
#include "tallyra/imagereading/Vocabulary.h"
#include "tallyra/files/ReceiptTextFile.h"
#include "tallyra/parser/ItemTexts.h"
#include "tallyra/parser/ParseText.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace tallyra::cli {
namespace {

using namespace imagereading;

QString lfText(QString text)
{
    // Each "\r\n" becomes "\n", so the printed text and the JSON "draft" field use one line-break
    // form whatever draftText produced.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void writeBox(JsonStream& j, const QRect& box)
{
    // An empty rectangle is written as null; any other box is an array of x, y, width and height.
    if (box.isEmpty())
        j.null();
    else
        j.array(box.x(), box.y(), box.width(), box.height());
}

void writeItem(JsonStream& j, const DraftItem& item)
{
    j.beginObject();
    j.key(u"name");
    j.value(item.name);
    j.key(u"category");
    j.value(item.category);
    j.key(u"amount");
    j.value(double(item.amount));
    j.key(u"quantity");
    j.value(item.quantity);
    j.key(u"discount");
    j.value(double(item.discount));
    // The value below is rounded through hundredths: 0.876 × 100 = 87.6, rounded to 88, then
    // divided back to 0.88.
    j.key(u"confidence");
    // Two places are what a script compares; more would be noise.
    j.value(std::round(item.confidence * 100) / 100);
    j.key(u"box");
    writeBox(j, item.box);
    j.endObject();
}

// A key whose value could not be read stays, as null.
template <typename T, typename Write>
void writeOptional(JsonStream& j, QStringView key, const std::optional<T>& v, Write write)
{
    j.key(key);
    if (v)
        write(*v);
    else
        j.null();
}

void writeDraft(JsonStream& j, const ImageDraft& read)
{
    j.beginObject();
    j.key(u"image");
    j.value(read.image);
    // An image that gave no draft yields an object with only "image" and "error", so a script
    // tells failures apart by the missing fields.
    if (!read.draft) {
        j.key(u"error");
        j.value(read.error);
        j.endObject();
        return;
    }
    const ReceiptDraft& d = *read.draft;
    writeOptional(j, u"store", d.store, [&](const QString& s) { j.value(s); });
    writeOptional(j, u"date", d.date, [&](const QDate& date) { j.value(dateText(date)); });
    // Minutes are padded to two digits and hours are not: 9:05 prints as "9:05", 14:30 as "14:30".
    writeOptional(j, u"time", d.time, [&](const QTime& t) {
        j.value(QStringLiteral("%1:%2").arg(t.hour()).arg(t.minute(), 2, 10, QChar(u'0')));
    });
    j.list(u"items", d.items, [&](const DraftItem& item) { writeItem(j, item); });
    writeOptional(j, u"printedTotal", d.printedTotal, [&](qint64 v) { j.value(double(v)); });
    // itemsTotal and balances are always written, next to a printedTotal that may be null, so a
    // script can compare the items' sum with the printed total itself.
    j.key(u"itemsTotal");
    j.value(double(d.itemsTotal()));
    j.key(u"balances");
    j.boolean(d.balances());
    j.key(u"draft");
    j.value(lfText(draftText(d)));
    j.endObject();
}

} // namespace

int scanImages(const Arguments& a)
{
    // The user's earlier receipts give the spellings and categories.
    std::optional<Vocabulary> vocabulary;
    // The text is parsed with default settings and a fresh state, and only its item table feeds
    // the vocabulary. An unreadable text file ends the command before any engine is created or
    // output is written.
    if (a.has(u"--text")) {
        const QString textFile = a.value(u"--text");
        const text::TextReadResult read = readReceiptText(textFile);
        if (!read.ok())
            return complain(cannotRead(textFile, read.detailLine()), FileError);
        ParseState st;
        ParseResults results;
        ParseReceiptText(read.text, Settings{}, st, results);
        vocabulary = Vocabulary::fromItemTable(results.itemTable);
    }

    QString engineError;
    const std::unique_ptr<EngineRecognizer> engine = EngineRecognizer::create(engineError);
    // Without an engine no image can be read, so the command ends here with FileError and nothing
    // on standard output.
    if (!engine)
        return complain(engineError, FileError);

    // One image after the other: a draft printed as soon as it is read.
    const bool json = a.has(u"--json");
    bool unreadable = false, unbalanced = false;
    std::unique_ptr<JsonStream> j;
    OutputCheck text(stdout);
    if (json) {
        j = std::make_unique<JsonStream>(stdout, JsonStream::Layout::Indented);
        j->beginArray();
    }
    for (const QString& image : a.files) {
        const ImageDraft read =
            readReceiptImage(image, *engine, vocabulary ? &*vocabulary : nullptr);
        unreadable |= !read.draft;
        unbalanced |= read.draft && !read.draft->balances();
        if (json) {
            writeDraft(*j, read);
        } else if (read.draft) {
            text.write(lfText(draftText(*read.draft)).toUtf8());
        }
        // A failed image is reported through complain and the loop goes on with the rest; in text
        // mode it adds nothing to standard output.
        if (!read.draft)
            complain(read.error, FileError);
    }
    // FileError outranks Unbalanced: one unreadable image plus one unbalanced draft still gives
    // FileError.
    const int status = unreadable ? FileError : unbalanced ? Unbalanced : Ok;
    if (json) {
        // The array is closed only after every image, so the JSON output is one whole array even
        // when some images failed.
        j->endArray();
        return j->finish(status);
    }
    text.finish();
    return text.exitStatus(status);
}

} // namespace tallyra::cli
