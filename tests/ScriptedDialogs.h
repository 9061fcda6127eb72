/*
 * Answers the EditorDialogs calls below from public fields a test sets beforehand, and records
 * what the window passed in, so nothing waits for a user. A test fills answers, the file names,
 * printOutcome, colour, font and the callbacks, acts on the window, then reads messages,
 * dialogStarts, printed, pictures and the other recorded fields. Only the answers queue is used up
 * by the calls; every other preset is returned again on each call.
 */
#pragma once
// Dialogs for window tests: questions answered from a script, messages kept.

#include "common/drawing/PictureSheets.h"
#include "tallyra/editor/EditorDialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tallyra::test {

// Answers the window's questions from a list and remembers what it was told.
class ScriptedDialogs : public EditorDialogs {
public:
    // Handed out one per message() call from the front; once it is empty, every further message
    // gets QMessageBox::Ok.
    std::deque<QMessageBox::StandardButton> answers;
    QStringList messages;
    QString fileToOpen;
    QString fileToSave;

    // Records only the text; the parent, icon, title and buttons are ignored.
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&,
                                        const QString& text, QMessageBox::StandardButtons) override
    {
        messages << text;
        if (answers.empty())
            return QMessageBox::Ok;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const QString& start) override
    {
        dialogStarts << start;
        return fileToOpen;
    }
    QStringList imagesToOpen;
    QStringList openImageFileNames(QWidget*, const QString& start) override
    {
        dialogStarts << start;
        return imagesToOpen;
    }
    QString saveFileName(QWidget*, const QString& start) override
    {
        dialogStarts << start;
        return fileToSave;
    }
    QStringList dialogStarts; // where each file dialog started
    // All pages of every call go into one list, so the split between separate print jobs is not
    // kept; the result is printOutcome, Printed unless a test changes it.
    PrintOutcome printPages(const QStringList& pages, const QFont&, const QString& title) override
    {
        printed << pages;
        printTitles << title;
        return printOutcome;
    }
    PrintOutcome printPicture(const drawing::PictureOnPaper& picture, const QString& title) override
    {
        pictures.push_back(picture);
        printTitles << title;
        return printOutcome;
    }
    std::vector<drawing::PictureOnPaper> pictures;
    QStringList printed;
    QStringList printTitles;
    PrintOutcome printOutcome = PrintOutcome::Printed;
    QString savePdfFileName(QWidget*, const QString& start) override
    {
        dialogStarts << start;
        return pdfToSave;
    }
    QString pdfToSave;

    // extract is called once on each call and its result kept in extracted; the return is
    // keywordsAfterEditing, empty unless set.
    std::optional<QStringList>
    editKeywords(QWidget*, QPoint, const QStringList& keywords, const QFont&,
                 const std::function<std::optional<QStringList>()>& extract) override
    {
        keywordsShown = keywords;
        extracted = extract();
        return keywordsAfterEditing;
    }
    // Without findAnswer the result is nullopt; otherwise a copy whose history has the request's
    // text put in front, e.g. text "abc" with history {"x"} gives {"abc", "x"}, with duplicates
    // not removed.
    std::optional<FindRequest> findText(QWidget*, QPoint, const QString& initial,
                                        const QStringList& history, const QFont&) override
    {
        findInitial = initial;
        if (!findAnswer)
            return std::nullopt;
        FindRequest r = *findAnswer;
        r.history = QStringList{r.text} + history;
        return r;
    }
    QColor chooseColour(QWidget*, const QColor&) override { return colourToChoose; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return fontToChoose; }
    QColor colourToChoose;
    std::optional<QFont> fontToChoose;

    // Without settingsEdit the settings stay untouched and false is returned; otherwise the
    // callback changes them in place.
    bool editSettings(QWidget*, QPoint, Settings& settings) override
    {
        if (!settingsEdit)
            return false;
        settingsEdit(settings);
        return true;
    }
    std::function<void(Settings&)> settingsEdit;

    void showVersion(QWidget*, QPoint, const QColor&, const QString& dataFolder) override
    {
        // Counts the calls, so a test can check the window was shown once.
        ++versionShown;
        versionDataFolder = dataFolder;
    }
    int versionShown = 0;
    QString versionDataFolder;

    QString findInitial;
    std::optional<FindRequest> findAnswer;

    QStringList keywordsShown;
    std::optional<QStringList> extracted;
    std::optional<QStringList> keywordsAfterEditing;
};

} // namespace tallyra::test
