// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Reading a PDF the program wrote as a reader would: its text, the words with their boxes, and
// its pages as pictures, through the poppler tools.

/// Runs a poppler tool; an empty result when it is not installed.
inline std::optional<QByteArray> Poppler(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return QByteArray();
  return process.readAllStandardOutput();
}

/// Text of the PDF, line by line as laid out, with ligatures undone and every run of blanks made
/// one space; pages end in a form feed.
inline QString PdfText(const QString& path) {
  const std::optional<QByteArray> out =
      Poppler(QStringLiteral("pdftotext"), {"-layout", path, "-"});
  if (!out) return {};
  QString text = QString::fromUtf8(*out).normalized(QString::NormalizationForm_KC);
  text.replace(QRegularExpression(QStringLiteral("[ \\t\\n]+")), QStringLiteral(" "));
  return text;
}

/// A word pdftotext found on a page, with its box in millimetres.
struct Word {
  QString text;
  QRectF box;
};

/// The words of each page of the PDF with their boxes.
inline std::vector<std::vector<Word>> PdfWords(const QString& path) {
  const std::optional<QByteArray> out = Poppler(QStringLiteral("pdftotext"), {"-bbox", path, "-"});
  std::vector<std::vector<Word>> pages;
  if (!out) return pages;
  static const QRegularExpression tag(
      QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  constexpr double kMmPerPoint = 25.4 / 72;
  for (const QRegularExpressionMatch& m : tag.globalMatch(QString::fromUtf8(*out))) {
    if (m.captured(0).startsWith(QLatin1String("<page"))) {
      pages.emplace_back();
      continue;
    }
    if (pages.empty()) continue;
    const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
    pages.back().push_back({m.captured(5), QRectF(from * kMmPerPoint, to * kMmPerPoint)});
  }
  return pages;
}

/// The millimetres per unit a page prints in its scale line, "1 unidad = 0,4 mm".
inline double PrintedScale(const QString& pageText) {
  static const QRegularExpression scale(QStringLiteral("1 unidad = (\\d+),(\\d) mm"));
  const QRegularExpressionMatch m = scale.match(pageText);
  if (!m.hasMatch()) return 0;
  return m.captured(1).toInt() + m.captured(2).toInt() / 10.0;
}

/// One page rendered in grey at dpi dots per inch.
inline QImage RenderPage(const QString& path, int page, int dpi, const QString& folder) {
  const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
  const QString number = QString::number(page);
  if (!Poppler(QStringLiteral("pdftoppm"), {"-gray", "-r", QString::number(dpi), "-f", number, "-l",
                                            number, "-singlefile", path, prefix})) {
    return {};
  }
  return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

inline bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

/// Ink anywhere within r pixels of (x, y).
inline bool InkNear(const QImage& image, int x, int y, int r) {
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      if (Ink(image, x + dx, y + dy)) return true;
    }
  }
  return false;
}
