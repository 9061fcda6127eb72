// How well receipt images are read: generated receipts (bench/ReceiptImageGenerator)
// of two seeds, seed 1 the one reading is tuned on and seed 2 held out, each
// in four variants, read as `tallyra-cli scan` reads them and compared with
// their truth. RECEIPTS_PER_VARIANT (100 unless set) receipts per variant.
//
// Counters, as shares of 1:
//   drafts     drafts that count: store, date, time, printed total and every
//              item's amount, quantity and discount right
//   prices     item amounts right (each true item found among the draft's items)
//   names      item names exactly as printed, without a vocabulary
//   namesVocab the same with the vocabulary of earlier receipts (about 80 %
//              of the items named there), an item the vocabulary knows
//              right when it has the user's spelling
//   kanaVocab  namesVocab on the receipts printing half-width katakana names
// and cpuPerImage (CPU seconds per image, the engine on one thread),
// peakMB (the process's peak resident memory so far).
// PlainRecognition is the comparison: the engine on the image as it is,
// without its preparation, and the same layout reader.

#include "bench/ReceiptImageGenerator.h"
#include "tallyra/imagereading/EngineRecognizer.h"
#include "tallyra/imagereading/ReceiptImage.h"
#include "tallyra/imagereading/ReceiptLayout.h"
#include "tallyra/parser/ParseText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace {

using namespace tallyra::imagereading;
using bench::Variant;

struct ReceiptSet {
    QTemporaryDir dir;
    std::vector<bench::ReceiptTruth> truths;
    Vocabulary vocabulary;

    QString imagePath(int i, Variant v) const
    {
        return dir.filePath(QStringLiteral("%1-%2.png").arg(i).arg(bench::variantName(v)));
    }
};

int receiptsPerVariant()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("RECEIPTS_PER_VARIANT", &ok);
    return ok && n > 0 ? n : 100;
}

const ReceiptSet& receiptSet(std::uint32_t seed)
{
    static std::map<std::uint32_t, std::unique_ptr<ReceiptSet>> sets;
    std::unique_ptr<ReceiptSet>& set = sets[seed];
    if (set)
        return *set;
    set = std::make_unique<ReceiptSet>();
    for (int i = 0; i < receiptsPerVariant(); ++i) {
        const bench::GeneratedReceipt r = bench::generateReceipt(seed, i);
        for (Variant v : bench::AllVariants)
            bench::receiptVariant(r.image, v, seed ^ std::uint32_t(i))
                .save(set->imagePath(i, v), "PNG");
        set->truths.push_back(r.truth);
    }
    tallyra::ParseState st;
    tallyra::ParseResults results;
    tallyra::ParseReceiptText(bench::earlierReceiptsText(seed), tallyra::Settings{}, st, results);
    set->vocabulary = Vocabulary::fromItemTable(results.itemTable);
    return *set;
}

EngineRecognizer& engine()
{
    static std::unique_ptr<EngineRecognizer> e = [] {
        QString error;
        auto made = EngineRecognizer::create(error);
        if (!made) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        return made;
    }();
    return *e;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double peakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024;
}

// How many of `truth` are found among `read`, each read one used once.
template <typename T> int found(std::vector<T> truth, std::vector<T> read)
{
    int n = 0;
    for (const T& t : truth) {
        const auto it = std::find(read.begin(), read.end(), t);
        if (it != read.end()) {
            ++n;
            read.erase(it);
        }
    }
    return n;
}

struct Score {
    int receipts = 0, counting = 0;
    int items = 0, prices = 0, names = 0, namesVocab = 0;
    int kanaItems = 0, kanaVocab = 0;
};

using Price = std::tuple<qint64, int, qint64>;

std::vector<Price> pricesOf(const std::vector<DraftItem>& items)
{
    std::vector<Price> out;
    for (const DraftItem& i : items)
        out.emplace_back(i.amount, i.quantity, i.discount);
    return out;
}

std::vector<QString> namesOf(const std::vector<DraftItem>& items)
{
    std::vector<QString> out;
    for (const DraftItem& i : items)
        out.push_back(i.name);
    return out;
}

