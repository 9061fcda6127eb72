/*
 * Sums the row amounts and counts the receipts of each store id in the table's pool. It then looks
 * up each StoreList name's id by its text and orders the candidates that have a positive sum.
 */
#include "tallyra/datamanager/reports/StoreRanking.h"

#include "tallyra/datamanager/reports/ReportRules.h"

#include <QHash>

#include <algorithm>

namespace tallyra {

std::vector<RankedStore> RankStores(const ItemTable& table, const Totals& totals)
{
    // Both vectors are indexed by the store id a row holds, so every row's store id must be below
    // the pool's size.
    const auto poolSize = static_cast<std::size_t>(table.stores.size());
    std::vector<double> sumOf(poolSize, 0.0);
    for (int r = 0; r < table.rowCount(); ++r)
        sumOf[static_cast<std::size_t>(table.at(r).store)] += table.amount(r);
    std::vector<int> receiptsOf(poolSize, 0);
    for (const int r : receiptStarts(table))
        ++receiptsOf[static_cast<std::size_t>(table.at(r).store)];

    QHash<QString, int> idOf;
    for (int id = 0; id < table.stores.size(); ++id)
        idOf.insert(table.stores.text(id), id);

    // Candidate 0 is the list's empty slot, which collects the unnamed rows.
    const qsizetype storeCount = std::max<qsizetype>(totals.StoreList.size() - 1, 0);
    struct Candidate {
        QString name;
        int id = -1; // -1: no row has this name
    };
    std::vector<Candidate> candidates;
    // This is -1 when the pool holds no empty store text; that candidate then sums to 0 and is
    // left out.
    candidates.push_back({QString(), static_cast<int>(idOf.value(QString(), -1))});
    for (qsizetype i = 1; i <= storeCount; ++i)
        candidates.push_back({totals.StoreList[i], idOf.value(totals.StoreList[i], -1)});

    auto sumOfCandidate = [&](const Candidate& c) {
        return c.id < 0 ? 0.0 : sumOf[static_cast<std::size_t>(c.id)];
    };
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (sumOfCandidate(candidates[i]) > 0)
            order.push_back(i);
    }
    // The stable sort keeps equal sums in candidate order, so the unnamed rows come before any
    // listed store they tie with.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sumOfCandidate(candidates[a]) > sumOfCandidate(candidates[b]);
    });

    // With three listed stores: if all three and the unnamed rows are positive, there are four
    // lines. If only two are positive, there are three lines, and the third is left default and
    // unplaced.
    std::vector<RankedStore> ranks(std::max<std::size_t>(std::size_t(storeCount), order.size()));
    for (std::size_t r = 0; r < order.size(); ++r) {
        const Candidate& c = candidates[order[r]];
        // c.id is a real id here, because only candidates with a positive sum, and so with an id,
        // are in order.
        ranks[r] = {c.name, sumOfCandidate(c), receiptsOf[static_cast<std::size_t>(c.id)], true};
    }
    return ranks;
}

} // namespace tallyra
