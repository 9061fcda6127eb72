#pragma once

#include <QString>
#include <QStringList>

namespace tallyra {

// What receipt.ini holds, in memory. Default values are those of a missing
// settings file: the designed layout and no parser options. Window values are
// twips, colours are numbers as receipt.ini stores them (&Hbbggrr, system
// colours negative).
struct Settings {
    // [window]
    double mainleft = 1995;
    double maintop = 1485;
    double mainwidth = 5790;
    double mainheight = 4290;
    int mainwindowstate = 0; // 0 normal, 1 minimised, 2 maximised
    // The data manager's placement as last closed; applied only when both
    // width and height are non-zero.
    double subleft = 0;
    double subtop = 0;
    double subwidth = 0;
    double subheight = 0;
    bool maintopmost = false;
    qint32 mainframecolor = qint32(0x8000000F); // button face
    QString textfontname = QStringLiteral("ＭＳ ゴシック");
    double textfontvalue = 9.75;
    double bunruikeywordsWidth = 0; // 0: the designed width
    double mouseinputterleft = 0;
    double mouseinputtertop = 0;
    bool mouseinputtervisible = false;
    int textreturntimes = 0;

    // [setting]
    QString usefile; // last file opened or saved

    // Comment marks: text from commentA through the next commentB is dropped
    // before parsing. Either one empty turns comment stripping off.
    QString commentA;
    QString commentB;

    // Tax label texts: an item line containing one of them is marked as
    // already taxed. An empty label counts as contained in every line.
    QString taxcancel1;
    QString taxcancel2;

    // Tax percent added to unmarked rows by the tax pass.
    double tax = 0;

    bool bunruislash = false;

    // Error-avoid mode: a parse step that fails is skipped instead of ending the parse.
    bool errorthrow = false;

    // [bunruikeyword]: the category keywords in list order. Without a
    // settings file the list holds one placeholder entry.
    QStringList keywords = {QStringLiteral("(Bunruiname)")};
};

} // namespace tallyra
