// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "app/language.h"
#include "app/worksheet.h"
#include "geometry/stretches.h"
#include "practice/exercise.h"
#include "practice/worksheet_layout.h"

namespace {

// Pen widths and mark sizes on paper, in millimetres.
constexpr double kGroundPen = 0.3;
constexpr double kThinPen = 0.18;
constexpr double kHiddenPen = 0.25;
constexpr double kVisiblePen = 0.6;
constexpr double kPointRadius = 0.55;
constexpr double kTraceRadius = 0.9;
// How far each projection runs past its last trace or point, in world units.
constexpr double kOverrun = 20;
// No drawing strays further from the origin than this, in world units.
constexpr double kReach = 205;

const QColor kInk(0, 0, 0);
const QColor kReferenceInk(90, 90, 90);

QPen Pen(const PaperFrame& frame, double widthMm, const QColor& color,
         Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(color, frame.Mm(widthMm), style, Qt::FlatCap, Qt::RoundJoin);
  return pen;
}

/// A pen of dashes `dash` mm long with gaps of `gap` mm, whatever its width.
QPen DashedPen(const PaperFrame& frame, double widthMm, const QColor& color, double dash,
               double gap) {
  QPen pen = Pen(frame, widthMm, color);
  pen.setDashPattern({dash / widthMm, gap / widthMm});
  return pen;
}

QFont LabelFont(double points, bool italic) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setItalic(italic);
  return font;
}

/// A projection's designed label in the current lettering.
QString Lettering(std::string_view designed) { return QString::fromStdString(Lettered(designed)); }

void Dot(QPainter& painter, const PaperFrame& frame, QPointF at, double radiusMm, bool hollow) {
  painter.save();
  painter.setPen(hollow ? Pen(frame, kThinPen, kInk) : Qt::NoPen);
  painter.setBrush(hollow ? QColor(Qt::white) : kInk);
  painter.drawEllipse(at, frame.Mm(radiusMm), frame.Mm(radiusMm));
  painter.restore();
}

double Value(const Fraction& f) { return static_cast<double>(f.num) / static_cast<double>(f.den); }

/// The line A + t (B - A) in the user's terms: abscissa, depth and height at t.
struct SpaceLine {
  double ax, ad, az, bx, bd, bz;

  double X(double t) const { return ax + t * (bx - ax); }
  double D(double t) const { return ad + t * (bd - ad); }
  double Z(double t) const { return az + t * (bz - az); }
  /// Where a coordinate running from ca (at A) to cb (at B) is zero: t = ca / (ca - cb).
  static std::optional<double> Zero(double ca, double cb) {
    if (ca == cb) return std::nullopt;
    return ca / (ca - cb);
  }
};

/// Narrows [lo, hi] so that f(t) = f0 + f1 t stays within the reach of the drawing.
void KeepWithinReach(double f0, double f1, double& lo, double& hi) {
  if (f1 == 0) return;
  double t1 = (-kReach - f0) / f1;
  double t2 = (kReach - f0) / f1;
  if (t1 > t2) std::swap(t1, t2);
  lo = std::max(lo, t1);
  hi = std::min(hi, t2);
}

/// A drawn piece of the line between two parameters, seen or hidden as the line's stretch there.
struct Piece {
  double t0, t1;
  bool visible;
};

/// The line's stretches, seen or hidden, cut to the part of the line the sheet draws.
std::vector<Piece> Pieces(const SpaceLine& line, const StretchReport& report, bool profileView) {
  const std::optional<double> tH = SpaceLine::Zero(line.az, line.bz);
  const std::optional<double> tV = SpaceLine::Zero(line.ad, line.bd);
  double lo = 0;
  double hi = 1;
  for (const std::optional<double>& t : {tH, tV}) {
    if (t) {
      lo = std::min(lo, *t);
      hi = std::max(hi, *t);
    }
  }
  // Past the outermost point or trace by kOverrun units of the coordinate that changes fastest.
  const double speed = std::max(
      {std::abs(line.bx - line.ax), std::abs(line.bd - line.ad), std::abs(line.bz - line.az)});
  lo -= kOverrun / speed;
  hi += kOverrun / speed;
  KeepWithinReach(line.ax, line.bx - line.ax, lo, hi);
  KeepWithinReach(line.ad, line.bd - line.ad, lo, hi);
  KeepWithinReach(line.az, line.bz - line.az, lo, hi);
  if (profileView) {
    KeepWithinReach(line.ax + line.ad, (line.bx + line.bd) - (line.ax + line.ad), lo, hi);
  }

  std::vector<Piece> pieces;
  for (const Stretch& stretch : report.stretches) {
    const double t0 = std::max(lo, stretch.tMin ? stretch.tMin->Value() : lo);
    const double t1 = std::min(hi, stretch.tMax ? stretch.tMax->Value() : hi);
    if (t1 > t0) pieces.push_back({t0, t1, stretch.Seen()});
  }
  return pieces;
}

