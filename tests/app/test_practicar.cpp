// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/canvas_image.h"
#include "app/form1.h"
#include "app/line_picture.h"
#include "app/paint_box.h"
#include "app/practicar.h"
#include "app/worksheet_dialog.h"
#include "geometry/quadrants.h"
#include "graphics/delgraph.h"
#include "practice/chapter_questions.h"
#include "session/practice_picture.h"

// Drives the practice window through a real main window and checks what the student sees. A test
// usually calls Open to show the main window and reach the practice window by its button, then
// Choose to fix the exercise by kind and seed. AnswerRight then types answers computed from that
// same exercise, and a click on comprobar fills the verdict list and the score that the test reads
// back. Choose and AnswerRight need the window Open has found, and AnswerRight must follow Choose
// because it answers the exercise current at that moment. Other tests compare whole pictures, to
// show that practising leaves the main window's drawing alone.
Q_DECLARE_METATYPE(LineKind)

namespace {

// Verdict rows are told apart by their text colour, compared exactly, so a change of shade in the
// window has to be made here too.
const QColor kRight(0, 110, 0);
const QColor kWrong(180, 0, 0);
// The score line while nothing has counted, neither after unreadable input nor after an answer
// given once the solution was seen.
const QString kNoScore = QStringLiteral("Aciertos: 0 · Fallos: 0 · Racha: 0");

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The trace as a student types it: abscissa first, then depth for the horizontal trace or height
// for the vertical one. Only the numerators are written, so this relies on traces at whole units.
// With x 12, depth 30 and shift 10 the text is "22, 30"; a trace that does not exist ignores the
// shift.
QString TraceText(const ExactTrace& trace, bool horizontal, int shift = 0) {
  if (!trace.exists) return QStringLiteral("no tiene");
  return QStringLiteral("%1, %2")
      .arg(trace.x.num + shift)
      .arg(horizontal ? trace.depth.num : trace.height.num);
}

QString QuadrantsText(const Exercise& exercise) {
  const LinePoints& p = exercise.points;
  // DescribeQuadrants takes depths with the opposite sign to the one LinePoints stores, so both
  // are negated here; abscissas and heights go in unchanged.
  const QuadrantReport report = DescribeQuadrants(p.ax, -p.ad, p.az, p.bx, -p.bd, p.bz);
  QStringList roman;
  // Quadrants are numbered from 1, hence q - 1 as the index: a report of 1 and 4 gives "I, IV".
  for (int q : report.quadrants) roman << QStringList{"I", "II", "III", "IV"}.at(q - 1);
  return roman.join(QStringLiteral(", "));
}

bool SamePoints(const LinePoints& a, const LinePoints& b) {
  return a.ax == b.ax && a.ad == b.ad && a.az == b.az && a.bx == b.bx && a.bd == b.bd &&
         a.bz == b.bz;
}

// copy() gives the image its own pixels, so a picture taken earlier can still be compared after
// the window has drawn again.
QImage MainPicture(TForm1& form) { return CanvasImage(form.PaintBox1->canvas()).copy(); }

}  // namespace

class TestPracticar : public QObject {
  Q_OBJECT

  TForm1* form = nullptr;
  // Null until a test has found the window. It is a descendant of form and is destroyed with it,
  // so it is never deleted on its own.
  Practicar* practice = nullptr;

