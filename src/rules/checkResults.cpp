/*
 * Builds the rows, heading and clipboard text of the check results window from the check's counts.
 */
#include "rules/checkResults.h"

namespace checkResults {

QList<Row> rows(const textCheck::Counts& counts)
{
    QList<Row> rows;
    for (const Category category : characterCategories::AllCategories) {
        // Categories with a zero count get no row.
        if (const qsizetype count = textCheck::countOf(counts, category))
            rows.append({category, count});
    }
    return rows;
}

QString heading(Target target, qsizetype flagged)
{
    return QStringLiteral("送り先: ") + characterCategories::targetName(target) +
           QStringLiteral(" ／ 引っかかる文字: ") + QString::number(flagged);
}

QString copyText(Target target, qsizetype flagged, const QList<Row>& rows)
{
    // Each row line holds name, identifier and count separated by tabs and ends in a line feed,
    // matching the header line.
    QString text = heading(target, flagged) + QStringLiteral("\nカテゴリ\t識別子\t件数\n");
    for (const Row& row : rows)
        text += characterCategories::name(row.category) + QLatin1Char('\t') +
                characterCategories::identifier(row.category) + QLatin1Char('\t') +
                QString::number(row.count) + QLatin1Char('\n');
    return text;
}

} // namespace checkResults