/// A quarter turn about (cx, 0) that lays a horizontal projection (cx, -d) onto the ground line
/// at (cx + d, 0), as the profile view is folded down: (cx + d sin s, -d cos s) for s in 0..90°.
void QuarterTurn(QPainter& painter, const PaperFrame& frame, double cx, double d) {
  QPainterPath path(frame.At(cx, -d));
  constexpr int kSteps = 24;
  for (int i = 1; i <= kSteps; ++i) {
    const double s = std::numbers::pi / 2 * i / kSteps;
    path.lineTo(frame.At(cx + d * std::sin(s), -d * std::cos(s)));
  }
  painter.drawPath(path);
}

/// The profile view of a line whose points share the abscissa: the depth is laid out along the
/// ground line from that abscissa, so a point of depth d and height z shows at (x + d, z).
void DrawProfileView(QPainter& painter, const PaperFrame& frame, const SpaceLine& line,
                     const ExactTraces& traces, const StretchReport& report) {
  const double x = line.ax;
  painter.setPen(DashedPen(frame, kThinPen, kReferenceInk, 0.6, 0.6));
  painter.setBrush(Qt::NoBrush);
  for (const auto& [d, z] : {std::pair{line.ad, line.az}, std::pair{line.bd, line.bz}}) {
    if (d == 0) continue;  // a point on the vertical plane is its own profile projection
    QuarterTurn(painter, frame, x, d);
    painter.drawLine(frame.At(x, z), frame.At(x + d, z));
    painter.drawLine(frame.At(x + d, 0), frame.At(x + d, z));
  }
  // The horizontal trace found in the profile view on the ground line, turned back to h.
  if (traces.h.exists && Value(traces.h.depth) != 0) {
    QuarterTurn(painter, frame, x, Value(traces.h.depth));
  }

  for (const Piece& s : Pieces(line, report, true)) {
    painter.setPen(s.visible ? Pen(frame, kVisiblePen, kInk)
                             : DashedPen(frame, kHiddenPen, kInk, 1.5, 1.0));
    painter.drawLine(frame.At(x + line.D(s.t0), line.Z(s.t0)),
                     frame.At(x + line.D(s.t1), line.Z(s.t1)));
  }
  Dot(painter, frame, frame.At(x + line.ad, line.az), kPointRadius, false);
  Dot(painter, frame, frame.At(x + line.bd, line.bz), kPointRadius, false);
}

/// Joins one trace's two projections, (x, plainY) and (x, primedY), with a dash-dot reference
/// line and marks them with rings.
void DrawTrace(QPainter& painter, const PaperFrame& frame, double x, double plainY,
               double primedY) {
  QPen reference = Pen(frame, kThinPen, kReferenceInk, Qt::DashDotLine);
  painter.setPen(reference);
  painter.drawLine(frame.At(x, plainY), frame.At(x, primedY));
  Dot(painter, frame, frame.At(x, plainY), kTraceRadius, true);
  Dot(painter, frame, frame.At(x, primedY), kTraceRadius, true);
}

/// Writes a mark's label where the layout set it: beside the mark on the side its box lies,
/// which a mirrored frame turns the other way on paper, its middle level with the box's.
void MarkLabel(QPainter& painter, const PaperFrame& frame, const KeyMark& mark) {
  const QString text = Lettering(mark.designed);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const QPointF at = frame.At(mark.x, mark.y);
  const double width = metrics.horizontalAdvance(text);
  const bool besideRight = mark.label.left >= 0;
  const bool right = besideRight != frame.mirrored;
  // The gap between the mark and the label's near end, whichever side the label is on.
  const double gap =
      frame.Mm(besideRight ? mark.label.left : -(mark.label.left + mark.label.width));
  const double x = right ? at.x() + gap : at.x() - gap - width;
  const double middle = at.y() + frame.Mm(mark.label.top + mark.label.height / 2);
  painter.drawText(QPointF(x, middle + (metrics.ascent() - metrics.descent()) / 2), text);
}

}  // namespace

