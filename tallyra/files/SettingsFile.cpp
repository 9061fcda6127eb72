#include "tallyra/files/SettingsFile.h"

#include "common/text/TextRules.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

namespace tallyra {
namespace {

// More keywords than this cannot be a real list; a count beyond it is taken
// as a damaged line rather than a reason to allocate without bound.
constexpr int MaxKeywords = 10000;

// Setters: each takes the value text of its key and returns false when the
// value cannot be taken, which ends the reading.
using Apply = bool (*)(Settings&, const QString& value);

template <double Settings::*field> bool setNumber(Settings& s, const QString& value)
{
    s.*field = text::readNumber(value);
    return true;
}

// A whole number, rounded half to even as an integer setting always was;
// a value that does not fit its type is not taken.
template <int Settings::*field> bool setInteger(Settings& s, const QString& value)
{
    const double r = std::nearbyint(text::readNumber(value));
    if (!(r >= double(std::numeric_limits<int>::min()) &&
          r <= double(std::numeric_limits<int>::max())))
        return false;
    s.*field = int(r);
    return true;
}

template <bool Settings::*field> bool setFlag(Settings& s, const QString& value)
{
    s.*field = value == u"true";
    return true;
}

template <QString Settings::*field> bool setText(Settings& s, const QString& value)
{
    s.*field = value;
    return true;
}

bool ignore(Settings&, const QString&)
{
    return true;
}

// "count=" makes a list of that many empty keywords, filled by the keyword lines.
bool setKeywordCount(Settings& s, const QString& value)
{
    const double n = std::nearbyint(text::readNumber(value));
    if (!(n >= 0 && n <= MaxKeywords))
        return false;
    s.keywords = QStringList();
    for (int i = 0; i < int(n); ++i)
        s.keywords.append(QString());
    return true;
}

struct Key {
    const char16_t* name; // including the "="
    bool lowerCase;       // the value is stored in lower case
    Apply apply;
};

// Every line is tested against every key, in this order.
constexpr Key keys[] = {
    {u"mainleft=", false, setNumber<&Settings::mainleft>},
    {u"maintop=", false, setNumber<&Settings::maintop>},
    {u"mainwidth=", false, setNumber<&Settings::mainwidth>},
    {u"mainheight=", false, setNumber<&Settings::mainheight>},
    {u"mainwindowstate=", false, setInteger<&Settings::mainwindowstate>},
    {u"subleft=", false, setNumber<&Settings::subleft>},
    {u"subtop=", false, setNumber<&Settings::subtop>},
    {u"subwidth=", false, setNumber<&Settings::subwidth>},
    {u"subheight=", false, setNumber<&Settings::subheight>},
    {u"maintopmost=", true, setFlag<&Settings::maintopmost>},
    {u"mainframecolor=", false, setInteger<&Settings::mainframecolor>},
    {u"textfontname=", false, setText<&Settings::textfontname>},
    {u"textfontvalue=", false, setNumber<&Settings::textfontvalue>},
    {u"bunruikeywordsWidth=", false, setNumber<&Settings::bunruikeywordsWidth>},
    {u"mouseinputterleft=", false, setNumber<&Settings::mouseinputterleft>},
    {u"mouseinputtertop=", false, setNumber<&Settings::mouseinputtertop>},
    {u"mouseinputtervisible=", true, setFlag<&Settings::mouseinputtervisible>},
    {u"mouseinputtermover=", true, ignore},
    {u"textreturntimes=", false, setInteger<&Settings::textreturntimes>},
    // A path: file names are case-sensitive here, so it keeps its case.
    {u"usefile=", false, setText<&Settings::usefile>},
    {u"commentA=", true, setText<&Settings::commentA>},
    {u"commentB=", true, setText<&Settings::commentB>},
    {u"taxcancel1=", true, setText<&Settings::taxcancel1>},
    {u"taxcancel2=", true, setText<&Settings::taxcancel2>},
    {u"tax=", true, setNumber<&Settings::tax>},
    {u"bunruislash=", true, setFlag<&Settings::bunruislash>},
    {u"errorthrow=", true, setFlag<&Settings::errorthrow>},
    {u"count=", false, setKeywordCount},
};

// The index of a keyword line "i=...", written as the writer writes it (no
// leading zeros); nothing when the line does not begin that way.
std::optional<int> keywordIndex(QStringView line, qsizetype& valueStart)
{
    qsizetype digits = 0;
    while (digits < line.size() && digits < 9 && line[digits] >= u'0' && line[digits] <= u'9')
        ++digits;
    if (digits == 0 || digits >= line.size() || line[digits] != u'=')
        return std::nullopt;
    if (digits > 1 && line[0] == u'0')
        return std::nullopt;
    valueStart = digits + 1;
    return line.left(digits).toInt();
}

// A settings file without a key leaves that value at zero, empty or false.
Settings blankSettings()
{
    Settings s;
    s.mainleft = s.maintop = s.mainwidth = s.mainheight = 0;
    s.mainframecolor = 0;
    s.textfontname.clear();
    s.textfontvalue = 0;
    s.keywords.clear();
    return s;
}

} // namespace

Settings readSettingsText(QStringView text)
{
    Settings s = blankSettings();
    bool countRead = false;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        for (const Key& k : keys) {
            const QStringView key(k.name);
            if (!line.contains(key, Qt::CaseInsensitive))
                continue;
            // The value is what follows the key's length of characters, as
            // the key is expected at the start of its line.
            QString value = line.mid(key.size()).toString();
            if (k.lowerCase)
                value = value.toLower();
            if (!k.apply(s, value))
                return s;
            countRead = countRead || k.apply == setKeywordCount;
        }
        qsizetype valueStart = 0;
        const std::optional<int> index = keywordIndex(line, valueStart);
        if (!index)
            continue;
        if (!countRead)
            return s; // a keyword line before the count: the rest is not trusted
        if (*index < s.keywords.size())
            s.keywords[*index] = line.mid(valueStart).toString().toLower();
    }
    return s;
}

