// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/moodle_bank.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "geometry/line_state.h"
#include "geometry/quadrants.h"
#include "graphics/canvas.h"
#include "graphics/png_writer.h"
#include "session/practice_picture.h"
#include "translation/translate.h"
#include "words/classification.h"
#include "words/quadrant_words.h"

namespace {

// A trace read off the picture may be this many units away, as in the practice window.
constexpr double kPictureTolerance = 5;

/// Text as HTML: & < > as entities.
std::string Html(std::string_view text) {
  // Quotes pass through unchanged, so this suits text between tags but not an attribute value; the
  // alt text in QuestionHtml goes through XmlEscaped instead.
  std::string html;
  for (char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

/// A MULTICHOICE sub-question worth one mark over the choices, the right one marked '='.
std::string MultiChoice(const std::vector<std::string>& choices, std::size_t right) {
  // right is an index into choices: {"tiene", "no tiene"} with right 1 gives
  // {1:MULTICHOICE:tiene~=no tiene}. The '~' and '=' are added outside ClozeEscaped, which would
  // put a backslash before the '~'.
  std::string cloze = "{1:MULTICHOICE:";
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) cloze += '~';
    if (i == right) cloze += '=';
    cloze += ClozeEscaped(choices[i]);
  }
  return cloze + "}";
}

// A NUMERICAL sub-question worth one mark, value first and then tolerance: 7/2 with tolerance 5
// gives {1:NUMERICAL:=3.5:5}, and 1/3 with tolerance 0 gives {1:NUMERICAL:=0.33:0.01}. The
// tolerance written is the one NumericalAnswer returns, which can be wider than the one passed in.
std::string Numerical(const Fraction& value, double tolerance) {
  const NumericalValue answer = NumericalAnswer(value, tolerance);
  char text[32];
  std::snprintf(text, sizeof text, "%g", answer.tolerance);
  return "{1:NUMERICAL:=" + answer.text + ":" + text + "}";
}

// A SHORTANSWER sub-question worth one mark. Each alternative has its own '=', so a match with any
// of them earns the full mark, unlike MultiChoice, where a single one is marked.
std::string ShortAnswer(const std::vector<std::string>& right) {
  std::string cloze = "{1:SHORTANSWER:";
  for (std::size_t i = 0; i < right.size(); ++i) {
    if (i > 0) cloze += '~';
    cloze += '=' + ClozeEscaped(right[i]);
  }
  return cloze + "}";
}

// The quadrants in the order given, with the separator only between them: {2, 1} in Arabic
// numerals with "-" gives "2-1", and an empty list gives an empty string.
std::string Joined(const std::vector<int>& quadrants, bool roman, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < quadrants.size(); ++i) {
    if (i > 0) text += separator;
    text += roman ? QuadrantNumeral(quadrants[i]) : std::to_string(quadrants[i]);
  }
  return text;
}

/// The line of a trace: "tiene" / "no tiene", then its two coordinates when it exists.
std::string TraceLine(const ExactTrace& trace, bool horizontal, double tolerance) {
  std::string line =
      Html(horizontal ? Tr("Moodle", "Traza horizontal:") : Tr("Moodle", "Traza vertical:"));
  // The index follows the order of the two choices: 0 is "tiene", 1 is "no tiene". Swapping the
  // words without the indices would mark the wrong one.
  line +=
      ' ' + MultiChoice({Tr("Moodle", "tiene"), Tr("Practica", "no tiene")}, trace.exists ? 0 : 1);
  if (trace.exists) {
    line += "; " + Html(Tr("Moodle", "abscisa")) + ' ' + Numerical(trace.x, tolerance);
    line += ", " + Html(horizontal ? Tr("Moodle", "alejamiento") : Tr("Moodle", "cota")) + ' ' +
            Numerical(horizontal ? trace.depth : trace.height, tolerance);
  }
  return "<p>" + line + "</p>\n";
}

// Depths are printed as the exercise stores them, without the Negated that ExerciseName applies,
// so they agree in sign with the traces from ExerciseTraces.
std::string Statement(const LinePoints& p) {
  return "A (" + std::to_string(p.ax) + ", " + std::to_string(p.ad) + ", " + std::to_string(p.az) +
         ")   B (" + std::to_string(p.bx) + ", " + std::to_string(p.bd) + ", " +
         std::to_string(p.bz) + ")";
}

// QuestionHtml writes this name in the image link and MoodleBankXml in the file element; both must
// use the same number or the picture is not found.
std::string PictureName(int number) { return "recta-" + std::to_string(number) + ".png"; }

