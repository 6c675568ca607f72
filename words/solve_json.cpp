// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/solve_json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "geometry/chapter.h"
#include "geometry/exact_traces.h"
#include "geometry/quadrants.h"
#include "words/classification.h"

namespace {

std::string Quoted(const Fraction& f) { return "\"" + FractionText(f) + "\""; }

std::string Field(std::string_view key, const std::string& value) {
  return JsonQuoted(key) + ": " + value;
}

/// A trace: its point with the two coordinates that vary on that plane, "none" when the line
/// does not meet the plane, "contained" when it lies in it.
std::string TraceValue(const ExactTrace& trace, bool horizontal) {
  if (trace.inPlane) return "\"contained\"";
  if (!trace.exists) return "\"none\"";
  return "{" + Field("abscissa", Quoted(trace.x)) + ", " +
         (horizontal ? Field("depth", Quoted(trace.depth))
                     : Field("height", Quoted(trace.height))) +
         "}";
}

std::string MeetingValue(const PlaneMeeting& meeting) {
  switch (meeting.kind) {
    case Meeting::Point:
      return "{" + Field("abscissa", Quoted(meeting.point.x)) + ", " +
             Field("depth", Quoted(meeting.point.depth)) + ", " +
             Field("height", Quoted(meeting.point.height)) + "}";
    case Meeting::Contained:
      return "\"contained\"";
    case Meeting::Parallel:
    case Meeting::NoLine:
      break;
  }
  return "\"none\"";
}

std::string PointValue(std::int32_t x, std::int32_t depth, std::int32_t height) {
  return "{" + Field("abscissa", std::to_string(x)) + ", " + Field("depth", std::to_string(depth)) +
         ", " + Field("height", std::to_string(height)) + "}";
}

/// The quadrants in the order met; none for a line in H or in V, nor for A = B, which is no line.
std::string QuadrantsValue(const LinePoints& p) {
  const QuadrantReport report =
      DescribeQuadrants(p.ax, Negated(p.ad), p.az, p.bx, Negated(p.bd), p.bz);
  static constexpr const char* kRoman[] = {"", "I", "II", "III", "IV"};
  std::string text = "[";
  if (!report.isPoint) {
    for (std::size_t i = 0; i < report.quadrants.size(); ++i) {
      if (i > 0) text += ", ";
      text += JsonQuoted(kRoman[report.quadrants[i]]);
    }
  }
  return text + "]";
}

std::string AngleValue(const std::optional<double>& degrees) {
  return degrees ? JsonNumber(*degrees) : "null";
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      quoted += escaped;
    } else {
      quoted += c;  // bytes of UTF-8 sequences pass as they are
    }
  }
  return quoted + "\"";
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // The fewest significant digits that read back as the same double; 17 always do. (The
  // floating-point std::to_chars is missing from some standard libraries the core is built with.)
  char digits[40];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(digits, sizeof digits, "%.*g", precision, value);
    if (std::strtod(digits, nullptr) == value) break;
  }
  // JSON's decimal point, whatever the C library's locale says
  std::string text = digits;
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

std::string SolveJson(const LinePoints& p) {
  // the classification reads the stored coordinates, whose depths are negated
  const std::int32_t ay = Negated(p.ad);
  const std::int32_t by = Negated(p.bd);
  const ExactTraces traces = TracesOf(p.ax, p.ad, p.az, p.bx, p.bd, p.bz);
  const TrueLength length = TrueLengthOf(p);
  const std::string fields[] = {
      Field("A", PointValue(p.ax, p.ad, p.az)),
      Field("B", PointValue(p.bx, p.bd, p.bz)),
      Field("name", JsonQuoted(NameLine(p.ax, ay, p.az, p.bx, by, p.bz))),
      Field("definition", JsonQuoted(DefineLine(p.ax, ay, p.az, p.bx, by, p.bz))),
      Field("horizontal_trace", TraceValue(traces.h, true)),
      Field("vertical_trace", TraceValue(traces.v, false)),
      Field("first_bisector", MeetingValue(MeetFirstBisector(p))),
      Field("second_bisector", MeetingValue(MeetSecondBisector(p))),
      Field("quadrants", QuadrantsValue(p)),
      Field("true_length_squared", std::to_string(length.squared)),
      Field("true_length", JsonNumber(length.length)),
      Field("angle_with_H", AngleValue(length.alphaDegrees)),
      Field("angle_with_V", AngleValue(length.betaDegrees)),
  };
  std::string json = "{\n";
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    json += "  " + fields[i] + (i + 1 < std::size(fields) ? ",\n" : "\n");
  }
  return json + "}\n";
}
