// SPDX-License-Identifier: GPL-3.0-or-later
// Captures the canvas's glyph table from the installed fonts.
//
//   brelox_fontgen OUTPUT              writes the table's source to OUTPUT
//   brelox_fontgen OUTPUT COMMITTED    also fails unless COMMITTED holds the same source
//
// Exits 77 when a family of the table is not installed, so that a test can be skipped.

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>

#include "fontgen/glyph_capture.h"
#include "fontgen/glyph_set.h"
#include "fontgen/table_source.h"
#include "graphics/glyph_table.h"

namespace {

constexpr int kSkipped = 77;

bool ReadFile(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int Run(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT [COMMITTED]\n", argv[0]);
    return 2;
  }
  const std::vector<char32_t> codes = TableCodes();
  const std::vector<std::string> names = TableFamilies();
  if (codes.size() != static_cast<std::size_t>(kGlyphCount) ||
      names.size() != static_cast<std::size_t>(kGlyphFamilyCount)) {
    std::fprintf(stderr,
                 "fontgen: %zu characters in %zu families; graphics/glyph_table.h "
                 "declares %d in %d\n",
                 codes.size(), names.size(), kGlyphCount, kGlyphFamilyCount);
    return 1;
  }
  for (const std::string& name : names) {
    if (!FamilyInstalled(QString::fromStdString(name))) {
      std::fprintf(stderr, "fontgen: the font family %s is not installed\n", name.c_str());
      return kSkipped;
    }
  }

  std::vector<CapturedFamily> families;
  for (const std::string& name : names) {
    CapturedFamily family{name, {}};
    for (int size : TablePixelSizes(name)) {
      family.faces.push_back(CaptureFace(QString::fromStdString(name), size, codes));
    }
    families.push_back(std::move(family));
  }
  const std::string source = TableSource(codes, families);

  std::ofstream out(argv[1], std::ios::binary);
  out << source;
  if (!out.flush()) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc == 3) {
    std::string committed;
    if (!ReadFile(argv[2], committed)) {
      std::fprintf(stderr, "fontgen: cannot read %s\n", argv[2]);
      return 1;
    }
    if (committed != source) {
      std::fprintf(stderr,
                   "fontgen: %s differs from the glyphs the installed fonts give (%s); run "
                   "scripts/make_glyphs.sh\n",
                   argv[2], argv[1]);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
}
