/*
 * Scans a line once and records the 0-based index of the first of each character the date, time
 * and item readers look for, plus whether a discount or income word may be present.
 */
#include "tallyra/parser/LineMarks.h"

namespace tallyra {

namespace {

inline void first(qsizetype& mark, qsizetype i)
{
    // Keeps the earliest index; later occurrences of the same character leave the mark alone.
    if (mark < 0)
        mark = i;
}

} // namespace

LineMarks LineMarks::of(QStringView line)
{
    LineMarks m;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = line[i].unicode();
        // Most characters of a receipt are kana, kanji, letters and digits
        // that no reader cares about.
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'[') || (c >= u'a' && c <= u'z'))
            continue;
        switch (c) {
        case u'.':
        case u'．': first(m.point, i); break;
        case u'/':
            first(m.halfSlash, i);
            first(m.slash, i);
            break;
        case u'／':
            first(m.fullSlash, i);
            first(m.slash, i);
            break;
        case u'年': first(m.nen, i); break;
        case u'・': first(m.nakaguro, i); break;
        case u':': first(m.colon, i); break;
        case u'：': first(m.wideColon, i); break;
        case u'時': first(m.ji, i); break;
        case u'\\':
        case u'￥':
            // The discount test runs for every yen sign, not only the first: "x \10 -\5" sets it
            // through the second.
            first(c == u'\\' ? m.halfYen : m.fullYen, i);
            if (i > 0 && (line[i - 1] == u'-' || line[i - 1] == u'－'))
                m.discount = true;
            break;
        case u'*': first(m.star, i); break;
        case u'＊': first(m.wideStar, i); break;
        case u'×': first(m.times, i); break;
        case u'入':
        case u'給':
        case u'ボ':
        case u'こ': m.incomeStart = true; break;
        default: break;
        }
    }
    return m;
}

} // namespace tallyra
