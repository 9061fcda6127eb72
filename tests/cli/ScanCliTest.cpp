// tallyra-cli scan as scripts use it: drafts of receipt images, the JSON
// array in argument order, and the exit statuses.

#include "tests/TestFiles.h"
#include "tests/cli/CliRun.h"
#include "tests/imagereading/RenderedReceipt.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using tallyra::test::CliRun;
using tallyra::test::renderedReceipt;
using tallyra::test::runCli;
using tallyra::test::writeBytes;

// Each test gets its own temporary folder. image() saves a picture into it as PNG and returns the
// path, failing the test without stopping it if saving fails.
class ScanCliTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString image(const char* name, const QImage& picture) const
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
};

// The text's own names and categories win; an item it does not know gets none.
TEST_F(ScanCliTest, PrintsTheDraftInTheNotationWithTheTextsNames)
{
    // This is earlier text in code page 932 whose lines lend names and categories to the draft.
    const QString earlier = dir.filePath(QStringLiteral("earlier.txt"));
    writeBytes(earlier, tallyra::test::cp932(QStringLiteral(
                            "スーパーみどり\n2026/1/2\n10:00\nぎゅうにゅう /乳製品 \\180\n"
                            "キャベツ /野菜 \\200\n")));
    const CliRun r = runCli({QStringLiteral("scan"), image("receipt.png", renderedReceipt()),
                             QStringLiteral("--text"), earlier});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Store, date, time and amounts come from the image (2026/1/5 18:42, 198 for キャベツ), not from
    // the text. Only キャベツ takes the text's category, and the draft ends with a blank line.
    EXPECT_EQ(QString::fromUtf8(r.out),
              QStringLiteral("スーパーみどり\n2026/1/5\n18:42\n牛乳 /  \\189\n"
                             "キャベツ / 野菜 \\198\n食パン /  \\150\n\n"));
}

TEST_F(ScanCliTest, JsonHasOneObjectPerImageInArgumentOrder)
{
    // The printed total is ¥567 against items summing to 537, so the draft does not balance.
    const QString unbalanced = image("wrong-total.png", renderedReceipt(QStringLiteral("¥567")));
    const QString empty = dir.filePath(QStringLiteral("empty.jpg"));
    // This is a zero-byte file, reported as empty rather than read as an image.
    writeBytes(empty, QByteArray());
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString noText = image("blank.png", blank);

    const CliRun r =
        runCli({QStringLiteral("scan"), QStringLiteral("--json"), unbalanced, empty, noText});
    EXPECT_EQ(r.exitCode, 1); // an unreadable image wins over a draft that does not balance
    EXPECT_TRUE(r.err.contains(QStringLiteral("empty.jpg は空のファイルです。")))
        << r.err.toStdString();
    // Exit status 1 still comes with a JSON array holding one entry per image, in argument order.
    const QJsonArray all = QJsonDocument::fromJson(r.out).array();
    ASSERT_EQ(all.size(), 3) << r.out.toStdString();

    const QJsonObject first = all[0].toObject();
    EXPECT_EQ(first[u"image"].toString(), unbalanced);
    EXPECT_EQ(first[u"store"].toString(), QStringLiteral("スーパーみどり"));
    EXPECT_EQ(first[u"date"].toString(), QStringLiteral("2026/1/5"));
    EXPECT_EQ(first[u"time"].toString(), QStringLiteral("18:42"));
    EXPECT_EQ(first[u"printedTotal"].toInteger(), 567);
    // 189 + 198 + 150 = 537. toBool(true) makes a missing balances key fail the check.
    EXPECT_EQ(first[u"itemsTotal"].toInteger(), 537);
    EXPECT_FALSE(first[u"balances"].toBool(true));
    const QJsonArray items = first[u"items"].toArray();
    ASSERT_EQ(items.size(), 3);
    const QJsonObject milk = items[0].toObject();
    EXPECT_EQ(milk[u"name"].toString(), QStringLiteral("牛乳"));
    EXPECT_EQ(milk[u"amount"].toInteger(), 189);
    EXPECT_EQ(milk[u"quantity"].toInteger(), 1);
    EXPECT_EQ(milk[u"discount"].toInteger(), 0);
    // The box is where the line is printed: its baseline is at y 40+46+22+30+22+30+22.
    const QJsonArray box = milk[u"box"].toArray();
    ASSERT_EQ(box.size(), 4);
    // box[1] + box[3] is the top plus the height, that is, the bottom edge. The sum above comes to
    // 212, with 12 pixels allowed either way.
    EXPECT_NEAR(box[1].toInt() + box[3].toInt(), 212, 12);
    EXPECT_TRUE(
        first[u"draft"].toString().startsWith(QStringLiteral("スーパーみどり\n2026/1/5\n")));

    const QJsonObject second = all[1].toObject();
    // QJsonObject::keys() is sorted, so this demands exactly these two keys and none of the
    // draft's fields.
    EXPECT_EQ(second.keys(), QStringList({QStringLiteral("error"), QStringLiteral("image")}));
    EXPECT_EQ(second[u"image"].toString(), empty);

    // Nothing read: every key kept, as null.
    const QJsonObject third = all[2].toObject();
    for (const char16_t* key : {u"store", u"date", u"time", u"printedTotal"}) {
        EXPECT_TRUE(third.contains(QStringView(key)));
        EXPECT_TRUE(third[QStringView(key)].isNull()) << QString::fromUtf16(key).toStdString();
    }
    // items stays an array, empty rather than null.
    EXPECT_TRUE(third[u"items"].toArray().isEmpty());
}

TEST_F(ScanCliTest, ADraftThatDoesNotBalanceExitsWithFive)
{
    const CliRun r = runCli({QStringLiteral("scan"),
                             image("wrong-total.png", renderedReceipt(QStringLiteral("¥567")))});
    // Without --json, a draft that does not balance is still printed to stdout, and the status is
    // 5.
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_TRUE(QString::fromUtf8(r.out).startsWith(QStringLiteral("スーパーみどり\n")));
    const CliRun none = runCli({QStringLiteral("scan"), QStringLiteral("--json")});
    // Giving no image paths is a usage error: status 2 and a message naming IMAGE...
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.startsWith(QStringLiteral("IMAGE... を指定してください。")));
}

} // namespace
