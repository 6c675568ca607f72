// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <string>

#include "session/trace_words.h"

Q_DECLARE_METATYPE(TracePlane)

class TestTraceWords : public QObject {
  Q_OBJECT

 private slots:
  void words_data() {
    QTest::addColumn<TracePlane>("plane");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("words");
    const TracePlane h = TracePlane::horizontal;
    const TracePlane v = TracePlane::vertical;
    QTest::newRow("H of the oblique example") << h << "SI 80,50"
                                              << "Traza horizontal: abscisa 80, alejamiento 50";
    QTest::newRow("V with a negative abscissa") << v << "SI -120,100"
                                                << "Traza vertical: abscisa -120, cota 100";
    QTest::newRow("H behind V: negative depth") << h << "SI 10,-35"
                                                << "Traza horizontal: abscisa 10, alejamiento -35";
    QTest::newRow("V below H: negative height") << v << "SI 0,-7"
                                                << "Traza vertical: abscisa 0, cota -7";
    QTest::newRow("on the ground line") << v << "SI -10,0"
                                        << "Traza vertical: abscisa -10, cota 0";
    QTest::newRow("leading blanks") << h << "  SI 5,6"
                                    << "Traza horizontal: abscisa 5, alejamiento 6";
    QTest::newRow("no H trace") << h << "NO"
                                << "Traza horizontal: sin traza";
    QTest::newRow("no V trace, blanks around") << v << " NO "
                                               << "Traza vertical: sin traza";
    // The start caption of both labels, before the first recomputation.
    QTest::newRow("not drawn yet") << h << "trazaH"
                                   << "Traza horizontal";
    QTest::newRow("V not drawn yet") << v << "trazaH"
                                     << "Traza vertical";
    QTest::newRow("no comma") << h << "SI 80"
                              << "Traza horizontal";
    QTest::newRow("not a number") << v << "SI 8a,1"
                                  << "Traza vertical";
    QTest::newRow("empty") << h << ""
                           << "Traza horizontal";
  }
  void words() {
    QFETCH(TracePlane, plane);
    QFETCH(QString, caption);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(TraceWords(plane, caption.toStdString())), words);
  }
};

QTEST_MAIN(TestTraceWords)
#include "test_trace_words.moc"
