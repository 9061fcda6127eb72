/*
 * Runs Tesseract on receipt images and returns the text as lines, each holding its words with box
 * and confidence. create() finds the Japanese model in modelFolder() and initialises the engine in
 * LSTM mode with single-block segmentation. Only then does it hand the engine to the private
 * constructor, so an EngineRecognizer exists only with an initialised engine. recognise() may be
 * called repeatedly: each call sets the image, recognises, walks the words and clears the engine.
 */
#include "tallyra/imagereading/EngineRecognizer.h"

#include <QDir>
#include <QFileInfo>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace tallyra::imagereading {
namespace {

// Lines printed on a receipt are one block; the model reads Japanese and the
// Latin letters and digits between them.
constexpr auto PageMode = tesseract::PSM_SINGLE_BLOCK;

QString utf8Text(const tesseract::ResultIterator& it, tesseract::PageIteratorLevel level)
{
    // GetUTF8Text returns a new[] buffer the caller must free; unique_ptr<char[]> frees it, and a
    // null result gives an empty string.
    const std::unique_ptr<char[]> text(it.GetUTF8Text(level));
    return text ? QString::fromUtf8(text.get()).trimmed() : QString();
}

QRect boxOf(const tesseract::ResultIterator& it, tesseract::PageIteratorLevel level)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!it.BoundingBox(level, &left, &top, &right, &bottom))
        return {};
    // Tesseract's right and bottom lie one past the box, while this QRect constructor takes
    // inclusive corners: left 10, right 20 gives width 10.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

struct EngineRecognizer::Engine {
    tesseract::TessBaseAPI api;
};

QString modelFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TESSDATA_PREFIX");
    return fromEnvironment.isEmpty() ? QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")
                                     : fromEnvironment;
}

std::unique_ptr<EngineRecognizer> EngineRecognizer::create(QString& error)
{
    const QDir folder(modelFolder());
    QString model;
    // "Japanese" is tried first, so it is used when both models are installed.
    for (const char* name : {"Japanese", "jpn"}) {
        if (QFileInfo::exists(
                folder.filePath(QLatin1String(name) + QStringLiteral(".traineddata")))) {
            model = QLatin1String(name);
            break;
        }
    }
    if (model.isEmpty()) {
        error = QStringLiteral("文字認識の日本語モデル（Japanese.traineddata）が %1 にありません。"
                               "パッケージ tesseract-ocr-script-jpan を入れてください。")
                    .arg(QDir::toNativeSeparators(folder.path()));
        return nullptr;
    }
    auto engine = std::make_unique<Engine>();
    const QByteArray path = QFile::encodeName(folder.path());
    if (engine->api.Init(path.constData(), model.toLatin1().constData(),
                         tesseract::OEM_LSTM_ONLY) != 0) {
        error = QStringLiteral("文字認識のモデル %1 を読み込めません（%2）。"
                               "パッケージ tesseract-ocr-script-jpan を入れ直してください。")
                    .arg(model, QDir::toNativeSeparators(folder.path()));
        return nullptr;
    }
    engine->api.SetPageSegMode(PageMode);
    // Spaces between Japanese characters are the layout reader's to judge.
    engine->api.SetVariable("preserve_interword_spaces", "1");
    return std::unique_ptr<EngineRecognizer>(new EngineRecognizer(std::move(engine)));
}

EngineRecognizer::EngineRecognizer(std::unique_ptr<Engine> engine) : m_engine(std::move(engine)) {}

EngineRecognizer::~EngineRecognizer() = default;

RecognisedPage EngineRecognizer::recognise(const QImage& image)
{
    RecognisedPage page;
    page.size = image.size();
    // A null image, or one under 3 pixels wide or high, gives a page with its size and no lines.
    if (image.isNull() || image.width() < 3 || image.height() < 3)
        return page;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    tesseract::TessBaseAPI& api = m_engine->api;
    // Grayscale8 has one byte per pixel, matching the 1 passed; bytesPerLine is passed because
    // rows may be padded.
    api.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    api.SetSourceResolution(300);
    if (api.Recognize(nullptr) != 0) {
        api.Clear();
        return page;
    }
    const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        constexpr auto Line = tesseract::RIL_TEXTLINE;
        constexpr auto Word = tesseract::RIL_WORD;
        // A continue in this do-while still reaches Next(), so empty words are skipped rather than
        // repeated. A new line opens at the first kept word or a line's start, so each word joins
        // a line; confidence goes from 0–100 to 0–1 (87 gives 0.87).
        do {
            if (it->Empty(Word))
                continue;
            if (page.lines.empty() || it->IsAtBeginningOf(Line))
                page.lines.push_back(
                    {utf8Text(*it, Line), boxOf(*it, Line), it->Confidence(Line) / 100.0, {}});
            page.lines.back().words.push_back(
                {utf8Text(*it, Word), boxOf(*it, Word), it->Confidence(Word) / 100.0});
        } while (it->Next(Word));
    }
    api.Clear();
    return page;
}

} // namespace tallyra::imagereading