void DrawGroundLine(QPainter& painter, const PaperFrame& frame) {
  painter.save();
  const int half = frame.halfLength;
  painter.setPen(Pen(frame, kGroundPen, kInk));
  painter.drawLine(frame.At(-half, 0), frame.At(half, 0));
  // The two strokes that mark the ends, 10 units long and 10 units below the line.
  painter.drawLine(frame.At(-half, -10), frame.At(-half + 10, -10));
  painter.drawLine(frame.At(half - 10, -10), frame.At(half, -10));

  // A tick every 10 units under the line, a longer one every 50, and the abscissa 0 across it.
  painter.setPen(Pen(frame, kThinPen, kInk));
  for (int x = -half; x <= half; x += 10) {
    const double below = x == 0 ? 2.0 : (x % 50 == 0 ? 1.4 : 0.8);
    const double above = x == 0 ? 2.0 : 0;
    painter.drawLine(frame.At(x, 0) + QPointF(0, frame.Mm(below)),
                     frame.At(x, 0) - QPointF(0, frame.Mm(above)));
  }
  painter.setFont(LabelFont(kRulerNumberPoints, false));
  painter.setPen(kReferenceInk);
  const QFontMetricsF metrics(painter.font(), painter.device());
  for (int x : RulerNumbers(half)) {
    const QString text = QString::number(x);
    const QPointF at = frame.At(x, 0);
    painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) / 2,
                             at.y() + frame.Mm(2.2) + metrics.ascent()),
                     text);
  }
  painter.setPen(kInk);
  painter.setFont(LabelFont(7, false));
  const QPointF end = frame.At(half, 0);
  const QFontMetricsF big(painter.font(), painter.device());
  // The ground line's letters, as the 3D view writes them, over the line at its end.
  const QString groundLine = QTr("Vista3D", "LT");
  const double left = frame.mirrored ? end.x() : end.x() - big.horizontalAdvance(groundLine);
  painter.drawText(QPointF(left, end.y() - frame.Mm(1.0)), groundLine);
  painter.restore();
}

void DrawKeyPicture(QPainter& painter, const PaperFrame& frame, const Exercise& exercise) {
  painter.save();
  DrawGroundLine(painter, frame);

  const LinePoints& p = exercise.points;
  const SpaceLine line{static_cast<double>(p.ax), static_cast<double>(p.ad),
                       static_cast<double>(p.az), static_cast<double>(p.bx),
                       static_cast<double>(p.bd), static_cast<double>(p.bz)};
  const ExactTraces traces = ExerciseTraces(exercise);
  const StretchReport report = DescribeStretches({p.ax, p.ad, p.az}, {p.bx, p.bd, p.bz});
  const bool sameAbscissa = p.ax == p.bx;
  const bool onePoint = sameAbscissa && p.ad == p.bd && p.az == p.bz;
  painter.setFont(LabelFont(7, true));

  // Reference lines: each point's two projections joined across the ground line.
  painter.setPen(Pen(frame, kThinPen, kReferenceInk));
  for (const auto& [x, d, z] :
       {std::tuple{line.ax, line.ad, line.az}, std::tuple{line.bx, line.bd, line.bz}}) {
    painter.drawLine(frame.At(x, std::min({-d, z, 0.0})), frame.At(x, std::max({-d, z, 0.0})));
  }

  if (!onePoint) {
    if (sameAbscissa) DrawProfileView(painter, frame, line, traces, report);
    // Both projections of each stretch: horizontal (x, -d) and vertical (x, z).
    for (const Piece& s : Pieces(line, report, sameAbscissa)) {
      painter.setPen(s.visible ? Pen(frame, kVisiblePen, kInk)
                               : DashedPen(frame, kHiddenPen, kInk, 1.5, 1.0));
      painter.drawLine(frame.At(line.X(s.t0), -line.D(s.t0)),
                       frame.At(line.X(s.t1), -line.D(s.t1)));
      painter.drawLine(frame.At(line.X(s.t0), line.Z(s.t0)), frame.At(line.X(s.t1), line.Z(s.t1)));
    }
  }

  // The traces: h on H with h` on the ground line; v on the ground line with v` on V.
  if (traces.h.exists) DrawTrace(painter, frame, Value(traces.h.x), -Value(traces.h.depth), 0);
  if (traces.v.exists) DrawTrace(painter, frame, Value(traces.v.x), 0, Value(traces.v.height));

  // The points last, over the lines, then every label where the layout sets it apart.
  for (const auto& [x, y] : {std::pair{line.ax, -line.ad}, std::pair{line.ax, line.az},
                             std::pair{line.bx, -line.bd}, std::pair{line.bx, line.bz}}) {
    Dot(painter, frame, frame.At(x, y), kPointRadius, false);
  }
  painter.setFont(LabelFont(kMarkLabelPoints, true));
  painter.setPen(kInk);
  for (const KeyMark& mark : KeyMarks(exercise, frame.unit / frame.millimetre, frame.halfLength)) {
    MarkLabel(painter, frame, mark);
  }
  painter.restore();
}