/// The question text as HTML: the statement, the picture, then the sub-questions.
std::string QuestionHtml(const Exercise& exercise, int number, PracticeMode mode) {
  const bool picture = mode == PracticeMode::Picture;
  const double tolerance = picture ? kPictureTolerance : 0;
  std::string html = "<p>" +
                     Html(picture ? Tr("Moodle",
                                       "Lea en el dibujo la recta AB: diga su nombre, sus trazas "
                                       "y los cuadrantes que atraviesa.")
                                  : Tr("Moodle",
                                       "Dibuje la recta AB en el sistema diédrico, halle sus "
                                       "trazas y diga su nombre y los cuadrantes que atraviesa.")) +
                     "</p>\n";
  html += "<p>" + Html(Statement(exercise.points)) + "</p>\n";
  if (picture) {
    // Moodle replaces @@PLUGINFILE@@ with the address of the question's own files, so the name
    // after it must be that of the attached file.
    html += "<p><img src=\"@@PLUGINFILE@@/" + PictureName(number) + "\" alt=\"" +
            XmlEscaped(Tr("Moodle", "Dibujo diédrico de la recta AB")) + "\" width=\"" +
            std::to_string(Session::kPictureWidth) + "\" height=\"" +
            std::to_string(Session::kPictureHeight) + "\"></p>\n";
  }
  std::vector<std::string> names;
  std::size_t right = 0;
  const std::string name = ExerciseName(exercise);
  // The comparison uses the names as LineNames gives them, since ExerciseName answers in that
  // form; the student sees the ShownLineText form. The size of names before the push is the index
  // the candidate is about to get.
  for (const std::string& candidate : LineNames()) {
    if (candidate == name) right = names.size();
    names.push_back(ShownLineText(candidate));
  }
  html += "<p>" + Html(Tr("Moodle", "Nombre:")) + ' ' + MultiChoice(names, right) + "</p>\n";
  const ExactTraces traces = ExerciseTraces(exercise);
  html += TraceLine(traces.h, true, tolerance);
  html += TraceLine(traces.v, false, tolerance);
  const LinePoints& p = exercise.points;
  // DescribeQuadrants gets the depths with their sign turned, as NameLine does in ExerciseName,
  // whereas TracesOf takes them as stored. Passing them unturned here would describe a different
  // line.
  const std::vector<int> quadrants =
      DescribeQuadrants(p.ax, Negated(p.ad), p.az, p.bx, Negated(p.bd), p.bz).quadrants;
  html += "<p>" + Html(Tr("Moodle", "Cuadrantes que atraviesa, en orden:")) + ' ' +
          ShortAnswer(QuadrantAnswers(quadrants)) + "<br>" +
          Html(Tr("Moodle", "(en números romanos o arábigos, separados por comas: II, I, IV)")) +
          "</p>\n";
  return html;
}

/// The general feedback: the worksheet key's lines for the exercise.
std::string FeedbackHtml(const Exercise& exercise) {
  std::string html;
  for (const std::string& line : Solution(exercise)) html += "<p>" + Html(line) + "</p>\n";
  return html;
}

// Escapes text once for XML, whatever it holds. Callers pass finished HTML, so <p> becomes
// &lt;p&gt; and an entity such as &lt; becomes &amp;lt;; reading the XML undoes just this layer
// and leaves the HTML intact. The indent and tag are written as they are.
void Element(std::string& xml, std::string_view indent, std::string_view tag,
             std::string_view text) {
  xml += std::string(indent) + "<" + std::string(tag) + ">" + XmlEscaped(text) + "</" +
         std::string(tag) + ">\n";
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
  std::string xml;
  for (char c : text) {
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      case '\'':
        xml += "&apos;";
        break;
      default: {
        // Where char is signed, the bytes of a UTF-8 letter such as é are negative and would count
        // as below 0x20; the unsigned value keeps them from being turned into blanks.
        const auto byte = static_cast<unsigned char>(c);
        xml += byte < 0x20 && c != '\t' && c != '\n' && c != '\r' ? ' ' : c;
      }
    }
  }
  return xml;
}

// Goes through the text once, so an added backslash is not escaped again: a/b<c becomes a\/b&lt;c,
// and a single backslash becomes two.
std::string ClozeEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return Html(escaped);
}

std::vector<std::string> QuadrantAnswers(const std::vector<int>& quadrants) {
  if (quadrants.empty()) return {Tr("Practica", "ninguno")};
  std::vector<std::string> answers;
  // Keeps the first of equal answers. For the single quadrant {1}, both orders and all four
  // separators give the same text, so the sixteen strings from Joined shrink to the Roman and the
  // Arabic form.
  const auto add = [&answers](const std::string& answer) {
    for (const std::string& known : answers) {
      if (known == answer) return;
    }
    answers.push_back(answer);
  };
  // A line can be followed from either end, so the quadrants read backwards are just as right.
  const std::vector<int> reversed(quadrants.rbegin(), quadrants.rend());
  for (const std::vector<int>* order : {&quadrants, &reversed}) {
    add(QuadrantList(*order));
    for (bool roman : {true, false}) {
      for (std::string_view separator : {", ", ",", " ", "-"}) {
        add(Joined(*order, roman, separator));
      }
    }
  }
  return answers;
}