  /// The main window up and drawing, and the practice window opened by its button.
  void Open() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->OblicuaClick(nullptr);
    auto* button = form->findChild<QPushButton*>(QStringLiteral("BotonPracticar"));
    QVERIFY(button != nullptr);
    button->click();
    // Looked up straight after the click with no wait, so the button has to create the window
    // before its handler returns.
    practice = form->findChild<Practicar*>(QStringLiteral("Practicar"));
    QVERIFY(practice != nullptr);
    QVERIFY(practice->isVisible());
  }

  void Choose(LineKind kind, int seed) {
    // The enum value serves as the row number, so the order of LineKind and the order of the
    // entries in this list must stay the same.
    practice->tipoPractica->setCurrentIndex(static_cast<int>(kind));
    practice->semilla->setValue(seed);
    // Shows that setting the two controls is enough to change the exercise, and that the spin box
    // did not clamp the seed to its range.
    QCOMPARE(practice->exercise().seed, static_cast<std::uint32_t>(seed));
  }

  /// Fills in the exact answer; `shiftH` moves the horizontal trace's abscissa.
  void AnswerRight(int shiftH = 0) {
    const Exercise& exercise = practice->exercise();
    const ExactTraces traces = ExerciseTraces(exercise);
    // Where the combo box is not editable, setCurrentText selects only an entry with exactly this
    // text, so the exercise's name has to be one the list offers.
    practice->respuestaNombre->setCurrentText(Q(ExerciseName(exercise)));
    practice->respuestaTrazaH->setText(TraceText(traces.h, true, shiftH));
    practice->respuestaTrazaV->setText(TraceText(traces.v, false));
    practice->respuestaCuadrantes->setText(QuadrantsText(exercise));
  }

  // One colour per row, in list order. The four scored items come first, with the horizontal trace
  // at index 1; the further questions follow from index 4.
  QList<QColor> VerdictColours() const {
    QList<QColor> colours;
    for (int i = 0; i < practice->veredicto->count(); ++i) {
      colours << practice->veredicto->item(i)->foreground().color();
    }
    return colours;
  }

 private slots:
  // Qt Test runs this before every test and every data row, so each starts with a new window and a
  // score of zero.
  void init() { form = new TForm1; }
  void cleanup() {
    delete form;
    form = nullptr;
    practice = nullptr;
  }

  void buttonSitsInFreeSpaceAndShortcutsOpen() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* button = form->findChild<QPushButton*>(QStringLiteral("BotonPracticar"));
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), QStringLiteral("Practicar"));
    QVERIFY(form->rect().contains(button->geometry()));
    for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Only visible siblings inside the window can collide with the button. Their geometries
      // share the parent's coordinates, so they can be intersected directly.
      if (other == button || !other->isVisible() || other->isWindow()) continue;
      QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
    }

    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    practice = form->findChild<Practicar*>(QStringLiteral("Practicar"));
    QVERIFY(practice != nullptr && practice->isVisible());
    // Opening the practice window can take activation away, and shortcuts are matched against the
    // active window, so the main one must be active again before the second key.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    auto* sheets = form->findChild<WorksheetDialog*>(QStringLiteral("Fichas"));
    QVERIFY(sheets != nullptr && sheets->isVisible());
  }

  void statementShowsTheCoordinates() {
    Open();
    QCOMPARE(practice->tipoPractica->currentText(), QStringLiteral("cualquiera"));
    Choose(LineKind::Oblicua, 7);
    // MakeExercise must give the same points for the same kind and seed; that is what lets a seed
    // stand for an exercise.
    const LinePoints p = MakeExercise(LineKind::Oblicua, 7).points;
    QVERIFY(SamePoints(practice->exercise().points, p));
    const QString text = practice->enunciado->text();
    QVERIFY2(text.contains(QStringLiteral("A (%1, %2, %3)").arg(p.ax).arg(p.ad).arg(p.az)),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("B (%1, %2, %3)").arg(p.bx).arg(p.bd).arg(p.bz)),
             qPrintable(text));
    QVERIFY(!practice->dibujoPractica->isVisible());

    // "Nuevo" picks another seed, hence another exercise of the same kind.
    practice->nuevaSemilla->click();
    QVERIFY(practice->semilla->value() != 7);
    QCOMPARE(practice->exercise().kind, LineKind::Oblicua);
  }

  // The rows include lines that lack one trace or both, where the right answer is "no tiene", and
  // one with the kind left open.
  void rightAnswerScores_data() {
    QTest::addColumn<LineKind>("kind");
    QTest::addColumn<int>("seed");
    QTest::newRow("oblicua") << LineKind::Oblicua << 7;
    QTest::newRow("horizontal: no horizontal trace") << LineKind::horizontal << 3;
    QTest::newRow("de perfil") << LineKind::Perfil << 11;
    QTest::newRow("corta a la LT") << LineKind::Corta_L_T << 5;
    QTest::newRow("paralela: no traces") << LineKind::paralela << 2;
    QTest::newRow("cualquiera") << LineKind::cualquiera << 123456;
  }
  void rightAnswerScores() {
    QFETCH(LineKind, kind);
    QFETCH(int, seed);
    Open();
    Choose(kind, seed);
    AnswerRight();
    practice->comprobar->click();
    // The whole list is compared, so this also requires that further questions left blank add no
    // rows.
    QCOMPARE(VerdictColours(), (QList<QColor>{kRight, kRight, kRight, kRight}));
    QCOMPARE(practice->puntuacion->text(), QStringLiteral("Aciertos: 1 · Fallos: 0 · Racha: 1"));
    for (QLabel* notice : {practice->avisoNombre, practice->avisoTrazaH, practice->avisoTrazaV,
                           practice->avisoCuadrantes}) {
      QVERIFY(!notice->isVisible());
    }
  }

  void wrongTraceIsMarkedWithItsHint() {
    Open();
    Choose(LineKind::Oblicua, 7);
    // Ten units off in the abscissa alone: the horizontal trace must fail while the other three
    // items stay right.
    AnswerRight(10);
    practice->comprobar->click();
    QCOMPARE(VerdictColours(), (QList<QColor>{kRight, kWrong, kRight, kRight}));
    const QString item = practice->veredicto->item(1)->text();
    QVERIFY2(item.contains(QStringLiteral("Traza horizontal: incorrecta")), qPrintable(item));
    QVERIFY2(item.contains(QStringLiteral("Pista")), qPrintable(item));
    QCOMPARE(practice->puntuacion->text(), QStringLiteral("Aciertos: 0 · Fallos: 1 · Racha: 0"));

    // Put right afterwards, the same exercise shows its verdict but counts no more.
    AnswerRight();
    practice->comprobar->click();
    QCOMPARE(VerdictColours().mid(0, 4), (QList<QColor>{kRight, kRight, kRight, kRight}));
    QCOMPARE(practice->puntuacion->text(), QStringLiteral("Aciertos: 0 · Fallos: 1 · Racha: 0"));

    // A new exercise counts again, and a right answer starts a new streak.
    Choose(LineKind::Oblicua, 8);
    AnswerRight();
    practice->comprobar->click();
    // The earlier failure stays in the count, while the streak restarts from 0 and reaches 1.
    QCOMPARE(practice->puntuacion->text(), QStringLiteral("Aciertos: 1 · Fallos: 1 · Racha: 1"));
  }

  // Each row spoils one field of an otherwise right answer and names the label that must complain,
  // with a part of its message.
  void unreadableInputIsNoAnswer_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << "respuestaNombre"
                             << ""
                             << "avisoNombre"
                             << "Elija el nombre";
    QTest::newRow("empty trace") << "respuestaTrazaH"
                                 << ""
                                 << "avisoTrazaH"
                                 << "Escriba la traza horizontal";
    QTest::newRow("letter") << "respuestaTrazaV"
                            << "x, 20"
                            << "avisoTrazaV"
                            << "«x» no es un número entero";
    QTest::newRow("beyond the drawing") << "respuestaTrazaH"
                                        << "500, 10"
                                        << "avisoTrazaH"
                                        << "queda fuera del dibujo";
    // The message quotes the entry in lower case, so a typed "V" comes back as «v».
    QTest::newRow("not a quadrant") << "respuestaCuadrantes"
                                    << "I, V"
                                    << "avisoCuadrantes"
                                    << "«v» no es un cuadrante";
  }
  void unreadableInputIsNoAnswer() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    QFETCH(QString, message);
    Open();
    Choose(LineKind::Oblicua, 7);
    AnswerRight();
    // The widget's type decides how it is spoiled: line edits take the text, while the name is a
    // combo box, whose entry 0 has to stand for no choice.
    if (auto* edit = practice->findChild<QLineEdit*>(field)) {
      edit->setText(text);
    } else {
      practice->findChild<QComboBox*>(field)->setCurrentIndex(0);
    }
    practice->comprobar->click();
    auto* label = practice->findChild<QLabel*>(notice);
    QVERIFY(label->isVisible());
    QVERIFY2(label->text().contains(message), qPrintable(label->text()));
    // One unreadable field holds back the whole verdict: the three readable answers are not graded
    // either, and nothing is scored.
    QCOMPARE(practice->veredicto->count(), 0);
    QCOMPARE(practice->puntuacion->text(), kNoScore);

    // Once readable, the answer is checked and counted as usual.
    AnswerRight();
    practice->comprobar->click();
    QVERIFY(!label->isVisible());
    QCOMPARE(practice->puntuacion->text(), QStringLiteral("Aciertos: 1 · Fallos: 0 · Racha: 1"));
  }

  void pictureModeHidesTheCoordinates() {
    Open();
    const QImage mainBefore = MainPicture(*form);
    // Kept to show later that the main canvas still uses the same pixel buffer, not merely one
    // with equal contents.
    const std::uint32_t* mainBits = form->PaintBox1->canvas().Bits();
    Choose(LineKind::Oblicua, 7);
    practice->modoDibujo->click();
    const LinePoints& p = practice->exercise().points;
    const QString text = practice->enunciado->text();
    QVERIFY2(!text.contains(QStringLiteral("A (%1").arg(p.ax)), qPrintable(text));
    QVERIFY(practice->dibujoPractica->isVisible());
    // Images of different formats never compare equal, so the pixmap is converted before it is set
    // against the canvas picture.
    const QImage shown =
        practice->dibujoPractica->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(457, 417));

    // The main window keeps its own picture and its layer.
    QVERIFY(form->session().PictureLayer().TargetCanvas() == &form->PaintBox1->canvas());
    QCOMPARE(form->PaintBox1->canvas().Bits(), mainBits);
    QCOMPARE(MainPicture(*form), mainBefore);
    // Moving the slider must still change the main picture, which shows that drawing goes on
    // reaching the window after the practice picture was made.
    form->TrackBar1->setValue(-10);
    QVERIFY(MainPicture(*form) != mainBefore);

    // The picture is the core's practice picture of the line: the window's line work over a
    // ruled ground line, which the window itself does not rule.
    Canvas practicePicture(1, 1);
    DrawPracticePicture(practicePicture, p);
    QCOMPARE(CanvasImage(practicePicture).copy(), shown);
    form->session().LoadLine(p);
    QVERIFY(MainPicture(*form) != shown);

    // Read off the picture, a trace a few units away is still right.
    AnswerRight(3);
    practice->comprobar->click();
    QCOMPARE(VerdictColours(), (QList<QColor>{kRight, kRight, kRight, kRight}));
  }

  // The further questions are checked after the four items and leave the score to them.
  void furtherQuestionsAreCheckedBesideTheScore() {
    Open();
    Choose(LineKind::Oblicua, 5);
    AnswerRight();
    // The expected entry depends on how the line meets the plane: "contenida" when it lies in it,
    // "no tiene" when parallel, otherwise abscissa, depth and height separated by semicolons.
    const PlaneMeeting first = MeetFirstBisector(practice->exercise().points);
    QString typed = QStringLiteral("contenida");
    if (first.kind == Meeting::Parallel) typed = QStringLiteral("no tiene");
    if (first.kind == Meeting::Point) {
      typed = Q(FractionText(first.point.x) + "; " + FractionText(first.point.depth) + "; " +
                FractionText(first.point.height));
    }
    practice->respuestasCapitulo[0]->setText(typed);
    practice->respuestasCapitulo[2]->setText(QStringLiteral("1"));
    // An unreadable further answer gets a verdict row with its own message, unlike the four main
    // items, where it would stop the check.
    practice->respuestasCapitulo[5]->setText(QStringLiteral("x; 2"));
    practice->comprobar->click();
    const QList<QColor> colours = VerdictColours();
    QCOMPARE(colours.mid(0, 6), (QList<QColor>{kRight, kRight, kRight, kRight, kRight, kWrong}));
    // Four main items plus the three further questions filled in; the three left blank add
    // nothing.
    QCOMPARE(colours.size(), 7);
    QVERIFY(practice->veredicto->item(4)->text().contains(QStringLiteral("Primer bisector")));
    QVERIFY(practice->veredicto->item(6)->text().contains(QStringLiteral("«x» no es un número")));
    QCOMPARE(practice->score().right, 1);
    QCOMPARE(practice->score().wrong, 0);
    // C's caption asks for it at the exercise's own abscissa
    QVERIFY(
        practice->rotulosCapitulo[5]->text().startsWith(Q(PointCQuestion(practice->exercise()))));
  }

  void solutionLoadsTheLineIntoTheWindow() {
    Open();
    Choose(LineKind::Perfil, 11);
    const Exercise exercise = practice->exercise();
    practice->verSolucion->click();
    QVERIFY(practice->solucion->isVisible());
    QStringList lines;
    // The expected text is the main solution followed by the chapter's, one line each, so the
    // order of these two loops matters.
    for (const std::string& line : Solution(exercise)) lines << Q(line);
    for (const std::string& line : ChapterSolution(exercise)) lines << Q(line);
    QCOMPARE(practice->solucion->text(), lines.join(QLatin1Char('\n')));
    QVERIFY(SamePoints(form->session().Points(), exercise.points));
    QCOMPARE(form->TrackBar1->value(), exercise.points.ax);
    QCOMPARE(form->nombre->text(), Q(ExerciseName(exercise)));
    QCOMPARE(MainPicture(*form), DrawLinePicture(exercise.points));

    // Once the solution is seen, the exercise no longer counts.
    AnswerRight();
    practice->comprobar->click();
    QCOMPARE(practice->puntuacion->text(), kNoScore);
  }

  void goingBackToTheWindowKeepsItsPicture() {
    Open();
    QVERIFY(QTest::qWaitForWindowActive(practice));
    const QImage picture = MainPicture(*form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Lets repaints queued by the change of window run first, so a redraw that alters the picture
    // would be caught.
    QCoreApplication::processEvents();
    QCOMPARE(MainPicture(*form), picture);
  }

  void worksheetDialogSavesOrSaysWhyNot() {
    Open();
    Choose(LineKind::Oblicua, 7);
    practice->fichas->click();
    auto* sheets = form->findChild<WorksheetDialog*>(QStringLiteral("Fichas"));
    QVERIFY(sheets != nullptr && sheets->isVisible());
    // It starts from the practice window's kind and seed.
    const WorksheetOptions suggested = sheets->Options();
    QCOMPARE(suggested.kinds, std::vector<LineKind>{LineKind::Oblicua});
    QCOMPARE(suggested.seed, 7u);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fichas.pdf"));
    sheets->archivoFicha->setText(path);
    QVERIFY(sheets->Save());
    QVERIFY2(sheets->estadoFicha->text().contains(QStringLiteral("Ficha guardada")),
             qPrintable(sheets->estadoFicha->text()));
    QVERIFY(QFileInfo(path).size() > 0);

    // A regular file stands where the path needs a folder, so the save fails whatever rights the
    // user running the test has.
    sheets->archivoFicha->setText(QStringLiteral("/etc/passwd/fichas.pdf"));
    QVERIFY(!sheets->Save());
    QVERIFY2(sheets->estadoFicha->text().startsWith(QStringLiteral("No se pudo guardar la ficha")),
             qPrintable(sheets->estadoFicha->text()));
    QVERIFY(sheets->estadoFicha->text().contains(QStringLiteral("/etc/passwd/fichas.pdf")));

    for (int row = 0; row < sheets->tiposFicha->count(); ++row) {
      sheets->tiposFicha->item(row)->setCheckState(Qt::Unchecked);
    }
    // The path is writable again, so the empty choice of kinds is the only reason left for the
    // refusal.
    sheets->archivoFicha->setText(path);
    QVERIFY(!sheets->Save());
    QCOMPARE(sheets->estadoFicha->text(), QStringLiteral("Elija al menos un tipo de recta."));
  }

  void namedAndInTabOrder() {
    Open();
    for (QWidget* widget : practice->findChildren<QWidget*>()) {
      // Qt's own inner parts (a spin box's line edit) speak through their owner.
      const QString name = widget->objectName();
      if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
          widget->focusPolicy() == Qt::NoFocus) {
        continue;
      }
      QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    practice->activateWindow();
    // Keyboard focus belongs to the active window, so the walk with Tab has to wait for
    // activation.
    QTRY_VERIFY(practice->isActiveWindow());
    practice->respuestaNombre->setFocus();
    QStringList visited;
    // Eleven stops: four main answers, six further questions and the check button. Each name is
    // noted before Tab is pressed, so where the last Tab lands is not checked.
    for (int i = 0; i < 11; ++i) {
      visited << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"respuestaNombre", "respuestaTrazaH", "respuestaTrazaV",
                                   "respuestaCuadrantes", "respuestaBisector1",
                                   "respuestaBisector2", "respuestaMagnitud", "respuestaAlfa",
                                   "respuestaBeta", "respuestaPuntoC", "comprobar"}));
  }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestPracticar)
#include "test_practicar.moc"
