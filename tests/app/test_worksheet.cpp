// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <set>

#include "app/language.h"
#include "app/worksheet.h"
#include "app/worksheet_dialog.h"
#include "practice/answer.h"
#include "practice/chapter_questions.h"
#include "practice/worksheet_layout.h"
#include "tests/app/pdf_pages.h"
#include "tests/app/scratch_disk.h"
#include "translation/notation.h"

Q_DECLARE_METATYPE(WorksheetContents)

namespace {

WorksheetOptions Sample(WorksheetContents contents = WorksheetContents::Both) {
  WorksheetOptions options;
  options.count = 8;
  options.kinds = {LineKind::Oblicua, LineKind::Perfil};
  options.seed = 7;
  options.contents = contents;
  options.title = QStringLiteral("<b>Prof.ª Ruiz</b> & 1.º B");
  return options;
}

QString Statement(int number, const Exercise& e) {
  const LinePoints& p = e.points;
  return QStringLiteral("%1. A (%2, %3, %4) B (%5, %6, %7)")
      .arg(number)
      .arg(p.ax)
      .arg(p.ad)
      .arg(p.az)
      .arg(p.bx)
      .arg(p.bd)
      .arg(p.bz);
}

}  // namespace

class TestWorksheet : public QObject {
  Q_OBJECT

  QTemporaryDir dir;

