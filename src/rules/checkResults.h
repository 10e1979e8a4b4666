#pragma once

#include "inspector/textCheck.h"

#include <QList>
#include <QString>

// What the results window of the character check shows, as plain data and
// text: a row per category found, with its count.
namespace checkResults {

using characterCategories::Category;
using characterCategories::Target;

struct Row {
    Category category;
    qsizetype count = 0;
    bool operator==(const Row&) const = default;
};

// The categories with a count, in the order of AllCategories.
QList<Row> rows(const textCheck::Counts& counts);

// "送り先: メール（ISO-2022-JP） ／ 引っかかる文字: 7"
QString heading(Target target, qsizetype flagged);

// The results to paste elsewhere: the heading, then a header line and a
// line per row, tab-separated: name, identifier, count.
QString copyText(Target target, qsizetype flagged, const QList<Row>& rows);

} // namespace checkResults
