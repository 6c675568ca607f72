// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of the browser parity test: for each case read from standard input, a
// fresh session driven as the window drives it (its activation, then the example or the line),
// and one JSON line out with the four visible captions, the readout and the SHA-256 of the
// picture's RGBA bytes. Cases, one per line:
//   limits                      the sliders' minimum, maximum and start position
//   example K                   example button K (0 horizontal ... 7 Corta_L_T)
//   line AX AD AZ BX BD BZ      a line as a shared link gives it
// A case may end in "constructions I T P C X Q": the four switches (bisectors, true length,
// profile projection, point C; 1 on) and the places of C and of the profile plane, set before
// the line; the answer then also holds the constructions' three captions.
// With --raw FILE the RGBA bytes of the last case are also written to FILE, for a closer look
// at a mismatch.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "session/captions.h"
#include "session/session.h"
#include "sha256.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

/// The picture as the browser's canvas holds it: R, G, B, A bytes, row after row.
std::vector<std::uint8_t> Rgba(const Canvas& picture) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height() * 4);
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Bits() + static_cast<std::size_t>(y) * picture.Stride();
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t pixel = row[x];  // 0xAARRGGBB
      bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
      bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
      bytes.push_back(static_cast<std::uint8_t>(pixel));
      bytes.push_back(static_cast<std::uint8_t>(pixel >> 24));
    }
  }
  return bytes;
}

std::string Limits() {
  std::string out = "{\"limits\":[";
  for (int track = 1; track <= 6; ++track) {
    const TrackBarRange range = Session::TrackBarLimits(track);
    if (track > 1) out += ',';
    out += '[' + std::to_string(range.minimum) + ',' + std::to_string(range.maximum) + ',' +
           std::to_string(range.start) + ']';
  }
  return out + "]}";
}

}  // namespace

int main(int argc, char** argv) {
  std::string rawPath;
  if (argc == 3 && std::string(argv[1]) == "--raw") {
    rawPath = argv[2];
  } else if (argc != 1) {
    std::cerr << "usage: parity_dump [--raw FILE] < cases\n";
    return 2;
  }

  std::vector<std::uint8_t> last;
  std::string input;
  while (std::getline(std::cin, input)) {
    std::istringstream words(input);
    std::string kind;
    if (!(words >> kind)) continue;
    if (kind == "limits") {
      std::cout << Limits() << '\n';
      continue;
    }

    Canvas picture(Session::kPictureWidth, Session::kPictureHeight);
    Session session(picture);
    session.FormActivate();
    int example = -1;
    LinePoints line{};
    const bool isExample =
        kind == "example" && words >> example && example >= 0 && example < kExampleCount;
    const bool isLine = !isExample && kind == "line" &&
                        words >> line.ax >> line.ad >> line.az >> line.bx >> line.bd >> line.bz;
    std::string tag;
    const bool constructions = (words >> tag) && tag == "constructions";
    if (constructions) {
      int on[4] = {};
      Constructions shown;
      words >> on[0] >> on[1] >> on[2] >> on[3] >> shown.pointAbscissa >> shown.profileAbscissa;
      shown.bisectors = on[0] != 0;
      shown.trueLength = on[1] != 0;
      shown.thirdProjection = on[2] != 0;
      shown.pointOnLine = on[3] != 0;
      session.SetConstructions(shown);
    }
    if (isExample) {
      session.LoadExample(static_cast<Example>(example));
    } else if (isLine) {
      session.LoadLine(line);
    } else {
      std::cerr << "parity_dump: cannot read the case \"" << input << "\"\n";
      return 2;
    }

    last = Rgba(picture);
    std::cout << "{\"nombre\":" << Quoted(session.CaptionText(Caption::nombre))
              << ",\"def\":" << Quoted(session.CaptionText(Caption::def))
              << ",\"trazaH\":" << Quoted(session.CaptionText(Caption::trazaH))
              << ",\"trazaV\":" << Quoted(session.CaptionText(Caption::trazaV))
              << ",\"readout\":" << Quoted(session.Readout()) << ",\"sha256\":\""
              << Sha256Hex(last.data(), last.size()) << '"';
    if (constructions) {
      const ConstructionTexts& texts = session.ConstructionCaptionTexts();
      std::cout << ",\"constructions\":[" << Quoted(texts.bisectors) << ','
                << Quoted(texts.trueLength) << ',' << Quoted(texts.pointC) << ']';
    }
    std::cout << "}\n";
  }

  if (!rawPath.empty()) {
    std::ofstream raw(rawPath, std::ios::binary);
    raw.write(reinterpret_cast<const char*>(last.data()),
              static_cast<std::streamsize>(last.size()));
    if (!raw) return 1;
  }
  return 0;
}
