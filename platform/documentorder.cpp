// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentorder.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Sorts positions by merging the ascending runs they already form: the walk gives each
// folder's files in name order, so the documents come as a few long runs, and a folder of
// files named in order as one run. Merges are stable, and a pass merges each pair of runs.
template <typename Less> void mergeRuns(std::vector<qsizetype> &order, const Less &less)
{
    std::vector<size_t> bounds{0};
    for (size_t i = 1; i < order.size(); ++i) {
        if (less(order[i], order[i - 1]))
            bounds.push_back(i);
    }
    bounds.push_back(order.size());
    std::vector<qsizetype> merged;
    while (bounds.size() > 2) {
        merged.resize(order.size());
        std::vector<size_t> next{0};
        for (size_t run = 0; run + 1 < bounds.size(); run += 2) {
            const auto begin = order.begin() + qsizetype(bounds[run]);
            const auto middle = order.begin() + qsizetype(bounds[run + 1]);
            const size_t end = run + 2 < bounds.size() ? bounds[run + 2] : bounds[run + 1];
            std::merge(begin, middle, middle, order.begin() + qsizetype(end),
                       merged.begin() + qsizetype(bounds[run]), less);
            next.push_back(end);
        }
        order.swap(merged);
        bounds = std::move(next);
    }
}

} // namespace

QList<DocLnk> sortedByName(QList<DocLnk> documents)
{
    // Compared as QString::localeAwareCompare compares, with one collator. No sort keys: ICU
    // takes longer to make a name's key than for the dozen comparisons a name takes in a
    // shuffled list, and the walk's runs leave far fewer.
    const QCollator collator;
    std::vector<QString> names;
    names.reserve(size_t(documents.size()));
    for (const DocLnk &doc : std::as_const(documents))
        names.push_back(doc.name());
    std::vector<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    mergeRuns(order, [&](qsizetype a, qsizetype b) {
        // The position breaks ties, so the order is stable.
        const int c = collator.compare(names[a], names[b]);
        return c != 0 ? c < 0 : a < b;
    });
    // Each document moved once to its place, following the permutation's cycles.
    DocLnk *docs = documents.data();
    for (qsizetype start = 0; start < qsizetype(order.size()); ++start) {
        if (order[start] == start)
            continue;
        DocLnk held = std::move(docs[start]);
        qsizetype to = start;
        for (qsizetype from = order[to]; from != start; from = order[to]) {
            docs[to] = std::move(docs[from]);
            order[to] = to;
            to = from;
        }
        docs[to] = std::move(held);
        order[to] = to;
    }
    return documents;
}
