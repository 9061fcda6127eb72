#include "common/text/Cp932.h"

#include "tests/PrintQt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using text::decodeCp932;
using text::encodeCp932;

// A text such as users keep: kanji, kana of both widths, a Windows path,
// CP932's own rows (①, ㈱, 髙), CR LF and a NUL in the middle.
TEST(Cp932, MixedTextSurvivesARoundTrip)
{
    QString original = QString::fromUtf8("2024/01/05 ローソン　牛乳\r\nｶﾞﾑ 120\r\n"
                                         "C:\\家計簿\\～①㈱髙\r\n");
    original += QChar(u'\0');
    original += u"end\r\n";
    const auto encoded = encodeCp932(original);
    ASSERT_TRUE(encoded.ok);
    EXPECT_TRUE(encoded.bytes.contains("\r\n"));
    const auto decoded = decodeCp932(encoded.bytes);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, original);
}

// The bytes are the point here: these are where other Shift_JIS tables differ
// from the one the suite's files are written in.
TEST(Cp932, KeyCharactersHaveTheirCodePageBytes)
{
    struct Case {
        const char16_t* text;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {u"\\", QByteArray("\x5C")},     {u"~", QByteArray("\x7E")},
        {u"～", QByteArray("\x81\x60")}, {u"ｱ", QByteArray("\xB1")},
        {u"あ", QByteArray("\x82\xA0")}, {u"髙", QByteArray("\xFB\xFC")},
        {u"\r\n", QByteArray("\r\n")},   {u"", QByteArray()},
    };
    for (const Case& c : cases) {
        const QString s = QString::fromUtf16(c.text);
        SCOPED_TRACE(s.toStdString());
        const auto encoded = encodeCp932(s);
        ASSERT_TRUE(encoded.ok);
        EXPECT_EQ(encoded.bytes, c.bytes);
        const auto decoded = decodeCp932(c.bytes);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.text, s);
    }
}

TEST(Cp932, TwinsAreSavedAsTheirCodePageCharacter)
{
    struct Twin {
        char16_t from;
        char16_t to;
    };
    const std::vector<Twin> twins = {
        {u'\u00A5', u'\\'},     {u'\u301C', u'\uFF5E'}, {u'\u2212', u'\uFF0D'},
        {u'\u2016', u'\u2225'}, {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'},
        {u'\u00AC', u'\uFFE2'}, {u'\u2014', u'\u2015'},
    };
    for (const Twin& t : twins) {
        SCOPED_TRACE(QString::number(t.from, 16).toStdString());
        const QString text = QStringLiteral("x\r\n") + QChar(t.from);
        const auto encoded = encodeCp932(text);
        ASSERT_TRUE(encoded.ok);
        const auto decoded = decodeCp932(encoded.bytes);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.text, QStringLiteral("x\r\n") + QChar(t.to));
    }
}

TEST(Cp932, UnmappableCharacterFailsWithItsLine)
{
    struct Case {
        QString text;
        int line;
        char32_t bad;
    };
    const std::vector<Case> cases = {
        {QString::fromUtf8("ok\r\ncafé\r\n"), 2, U'\u00E9'},
        {QString::fromUtf8("a\r\nb\r\n買った😀"), 3, U'\U0001F600'}, // a whole surrogate pair
        {QString::fromUtf8("1\u00A0000"), 1, U'\u00A0'},            // no-break space from the web
        {QString::fromUtf8("é\r\n😀"), 1, U'\u00E9'},                // the first one counts
        {QStringLiteral("a\nb") + QChar(0xD83D), 2, 0xD83D},        // half a pair
        // iconv would write a look-alike '~' that reads back as another character.
        {QString::fromUtf8("x\r\ny\u203Ez"), 2, U'\u203E'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto encoded = encodeCp932(c.text);
        EXPECT_FALSE(encoded.ok);
        EXPECT_EQ(encoded.errorLine, c.line);
        EXPECT_EQ(encoded.badChar, c.bad);
    }
}

// The quick test for "can this be saved": a yes must never be wrong.
TEST(Cp932, CodePageCharactersAreKnownWithoutConverting)
{
    for (const char16_t c : {u'a', u'\\', u'~', u'あ', u'ｱ', u'￥', u'①', u'\u00A5', u'\u301C'}) {
        EXPECT_TRUE(text::isCp932Character(c)) << int(c);
        EXPECT_TRUE(text::encodeCp932(QString(QChar(c))).ok) << int(c);
    }
    for (const char16_t c : {u'é', u'\u20AC', char16_t(0xD83D), u'\uFFFF'})
        EXPECT_FALSE(text::isCp932Character(c)) << int(c);
}

TEST(Cp932, InvalidBytesFailTheWholeDecodeWithTheirLine)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int line;
    };
    const QByteArray firstLine = encodeCp932(u"あいう\r\n").bytes;
    const std::vector<Case> cases = {
        {"byte never valid", QByteArray("\x80"), 1},
        {"byte never valid after a line", firstLine + QByteArray("ab\xFF"), 2},
        {"bad trail byte", QByteArray("ab\r\ncd\r\n\x81\x20"), 3},
        {"unassigned pair", QByteArray("\x85\x40"), 1},
        {"lead byte cut off at the end", QByteArray("ab\r\n\x82"), 2},
        {"lead byte before a line end", QByteArray("\x82\n"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = decodeCp932(c.bytes);
        EXPECT_FALSE(decoded.ok);
        EXPECT_EQ(decoded.errorLine, c.line);
        EXPECT_TRUE(decoded.text.isEmpty());
    }
}

} // namespace