  QString Write(const WorksheetOptions& options, const QString& name) {
    const QString path = dir.filePath(name);
    QString error;
    if (!WriteWorksheet(options, path, &error)) qWarning() << error;
    return path;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
      QSKIP("poppler-utils (pdftotext, pdftoppm) is not installed: scripts/setup.sh installs it");
    }
  }

  void exercisesCycleThroughKindsAndSeeds() {
    WorksheetOptions options;
    options.count = 5;
    options.kinds = {LineKind::horizontal, LineKind::Perfil};
    options.seed = 4294967294u;
    const std::vector<Exercise> exercises = WorksheetExercises(options);
    QCOMPARE(exercises.size(), std::size_t{5});
    const LineKind kinds[] = {LineKind::horizontal, LineKind::Perfil, LineKind::horizontal,
                              LineKind::Perfil, LineKind::horizontal};
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(exercises[i].kind, kinds[i]);
      // from seed + i on, wrapping past the largest 32-bit value, in steps of the count
      QCOMPARE((exercises[i].seed - options.seed - std::uint32_t(i)) % 5u, 0u);
    }
  }

  void textHoldsStatementsAndKeys() {
    const WorksheetOptions options = Sample();
    const QString text = PdfText(Write(options, QStringLiteral("fichas.pdf")));
    // The heading is the teacher's text as typed, markup and all.
    QVERIFY2(text.contains(options.title.normalized(QString::NormalizationForm_KC)),
             qPrintable(text.left(200)));
    const std::vector<Exercise> exercises = WorksheetExercises(options);
    for (int i = 0; i < options.count; ++i) {
      const QString statement = Statement(i + 1, exercises[i]);
      // Once on the statement page, once over its key.
      QCOMPARE(text.count(statement), 2);
      // every answer whole, none cut short for want of room in its cell
      std::vector<std::string> lines = Solution(exercises[i]);
      for (const std::string& line : ChapterSolution(exercises[i])) lines.push_back(line);
      lines.push_back(PointCQuestion(exercises[i]));
      for (const std::string& line : lines) {
        QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
      }
    }
    // The statements never give the kind away before the key; each leaves its answer lines.
    const QString statements = text.left(text.indexOf(QLatin1Char('\f')));
    for (const char* caption : {"Nombre:", "Cuadrantes:", "Traza h:", "Traza v:", "Bisectores:",
                                "V. magnitud, α, β:", "C:"}) {
      QVERIFY2(statements.count(QString::fromUtf8(caption)) == options.count, caption);
    }
    for (const char* word : {"oblicua", "perfil", "Traza horizontal:"}) {
      QVERIFY2(!statements.contains(QLatin1String(word), Qt::CaseInsensitive), word);
    }
  }

  void contentsChooseThePages_data() {
    QTest::addColumn<WorksheetContents>("contents");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("statements");
    QTest::addColumn<bool>("key");
    QTest::newRow("both") << WorksheetContents::Both << 3 << true << true;
    QTest::newRow("statements only") << WorksheetContents::StatementsOnly << 1 << true << false;
    QTest::newRow("key only") << WorksheetContents::KeyOnly << 2 << false << true;
  }
  void contentsChooseThePages() {
    QFETCH(WorksheetContents, contents);
    QFETCH(int, pages);
    QFETCH(bool, statements);
    QFETCH(bool, key);
    const WorksheetOptions options = Sample(contents);
    QCOMPARE(WorksheetPageCount(options), pages);
    const QString text = PdfText(Write(options, QStringLiteral("contents.pdf")));
    QCOMPARE(text.count(QLatin1Char('\f')), pages);
    QCOMPARE(text.contains(QStringLiteral("Dibuje cada recta AB")), statements);
    QCOMPARE(text.contains(QStringLiteral("Traza horizontal:")), key);
  }

  // For each number of exercises to the page, on the statement page and on the key: the scale
  // printed is the one drawn, measured on the ground line's ticks, and the ground line is as long
  // as the layout says at that scale.
  void groundLineIsDrawnToScale_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("printed");
    QTest::addColumn<bool>("key");
    for (const auto& [count, mm] : std::vector<std::pair<int, double>>{
             {1, 0.9}, {2, 0.5}, {4, 0.4}, {6, 0.3}, {8, 0.2}, {12, 0.2}}) {
      QTest::addRow("%d statements", count) << count << mm << false;
      QTest::addRow("%d key", count) << count << mm << true;
    }
  }
  void groundLineIsDrawnToScale() {
    QFETCH(int, count);
    QFETCH(double, printed);
    QFETCH(bool, key);
    // At 254 dpi a millimetre is 10 pixels.
    constexpr double kPixelsPerMm = 10;
    WorksheetOptions options =
        Sample(key ? WorksheetContents::KeyOnly : WorksheetContents::StatementsOnly);
    options.count = count;
    const QString path = Write(options, QStringLiteral("scale.pdf"));
    QCOMPARE(StatementMillimetresPerUnit(count), printed);
    // Every page prints the scale.
    const QStringList texts = PdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(int(texts.size()), WorksheetPageCount(options));
    for (const QString& text : texts) QCOMPARE(PrintedScale(text), printed);
    const int half = LayoutFor(count).halfLength;
    const auto pageOf = [&](int index) { return key ? KeyPage(index, count) : 0; };
    const auto originOf = [&](int index) {
      return key ? KeyOrigin(index, count) : StatementOrigin(index, count);
    };
    // The ground line's numbers stand under the abscissas they name, every 50 units.
    const QPointF first = originOf(0);
    int numbers = 0;
    const std::vector<std::vector<Word>> pages = PdfWords(path);
    QVERIFY(!pages.empty());
    for (const Word& word : pages.front()) {
      bool whole = false;
      const int value = word.text.toInt(&whole);
      if (!whole || word.box.top() < first.y() + 1 || word.box.top() > first.y() + 4 ||
          std::abs(word.box.center().x() - first.x()) > half * printed) {
        continue;
      }
      ++numbers;
      QCOMPARE(value % 50, 0);
      QVERIFY2(std::abs(word.box.center().x() - (first.x() + value * printed)) < 0.6,
               qPrintable(word.text));
    }
    QCOMPARE(numbers, 2 * ((half - 20) / 50) + 1);
    for (int index : {0, count - 1}) {
      const QImage page = RenderPage(path, pageOf(index) + 1, 254, dir.path());
      QVERIFY(!page.isNull());
      const QPointF origin = originOf(index) * kPixelsPerMm;
      const int x0 = qRound(origin.x());
      const int y0 = qRound(origin.y());
      QVERIFY(key || Ink(page, x0, y0));
      const double expected = 2 * half * printed * kPixelsPerMm;
      int left = x0;
      int right = x0;
      if (key) {
        // The traces' rings stand on the key's ground line and break it: its ends are the last
        // ink each way short of the frame, which stands 2 mm further out.
        left = qRound(x0 - expected / 2 - 10);
        right = qRound(x0 + expected / 2 + 10);
        while (left < x0 && !Ink(page, left, y0)) ++left;
        while (right > x0 && !Ink(page, right, y0)) --right;
      } else {
        while (Ink(page, left - 1, y0)) --left;
        while (Ink(page, right + 1, y0)) ++right;
      }
      QVERIFY2(
          std::abs((right - left + 1) - expected) <= 3,
          qPrintable(QStringLiteral("%1 px, %2 expected").arg(right - left + 1).arg(expected)));
      QVERIFY(std::abs((left + right) / 2.0 - x0) <= 2);
      // The ticks under the line, every 10 units: their middles measured one by one. On the key
      // the line's projections cross the ground line too; each tick is found where it belongs,
      // and the spacing measured from end to end.
      const int below = y0 + 5;
      std::vector<double> ticks;
      for (int x = left; x <= right; ++x) {
        if (!Ink(page, x, below)) continue;
        int end = x;
        while (Ink(page, end + 1, below)) ++end;
        ticks.push_back((x + end) / 2.0);
        x = end;
      }
      if (!key) QCOMPARE(int(ticks.size()), 2 * half / 10 + 1);
      // Where they are not hidden under a trace's ring, each tick stands where it belongs.
      const double step = 10 * printed * kPixelsPerMm;
      int found = 0;
      for (int k = -half / 10; k <= half / 10; ++k) {
        const double where = x0 + k * step;
        found += std::any_of(ticks.begin(), ticks.end(),
                             [&](double t) { return std::abs(t - where) <= 1.5; });
      }
      QVERIFY2(found >= (key ? 2 * half / 10 - 2 : 2 * half / 10 + 1),
               qPrintable(QString::number(found)));
      QVERIFY(std::abs(ticks.front() - (x0 - half / 10 * step)) <= 1.5);
      QVERIFY(std::abs(ticks.back() - (x0 + half / 10 * step)) <= 1.5);
      const double measured = (ticks.back() - ticks.front()) / (2 * half / 10) / 10 / kPixelsPerMm;
      qInfo("%d to the page, %s %d: 1 unit = %.3f mm measured, %.1f mm printed", count,
            key ? "key" : "statement", index + 1, measured, printed);
      QVERIFY(std::abs(measured - printed) < 0.005);
    }
  }

  // For each number of exercises to the page, on the statement page and the key: no two words
  // overlap, among them the labels of the points and traces and the ground lines' numbers.
  void wordsNeverOverlap_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("portuguese");
    for (int count : {1, 2, 4, 6, 8, 12}) {
      QTest::addRow("%d", count) << count << false;
      QTest::addRow("%d mirrored", count) << count << true;
    }
  }
  void wordsNeverOverlap() {
    QFETCH(int, count);
    QFETCH(bool, portuguese);
    WorksheetOptions options = Sample();
    options.count = count;
    options.kinds = {LineKind::cualquiera, LineKind::Perfil, LineKind::Corta_L_T,
                     LineKind::vertical, LineKind::paralela};
    if (portuguese) SetNotation(Notation::Portuguese);
    const QString path = Write(options, QStringLiteral("words.pdf"));
    SetNotation(Notation::Designed);
    const std::vector<std::vector<Word>> pages = PdfWords(path);
    QCOMPARE(int(pages.size()), WorksheetPageCount(options));
    int labels = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
      const std::vector<Word>& words = pages[page];
      for (std::size_t a = 0; a < words.size(); ++a) {
        if (words[a].text.size() <= 3 && words[a].text.front().isLower()) ++labels;
        for (std::size_t b = 0; b < a; ++b) {
          // Boxes of type run a little over the letters; a touch of less than 0.1 mm is none.
          const QRectF overlap = words[a].box.intersected(words[b].box);
          QVERIFY2(overlap.width() < 0.1 || overlap.height() < 0.1,
                   qPrintable(QStringLiteral("page %1: \"%2\" over \"%3\" (%4, %5 mm; %6, %7 mm)")
                                  .arg(page + 1)
                                  .arg(words[a].text, words[b].text)
                                  .arg(words[a].box.left())
                                  .arg(words[a].box.top())
                                  .arg(words[b].box.left())
                                  .arg(words[b].box.top())));
        }
      }
    }
    // The key's labels were among the words: four points' at least per exercise.
    if (!portuguese) QVERIFY2(labels >= 4 * count, qPrintable(QString::number(labels)));
  }

  void keyPictureHasItsLinesWhereTheyBelong() {
    constexpr double kPixelsPerMm = 100 / 25.4;
    const WorksheetOptions options = Sample(WorksheetContents::KeyOnly);
    const QString path = Write(options, QStringLiteral("key.pdf"));
    const std::vector<Exercise> exercises = WorksheetExercises(options);
    for (int index : {0, 5}) {
      const QImage page = RenderPage(path, KeyPage(index, options.count) + 1, 100, dir.path());
      QVERIFY(!page.isNull());
      const Exercise& e = exercises[static_cast<std::size_t>(index)];
      const QPointF origin = KeyOrigin(index, options.count);
      const double scale = StatementMillimetresPerUnit(options.count);
      const int half = LayoutFor(options.count).halfLength;
      const auto at = [&](double x, double y) {
        return QPoint(qRound((origin.x() + x * scale) * kPixelsPerMm),
                      qRound((origin.y() - y * scale) * kPixelsPerMm));
      };
      // The ground line, far from the line's own drawing, and both projections of A and B.
      for (const QPoint p : {at(5 - half, 0), at(half - 5, 0), at(e.points.ax, -e.points.ad),
                             at(e.points.ax, e.points.az), at(e.points.bx, -e.points.bd),
                             at(e.points.bx, e.points.bz)}) {
        QVERIFY2(InkNear(page, p.x(), p.y(), 1),
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
      }
      // The horizontal trace h, where the line meets H.
      const ExactTraces traces = ExerciseTraces(e);
      QVERIFY(traces.h.exists);
      const QPoint h = at(double(traces.h.x.num) / double(traces.h.x.den),
                          -double(traces.h.depth.num) / double(traces.h.depth.den));
      QVERIFY(InkNear(page, h.x(), h.y(), 2));
      // High above the ground line, in the frame's corner, the paper stays blank.
      const QPoint corner = at(3 - half, LayoutFor(options.count).room - 3);
      QVERIFY(!InkNear(page, corner.x(), corner.y(), 2));
    }
  }

  void keyPictureIsMirroredInThePortugueseLettering() {
    constexpr double kPixelsPerMm = 100 / 25.4;
    SetNotation(Notation::Portuguese);
    const WorksheetOptions options = Sample(WorksheetContents::KeyOnly);
    const QString path = Write(options, QStringLiteral("key-pt.pdf"));
    SetNotation(Notation::Designed);
    const std::vector<Exercise> exercises = WorksheetExercises(options);
    for (int index : {0, 5}) {
      const QImage page = RenderPage(path, KeyPage(index, options.count) + 1, 100, dir.path());
      QVERIFY(!page.isNull());
      const Exercise& e = exercises[static_cast<std::size_t>(index)];
      const QPointF origin = KeyOrigin(index, options.count);
      const double scale = StatementMillimetresPerUnit(options.count);
      const int half = LayoutFor(options.count).halfLength;
      // Abscissas grow to the left of the origin.
      const auto at = [&](double x, double y) {
        return QPoint(qRound((origin.x() - x * scale) * kPixelsPerMm),
                      qRound((origin.y() - y * scale) * kPixelsPerMm));
      };
      for (const QPoint p : {at(e.points.ax, -e.points.ad), at(e.points.ax, e.points.az),
                             at(e.points.bx, -e.points.bd), at(e.points.bx, e.points.bz)}) {
        QVERIFY2(InkNear(page, p.x(), p.y(), 1),
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
      }
      const ExactTraces traces = ExerciseTraces(e);
      const QPoint h = at(double(traces.h.x.num) / double(traces.h.x.den),
                          -double(traces.h.depth.num) / double(traces.h.depth.den));
      QVERIFY(InkNear(page, h.x(), h.y(), 2));
      // The ground line's letters stand over its end, now the left one, and read rightwards
      // from it; over the right end the paper stays blank.
      const QPoint left = at(half, 0);
      const QPoint right = at(-half, 0);
      bool lettered = false;
      for (int dx = 1; dx <= 8; ++dx)
        lettered = lettered || InkNear(page, left.x() + dx, left.y() - 6, 1);
      QVERIFY(lettered);
      QVERIFY(!InkNear(page, right.x() - 4, right.y() - 6, 2));
    }
  }

  // Each time the dialog opens it proposes another seed, and "Nuevo" draws one more; a dialog
  // already showing keeps the seed it has, as one the practice window suggested.
  void dialogProposesAFreshSeed() {
    TForm1 form;
    WorksheetDialog* sheets = OpenWorksheetDialog(form);
    QCOMPARE(sheets->nuevaSemilla->objectName(), QStringLiteral("nuevaSemilla"));
    QCOMPARE(sheets->nuevaSemilla->text(), QStringLiteral("N&uevo"));
    std::set<int> seeds{sheets->semillaFicha->value()};
    for (int i = 0; i < 3; ++i) {
      const int before = sheets->semillaFicha->value();
      sheets->nuevaSemilla->click();
      QVERIFY(sheets->semillaFicha->value() != before);
      seeds.insert(sheets->semillaFicha->value());
    }
    for (int i = 0; i < 3; ++i) {
      const int before = sheets->semillaFicha->value();
      sheets->hide();
      QCOMPARE(OpenWorksheetDialog(form), sheets);
      QVERIFY(sheets->semillaFicha->value() != before);
      seeds.insert(sheets->semillaFicha->value());
    }
    QVERIFY(seeds.size() >= 6);
    sheets->Suggest(LineKind::frontal, 1234);
    OpenWorksheetDialog(form);
    QCOMPARE(sheets->semillaFicha->value(), 1234);
  }

  void failedWriteLeavesNoFile_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("under a file") << "/etc/passwd/fichas.pdf";
    QTest::newRow("missing folder") << "/nonexistent/dir/fichas.pdf";
  }
  void failedWriteLeavesNoFile() {
    QFETCH(QString, path);
    QString error;
    QVERIFY(!WriteWorksheet(Sample(), path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
  }

  // A worksheet that does not fit on the disk: the dialog says why, in the language the user
  // switches to as well, and the earlier worksheet of that name stays whole.
  void fullDiskKeepsTheOldWorksheet() {
    ScratchDisk disk;
    if (!disk.mounted()) QSKIP(qPrintable(disk.why()));
    const QString path = disk.filePath(QStringLiteral("fichas.pdf"));
    QVERIFY(Put(path, "an older worksheet"));
    QVERIFY(disk.Fill(8192));
    TForm1 form;
    auto* sheets = new WorksheetDialog(form);
    sheets->archivoFicha->setText(path);
    QVERIFY(!sheets->Save());
    QCOMPARE(
        sheets->estadoFicha->text(),
        QStringLiteral("No se pudo guardar la ficha: %1: no queda espacio en el disco").arg(path));
    QCOMPARE(Contents(path), QByteArray("an older worksheet"));
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{".filler", "fichas.pdf"}));

    QVERIFY(SwitchLanguage(QStringLiteral("en")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString english =
        QTr("Fichas", "No se pudo guardar la ficha: %1")
            .arg(path + QStringLiteral(": ") + QTr("Archivos", "no queda espacio en el disco"));
    QCOMPARE(sheets->estadoFicha->text(), english);
    SwitchLanguage(QStringLiteral("es"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

  void rewriteReplacesTheFileWhole() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fichas.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    QString error;
    QVERIFY(WriteWorksheet(Sample(), path, &error));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    // The trailer is there: the document was finished before it was written.
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"fichas.pdf"});
  }
};

QTEST_MAIN(TestWorksheet)
#include "test_worksheet.moc"
