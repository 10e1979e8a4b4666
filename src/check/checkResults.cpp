/*
 * Turns per-category counts into table rows and builds the heading line and the tab-separated copy
 * text of the results window.
 */
#include "check/checkResults.h"

namespace checkResults {

QList<Row> Rows(const textCheck::Counts& counts)
{
    QList<Row> rows;
    // Only categories with a nonzero count get a row, in AllCategories order; counts of all zeros
    // give an empty list.
    for (const Category category : characterCategories::AllCategories) {
        if (const qsizetype count = textCheck::CountOf(counts, category))
            rows.append({category, count});
    }
    return rows;
}

QString Heading(Target target, qsizetype flagged)
{
    return QStringLiteral("送り先: ") + characterCategories::TargetName(target) +
           QStringLiteral(" ／ 引っかかる文字: ") + QString::number(flagged);
}

QString CopyText(Target target, qsizetype flagged, const QList<Row>& rows)
{
    // Unlike the table, the copy text puts the identifier before the count; every line, the last
    // included, ends with a line feed.
    QString text = Heading(target, flagged) + QStringLiteral("\nカテゴリ\t識別子\t件数\n");
    for (const Row& row : rows)
        text += characterCategories::Name(row.category) + QLatin1Char('\t') +
                characterCategories::Identifier(row.category) + QLatin1Char('\t') +
                QString::number(row.count) + QLatin1Char('\n');
    return text;
}

} // namespace checkResults