void addScore(Score& s, const bench::ReceiptTruth& truth, const ReceiptDraft& draft,
              const ReceiptDraft& withVocabulary, const Vocabulary& vocabulary)
{
    std::vector<Price> truePrices;
    std::vector<QString> trueNames;
    for (const bench::TruthItem& i : truth.items) {
        truePrices.emplace_back(i.amount, i.quantity, i.discount);
        trueNames.push_back(i.name);
    }
    const std::vector<Price> readPrices = pricesOf(draft.items);
    ++s.receipts;
    s.counting += draft.store == truth.store && draft.date == truth.date &&
                  draft.time == truth.time && draft.printedTotal == truth.printedTotal &&
                  readPrices == truePrices;
    s.items += int(truth.items.size());
    s.prices += found(truePrices, readPrices);
    s.names += found(trueNames, namesOf(draft.items));
    std::vector<QString> userNames;
    for (const QString& name : trueNames) {
        const auto known = vocabulary.knownItem(name);
        userNames.push_back(known && foldedName(known->name) == foldedName(name) ? known->name
                                                                                 : name);
    }
    const int vocab = found(userNames, namesOf(withVocabulary.items));
    s.namesVocab += vocab;
    if (truth.halfWidthNames) {
        s.kanaItems += int(truth.items.size());
        s.kanaVocab += vocab;
    }
}

void report(benchmark::State& state, const Score& s, double cpu, Variant v)
{
    const auto share = [](int n, int of) { return of ? double(n) / of : 0.0; };
    state.counters["drafts"] = share(s.counting, s.receipts);
    state.counters["prices"] = share(s.prices, s.items);
    state.counters["names"] = share(s.names, s.items);
    state.counters["namesVocab"] = share(s.namesVocab, s.items);
    state.counters["kanaVocab"] = share(s.kanaVocab, s.kanaItems);
    state.counters["cpuPerImage"] = cpu / std::max(1, s.receipts);
    state.counters["peakMB"] = peakMegabytes();
    state.SetLabel(bench::variantName(v).toStdString());
}

// READING_SHOW_MISSES=1 lists the lines read from each image whose draft
// does not count, for finding what the reader misses.
bool showMisses()
{
    return qEnvironmentVariableIntValue("READING_SHOW_MISSES") == 1;
}

void showLines(const QString& image, const RecognisedPage& page)
{
    std::fprintf(stderr, "== %s\n", qPrintable(image));
    for (const RecognisedLine& l : page.lines)
        std::fprintf(stderr, "  %.2f %s\n", l.confidence, qPrintable(l.text));
}

// Reads every image of the benchmark's seed and variant with `recognise`
// (a page, or none when the image could not be read) and scores the drafts
// laid out from it, with and without the vocabulary.
template <typename Recognise> void scoreReading(benchmark::State& state, Recognise recognise)
{
    const auto seed = std::uint32_t(state.range(0));
    const auto v = Variant(state.range(1));
    const ReceiptSet& set = receiptSet(seed);
    EngineRecognizer& e = engine();
    Score score;
    double cpu = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < set.truths.size(); ++i) {
            const QString path = set.imagePath(int(i), v);
            const double start = cpuSeconds();
            const std::optional<RecognisedPage> page = recognise(e, path);
            cpu += cpuSeconds() - start;
            if (!page)
                continue;
            const int before = score.counting;
            addScore(score, set.truths[i], readReceiptLayout(*page),
                     readReceiptLayout(*page, &set.vocabulary), set.vocabulary);
            if (score.counting == before && showMisses())
                showLines(path, *page);
        }
    }
    report(state, score, cpu, v);
}

// As `tallyra-cli scan` reads: the image prepared, recognised, laid out.
void BM_Reading(benchmark::State& state)
{
    scoreReading(state,
                 [](EngineRecognizer& e, const QString& path) -> std::optional<RecognisedPage> {
                     ImageDraft read = readReceiptImage(path, e);
                     if (!read.draft)
                         return std::nullopt;
                     return std::move(read.page);
                 });
}

// The engine alone on the image as stored, for comparison.
void BM_PlainRecognition(benchmark::State& state)
{
    scoreReading(state,
                 [](EngineRecognizer& e, const QString& path) -> std::optional<RecognisedPage> {
                     return e.recognise(QImage(path));
                 });
}

BENCHMARK(BM_Reading)
    ->ArgsProduct({{1, 2}, {0, 1, 2, 3}})
    ->ArgNames({"seed", "variant"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PlainRecognition)
    ->ArgsProduct({{1, 2}, {0, 1, 2, 3}})
    ->ArgNames({"seed", "variant"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // One engine thread, as the figures are per image on one thread; the
    // thread library reads its limit when it is loaded, so the program starts again.
    if (qEnvironmentVariableIsEmpty("OMP_THREAD_LIMIT")) {
        setenv("OMP_THREAD_LIMIT", "1", 1);
        execv("/proc/self/exe", argv);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
