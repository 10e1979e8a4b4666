/*
 * Checks two layout helpers for a status area. FlowLabels places eight label boxes of one height
 * left to right in rows that wrap at the client width. PlaceTextAndStrip splits a client area into
 * a text box above a strip, falling back on the previous placement when the area is too small.
 * Each test fetches a table row, builds the inputs, calls the helper once and compares every
 * returned position or rectangle with the row. A label with no position reads as (-1, -1), so one
 * list comparison covers hidden and placed labels alike.
 */
#include "rules/statusLayout.h"

#include <QTest>

using statusLayout::LabelBox;

namespace {

// Every label is this tall and FlowLabels gets the same row height, so row n starts at n × (Height
// + Gap): 0, 21, 42.
constexpr int Height = 20;
// Space between neighbours both ways: in "one row" the second label starts at 10 + 1 = 11, the
// third at 11 + 30 + 1 = 42.
constexpr int Gap = 1;

using Positions = QList<QPoint>;

// Turns the flow's optional positions into plain points, so a label without a position compares
// equal to Hidden in the expected lists.
Positions placed(const statusLayout::Flow& flow)
{
    Positions positions;
    for (const auto& position : flow.positions)
        positions << position.value_or(QPoint(-1, -1));
    return positions;
}

const QPoint Hidden(-1, -1);

} // namespace

class tst_statusLayout : public QObject {
    Q_OBJECT

private slots:
    void flowsLabelsIntoRows_data();
    void flowsLabelsIntoRows();
    void textBoxAndStripShareTheClientArea_data();
    void textBoxAndStripShareTheClientArea();
};

void tst_statusLayout::flowsLabelsIntoRows_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<Positions>("expected");
    QTest::addColumn<int>("height");

    // A width of 0 makes a box invisible (see the loop in flowsLabelsIntoRows), so only the first
    // three are placed.
    QTest::newRow("one row") << QList<int>{10, 30, 30, 0, 0, 0, 0, 0} << 500
                             << Positions{{0, 0}, {11, 0}, {42, 0}, Hidden,
                                          Hidden, Hidden,  Hidden,  Hidden}
                             << Height;
    // The second label ends exactly on the client width (11 + 30 = 41): it wraps.
    QTest::newRow("right edge on the client width wraps")
        << QList<int>{10, 30, 0, 0, 0, 0, 0, 0} << 41
        << Positions{{0, 0}, {0, 21}, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden}
        << 2 * Height + Gap;
    // With a client width of 42 the second label's right edge, 41, falls short of it, so the label
    // stays on the first row.
    QTest::newRow("one pixel short stays")
        << QList<int>{10, 30, 0, 0, 0, 0, 0, 0} << 42
        << Positions{{0, 0}, {11, 0}, Hidden, Hidden, Hidden, Hidden, Hidden, Hidden} << Height;
    // Each label is wider than the client yet still gets a row of its own at x 0; three rows give
    // 3 × 20 + 2 × 1 = 62.
    QTest::newRow("narrower than one label: a row each")
        << QList<int>{50, 50, 50, 0, 0, 0, 0, 0} << 20
        << Positions{{0, 0}, {0, 21}, {0, 42}, Hidden, Hidden, Hidden, Hidden, Hidden}
        << 3 * Height + 2 * Gap;
    // Labels 6 and 7 follow label 0 directly, at 11 and 11 + 40 + 1 = 52.
    QTest::newRow("hidden labels leave no hole")
        << QList<int>{10, 0, 0, 0, 0, 0, 40, 40} << 500
        << Positions{{0, 0}, Hidden, Hidden, Hidden, Hidden, Hidden, {11, 0}, {52, 0}} << Height;
    // With nothing shown the flow has no height at all, not that of one empty row.
    QTest::newRow("no visible label")
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 500 << Positions(8, Hidden) << 0;
}

void tst_statusLayout::flowsLabelsIntoRows()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, clientWidth);
    QFETCH(Positions, expected);
    QFETCH(int, height);

    // Eight boxes, as every table row has; a box is visible only when its width is positive.
    std::array<LabelBox, 8> boxes;
    for (int i = 0; i < 8; ++i)
        boxes[i] = {widths[i] > 0, QSize(widths[i], Height)};
    const statusLayout::Flow flow = statusLayout::FlowLabels(boxes, clientWidth, Gap, Height);
    QCOMPARE(placed(flow), expected);
    QCOMPARE(flow.height, height);
}

void tst_statusLayout::textBoxAndStripShareTheClientArea_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("stripHeight");
    QTest::addColumn<QRect>("textBox");
    QTest::addColumn<QRect>("strip");

    // The strip is taken from the bottom: 200 − 42 = 158 for the text box.
    QTest::newRow("strip below the text")
        << QSize(300, 200) << 42 << QRect(0, 0, 300, 158) << QRect(0, 158, 300, 42);
    QTest::newRow("no strip: the text fills the client area")
        << QSize(300, 200) << 0 << QRect(0, 0, 300, 200) << QRect(0, 200, 300, 0);
    // A client lower than the strip keeps the previous y values and heights but takes the new
    // width of 300.
    QTest::newRow("too short: the vertical placement stays")
        << QSize(300, 30) << 42 << QRect(0, 0, 300, 100) << QRect(0, 100, 300, 42);
    // A zero-size client gets the previous placement back unchanged, its width of 250 included.
    QTest::newRow("minimised: nothing moves")
        << QSize(0, 0) << 42 << QRect(0, 0, 250, 100) << QRect(0, 100, 250, 42);
}

void tst_statusLayout::textBoxAndStripShareTheClientArea()
{
    QFETCH(QSize, client);
    QFETCH(int, stripHeight);
    QFETCH(QRect, textBox);
    QFETCH(QRect, strip);

    // The previous placement is 250 wide with the strip under a 100-high text box; the last two
    // rows expect parts of it back.
    const statusLayout::ClientPlacement previous{QRect(0, 0, 250, 100),
                                                 QRect(0, 100, 250, stripHeight)};
    const statusLayout::ClientPlacement placement =
        statusLayout::PlaceTextAndStrip(client, stripHeight, previous);
    QCOMPARE(placement.textBox, textBox);
    QCOMPARE(placement.strip, strip);
}

QTEST_APPLESS_MAIN(tst_statusLayout)
#include "tst_statusLayout.moc"
