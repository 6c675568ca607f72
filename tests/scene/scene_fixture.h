// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>
#include <QtTest>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "geometry/line_state.h"
#include "geometry/solve.h"
#include "graphics/canvas.h"
#include "graphics/delgraph.h"
#include "session/captions.h"
#include "session/line_captions.h"

// Palette colours as the canvas stores them (0x00BBGGRR), and the red of the dashed pen.
constexpr ColorValue kBlack = 0x000000;
constexpr ColorValue kGreen = 0x00A800;
constexpr ColorValue kCyan = 0xA8A800;
constexpr ColorValue kRed = 0x0000A8;
constexpr ColorValue kLightGreen = 0x54FC54;
constexpr ColorValue kLightRed = 0x5454FC;
constexpr ColorValue kLightMagenta = 0xFC54FC;
constexpr ColorValue kYellow = 0x54FCFC;
constexpr ColorValue kWhite = 0xFCFCFC;
constexpr ColorValue kDashRed = 0x0000FF;

/// Captions kept by name, as the window would show them.
class RecordingCaptions : public Captions {
 public:
  void SetCaption(Caption which, const std::string& text) override { texts_[which] = text; }
  /// The caption last set, or "<unset>".
  QString Text(Caption which) const {
    const auto it = texts_.find(which);
    return it == texts_.end() ? QStringLiteral("<unset>") : QString::fromStdString(it->second);
  }
  void Clear() { texts_.clear(); }
  /// Sets each caption of the list, in order.
  void Record(const CaptionTexts& captions) {
    for (const auto& [which, text] : captions) SetCaption(which, text);
  }

 private:
  std::map<Caption, std::string> texts_;
};

/// Two points as the user enters them: abscissa, depth, height.
struct UserLine {
  int ax, ad, ah, bx, bd, bh;
};
Q_DECLARE_METATYPE(UserLine)

/// What a box of pixels (corners included) must show of one colour.
struct PixelSpan {
  enum Expect { All, Some, None };
  QRect box;
  ColorValue color;
  Expect expect;
};
using PixelSpans = std::vector<PixelSpan>;
Q_DECLARE_METATYPE(PixelSpans)

/// Single pixel, row or column helpers for the tables.
inline PixelSpan At(int x, int y, ColorValue color, PixelSpan::Expect e = PixelSpan::All) {
  return {QRect(QPoint(x, y), QPoint(x, y)), color, e};
}
inline PixelSpan Box(int x1, int y1, int x2, int y2, ColorValue color, PixelSpan::Expect e) {
  return {QRect(QPoint(x1, y1), QPoint(x2, y2)), color, e};
}

/// The window's paint box, attached, with world window 2 selected and the frame constants set.
struct SceneFixture {
  Canvas canvas{457, 417};
  Layer layer;
  TLineState line;
  RecordingCaptions captions;

  void Attach() {
    layer.AttachCanvas(canvas);
    layer.Windows().DeviceMaxX = 640;
    layer.Windows().DeviceMaxY = 480;
    layer.DefineWorldWindow(2, -200, -300, 400, 300);
    layer.SelectWorldWindow(2);
    line = TLineState{};
    SetFrameConstants(line);
    captions.Clear();
  }

  /// Solves the line through the points, after the line solved before, and records the
  /// captions its picture reports.
  void SolveLine(const UserLine& u) {
    line = Solve({u.ax, u.ad, u.ah, u.bx, u.bd, u.bh}, &line);
    captions.Record(DrawingCaptions(line));
  }

  /// Stores the points the way the window does: depths negated.
  void SetPoints(const UserLine& u) {
    line.AX = u.ax;
    line.AY = -u.ad;
    line.AZ = u.ah;
    line.BX = u.bx;
    line.BY = -u.bd;
    line.BZ = u.bh;
  }

  /// Pixels of the colour inside the box, corners included.
  int Count(const QRect& box, ColorValue color) const {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        if (canvas.Pixel(x, y) == color) ++n;
      }
    }
    return n;
  }

  /// Empty when every span holds, else a description of the first that does not.
  QString CheckSpans(const PixelSpans& spans) const {
    for (const PixelSpan& s : spans) {
      const int n = Count(s.box, s.color);
      const int area = s.box.width() * s.box.height();
      const bool ok = s.expect == PixelSpan::All    ? n == area
                      : s.expect == PixelSpan::Some ? n > 0
                                                    : n == 0;
      if (!ok) {
        static const char* const kNames[] = {"all", "some", "none"};
        return QStringLiteral("box (%1,%2)-(%3,%4) expected %5 of colour %6, found %7 of %8")
            .arg(s.box.left())
            .arg(s.box.top())
            .arg(s.box.right())
            .arg(s.box.bottom())
            .arg(QLatin1String(kNames[s.expect]))
            .arg(s.color, 6, 16, QLatin1Char('0'))
            .arg(n)
            .arg(area);
      }
    }
    return {};
  }
};

/// Fails the test with the first span that does not hold.
#define VERIFY_SPANS(fixture, ...)                             \
  do {                                                         \
    const QString failure = (fixture).CheckSpans(__VA_ARGS__); \
    QVERIFY2(failure.isEmpty(), qPrintable(failure));          \
  } while (false)
