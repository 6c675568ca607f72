// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <optional>
#include <string>

#include "session/trace_words.h"

Q_DECLARE_METATYPE(TracePlane)
Q_DECLARE_METATYPE(std::optional<ShownTrace>)

class TestTraceWords : public QObject {
  Q_OBJECT

 private slots:
  void words_data() {
    QTest::addColumn<TracePlane>("plane");
    QTest::addColumn<std::optional<ShownTrace>>("trace");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("words");
    const TracePlane h = TracePlane::horizontal;
    const TracePlane v = TracePlane::vertical;
    const auto at = [](std::int64_t x, std::int64_t y) {
      return std::optional<ShownTrace>(ShownTrace{true, x, y});
    };
    QTest::newRow("H of the oblique example") << h << at(80, 50) << "SI 80,50"
                                              << "Traza horizontal: abscisa 80, alejamiento 50";
    QTest::newRow("V with a negative abscissa") << v << at(-120, 100) << "SI -120,100"
                                                << "Traza vertical: abscisa -120, cota 100";
    QTest::newRow("H behind V: negative depth") << h << at(10, -35) << "SI 10,-35"
                                                << "Traza horizontal: abscisa 10, alejamiento -35";
    QTest::newRow("V below H: negative height") << v << at(0, -7) << "SI 0,-7"
                                                << "Traza vertical: abscisa 0, cota -7";
    QTest::newRow("on the ground line") << v << at(-10, 0) << "SI -10,0"
                                        << "Traza vertical: abscisa -10, cota 0";
    QTest::newRow("no H trace") << h << std::optional<ShownTrace>(ShownTrace{}) << "NO"
                                << "Traza horizontal: sin traza";
    QTest::newRow("no V trace") << v << std::optional<ShownTrace>(ShownTrace{}) << "NO"
                                << "Traza vertical: sin traza";
    // Before the first picture the traces have their names alone.
    QTest::newRow("not drawn yet") << h << std::optional<ShownTrace>() << ""
                                   << "Traza horizontal";
    QTest::newRow("V not drawn yet") << v << std::optional<ShownTrace>() << ""
                                     << "Traza vertical";
  }
  void words() {
    QFETCH(TracePlane, plane);
    QFETCH(std::optional<ShownTrace>, trace);
    QFETCH(QString, caption);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(TraceWords(plane, trace ? &*trace : nullptr)), words);
    if (trace) QCOMPARE(QString::fromStdString(TraceCaptionText(*trace)), caption);
  }
};

QTEST_MAIN(TestTraceWords)
#include "test_trace_words.moc"