SettingsReadResult ReadSettings(const QString& path)
{
    SettingsReadResult result;
    const text::TextReadResult file = text::readTextFile(path);
    if (!file.ok())
        return result;
    result.found = true;
    result.settings = readSettingsText(file.text);
    return result;
}

QString settingsText(const Settings& s)
{
    const auto num = [](double v) { return text::plainNumber(v); };
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    // A width or height of exactly 540 is written empty, and reads back as 0.
    const auto size = [&](double v) { return v == 540 ? QString() : num(v); };
    const bool minimised = s.mainwindowstate == 1;

    QStringList lines;
    lines << QString() << QStringLiteral("  for  Tallyra  ") << QString()
          << QStringLiteral("[window]");
    lines << QStringLiteral("mainleft=") + (minimised ? QStringLiteral("500") : num(s.mainleft));
    lines << QStringLiteral("maintop=") + (minimised ? QStringLiteral("500") : num(s.maintop));
    lines << QStringLiteral("mainwidth=") +
                 (minimised ? QStringLiteral("5000") : size(s.mainwidth));
    lines << QStringLiteral("mainheight=") +
                 (minimised ? QStringLiteral("5000") : size(s.mainheight));
    lines << QStringLiteral("mainwindowstate=") + QString::number(s.mainwindowstate);
    lines << QStringLiteral("subleft=") + num(s.subleft);
    lines << QStringLiteral("subtop=") + num(s.subtop);
    lines << QStringLiteral("subwidth=") + size(s.subwidth);
    lines << QStringLiteral("subheight=") + size(s.subheight);
    lines << QStringLiteral("maintopmost=") + flag(s.maintopmost);
    lines << QStringLiteral("mainframecolor=") + QString::number(s.mainframecolor);
    lines << QStringLiteral("textfontname=") + s.textfontname;
    lines << QStringLiteral("textfontvalue=") + num(s.textfontvalue);
    lines << QStringLiteral("bunruikeywordsWidth=") + num(s.bunruikeywordsWidth);
    lines << QStringLiteral("mouseinputterleft=") + num(s.mouseinputterleft);
    lines << QStringLiteral("mouseinputtertop=") + num(s.mouseinputtertop);
    lines << QStringLiteral("mouseinputtervisible=") + flag(s.mouseinputtervisible);
    lines << QStringLiteral("mouseinputtermover=");
    lines << QStringLiteral("textreturntimes=") + QString::number(s.textreturntimes);
    lines << QString() << QStringLiteral("[setting]");
    lines << QStringLiteral("usefile=") + s.usefile;
    lines << QStringLiteral("commentA=") + s.commentA;
    lines << QStringLiteral("commentB=") + s.commentB;
    lines << QStringLiteral("taxcancel1=") + s.taxcancel1;
    lines << QStringLiteral("taxcancel2=") + s.taxcancel2;
    // The tax is printed as a number: a space where a minus sign would stand.
    lines << QStringLiteral("tax=") + text::printNumber(s.tax, false);
    lines << QStringLiteral("bunruislash=") + flag(s.bunruislash);
    lines << QStringLiteral("errorthrow=") + flag(s.errorthrow);
    lines << QString() << QStringLiteral("[bunruikeyword]");
    lines << QStringLiteral("count=") + QString::number(s.keywords.size());
    for (qsizetype i = 0; i < s.keywords.size(); ++i)
        lines << QString::number(i) + u'=' + s.keywords[i];

    QString out = lines.join(QStringLiteral("\r\n"));
    out += QStringLiteral("\r\n\r\n");
    return out;
}

text::TextWriteResult WriteSettings(const QString& path, const Settings& settings)
{
    return text::writeTextFile(path, settingsText(settings));
}

} // namespace tallyra