// Works in integers, so the text carries no binary rounding. The denominator must be above zero:
// with zero the first loop below would not end, as 0 % 2 stays 0.
NumericalValue NumericalAnswer(const Fraction& value, double tolerance) {
  // A fraction has a finite decimal when its denominator is 2^a 5^b: then value * 10^k is whole
  // for k = max(a, b).
  std::int64_t rest = value.den;
  int twos = 0;
  int fives = 0;
  while (rest % 2 == 0) rest /= 2, ++twos;
  while (rest % 5 == 0) rest /= 5, ++fives;
  // What is left after the twos and fives decides: 7/40 has 40 = 2^3 * 5, so rest is 1 and three
  // places give 0.175 exactly. 1/3 leaves rest 3 and gets two places.
  const int places = rest == 1 ? std::max(twos, fives) : 2;
  std::int64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // value * scale rounded half away from zero, in integers.
  const std::int64_t scaled = value.num * scale;
  // Integer division cuts toward zero, so half the denominator is added with the sign of the
  // value: 2/3 gives (200 + 1) / 3 = 67 and -1/3 gives (-100 - 1) / 3 = -33. When the division is
  // exact, the added half is cut away again.
  const std::int64_t whole =
      (scaled >= 0 ? scaled + value.den / 2 : scaled - value.den / 2) / value.den;
  // The sign is set aside because -33 / 100 is 0 and would lose it; it returns from whole in the
  // result. A value that rounds to zero, such as -1/300, thus reads 0.00 without a minus.
  const std::int64_t magnitude = whole < 0 ? -whole : whole;
  std::string digits = std::to_string(magnitude / scale);
  if (places > 0) {
    // The remainder loses its leading zeros as a number, so they are put back: 1/20 has two places
    // and remainder 5, which becomes "05" and gives 0.05.
    std::string fraction = std::to_string(magnitude % scale);
    digits += '.' + std::string(static_cast<std::size_t>(places) - fraction.size(), '0') + fraction;
  }
  return {(whole < 0 ? "-" : "") + digits, rest == 1 ? tolerance : tolerance + 0.01};
}

std::string MoodleBankXml(const std::vector<Exercise>& exercises, std::string_view title,
                          PracticeMode mode) {
  // A title of nothing but blanks and tabs counts as empty; any other title is kept whole, outer
  // blanks included.
  const std::string heading = title.find_first_not_of(" \t") == std::string_view::npos
                                  ? Tr("Fichas", "Ficha de rectas")
                                  : std::string(title);
  // Moodle splits a category path at '/': a slash of the title itself is written twice.
  std::string category = "$course$/top/";
  // Only the category doubles the slash: the title 1/2 becomes 1//2 here, while the question names
  // below use heading unchanged.
  for (char c : heading) category += c == '/' ? std::string("//") : std::string(1, c);

  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  xml += "  <question type=\"category\">\n    <category>\n";
  Element(xml, "      ", "text", category);
  xml += "    </category>\n    <info format=\"html\">\n      <text></text>\n    </info>\n";
  xml += "  </question>\n";
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const Exercise& exercise = exercises[i];
    const int number = static_cast<int>(i) + 1;
    xml += "  <question type=\"cloze\">\n    <name>\n";
    // The seed shown is the exercise's own, not the sheet's: in a set from seed 7, the third
    // exercise shows 9 if its first seed was taken, and a larger one if later seeds were tried.
    Element(xml, "      ", "text",
            Arg(Tr("Moodle", "%1 · ejercicio %2 (semilla %3)"),
                {heading, std::to_string(number), std::to_string(exercise.seed)}));
    xml += "    </name>\n    <questiontext format=\"html\">\n";
    Element(xml, "      ", "text", QuestionHtml(exercise, number, mode));
    if (mode == PracticeMode::Picture) {
      // The picture the practice window shows in its drawing mode: ruled ground line, labels
      // set apart, so that the traces can be read off to within the tolerance.
      Canvas canvas(Session::kPictureWidth, Session::kPictureHeight);
      DrawPracticePicture(canvas, exercise.points);
      // Written without Element because neither base64 nor the picture's name contains a character
      // XML needs escaped. The file stands inside questiontext, beside the text that links to it.
      xml += "      <file name=\"" + PictureName(number) + "\" path=\"/\" encoding=\"base64\">" +
             Base64(EncodePng(canvas)) + "</file>\n";
    }
    xml += "    </questiontext>\n    <generalfeedback format=\"html\">\n";
    Element(xml, "      ", "text", FeedbackHtml(exercise));
    xml += "    </generalfeedback>\n";
    xml += "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
    xml += "  </question>\n";
  }
  xml += "</quiz>\n";
  return xml;
}
