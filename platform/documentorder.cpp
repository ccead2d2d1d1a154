// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documentorder.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

QList<DocLnk> sortedByName(QList<DocLnk> documents)
{
    const QCollator collator;
    std::vector<qsizetype> order(size_t(documents.size()));
    std::iota(order.begin(), order.end(), 0);
    // The position breaks ties, so the order is stable without a merge sort's copies.
    const auto sortBy = [&order](const auto &compare) {
        std::sort(order.begin(), order.end(), [&compare](qsizetype a, qsizetype b) {
            const int c = compare(a, b);
            return c != 0 ? c < 0 : a < b;
        });
    };
    if (collator.locale().language() == QLocale::C) {
        // The C locale collates by UTF-16 code units: the names are compared as they are,
        // where a sort key would be a copy of each.
        std::vector<QString> names;
        names.reserve(order.size());
        for (const DocLnk &doc : std::as_const(documents))
            names.push_back(doc.name());
        const auto units = [&names](qsizetype i) {
            return std::u16string_view(reinterpret_cast<const char16_t *>(names[i].constData()),
                                       size_t(names[i].size()));
        };
        sortBy([&](qsizetype a, qsizetype b) { return units(a).compare(units(b)); });
    } else {
        // A sort key is made once per name: comparing two keys compares bytes, where
        // comparing two names would collate both again.
        std::vector<QCollatorSortKey> keys;
        keys.reserve(order.size());
        for (const DocLnk &doc : std::as_const(documents))
            keys.push_back(collator.sortKey(doc.name()));
        sortBy([&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]); });
    }
    QList<DocLnk> sorted;
    sorted.reserve(documents.size());
    for (const qsizetype i : order)
        sorted.append(std::move(documents[i]));
    return sorted;
}
