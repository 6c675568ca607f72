// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/line_state.h"
#include "graphics/canvas.h"
#include "graphics/delgraph.h"
#include "scene/constructions.h"
#include "session/captions.h"
#include "session/construction_captions.h"
#include "session/trace_words.h"
#include "translation/notation.h"

// The window's state, shared by the desktop and the browser: the six sliders and the spin edits
// they feed, the two text panels, every caption and the picture. A face turns its input into the
// calls below and shows what the session reports back through a SessionView.

/// The hidden spin edits, in the window's order: abscissa, depth and height of A, then of B.
enum class SpinEdit { sAA, sAL, sAC, sBA, sBL, sBC };
constexpr int kSpinEditCount = 6;

/// The example buttons, in the window's order.
enum class Example { horizontal, frontal, vertical, DePunta, Perfil, Oblicua, paralela, Corta_L_T };
constexpr int kExampleCount = 8;

/// Limits and start position of one slider.
struct TrackBarRange {
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t start;
};

/// What a face is told. Every call reports a change that has already happened in the session.
class SessionView {
 public:
  virtual ~SessionView() = default;
  /// A slider moved because of the session itself (an example, a link), not the user.
  virtual void TrackBarMoved(int /*track*/, std::int32_t /*position*/) {}
  virtual void SpinEditChanged(SpinEdit /*edit*/, std::int32_t /*value*/) {}
  virtual void CaptionChanged(Caption /*which*/, const std::string& /*text*/) {}
  /// The introduction (Memo1) or the help panel (Memo2) was shown or hidden.
  virtual void PanelsChanged() {}
  /// One recomputation has ended; the changed part of the picture waits in Canvas::TakeDirty.
  virtual void Recomputed() {}
  /// A developer command drew on the picture outside a recomputation.
  virtual void PictureChanged() {}
  /// The captions of the constructions changed (ConstructionCaptionTexts).
  virtual void ConstructionCaptionsChanged() {}
};

class Session {
 public:
  static constexpr int kPictureWidth = 457;
  static constexpr int kPictureHeight = 417;

  /// A session drawing on `picture`, which must outlive it and be kPictureWidth x
  /// kPictureHeight.
  explicit Session(Canvas& picture, SessionView* view = nullptr);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void SetView(SessionView* view) { view_ = view; }

  Canvas& Picture() { return picture_; }
  const Canvas& Picture() const { return picture_; }

  /// The window's activation: binds the session's layer to the picture, clears it to black and
  /// sets the frame and the world window of the dihedral picture.
  void FormActivate();
  /// True once the picture is activated: from then on every recomputation draws it.
  bool CanvasAttached() const { return activated_; }
  /// The layer that draws on the picture.
  Layer& PictureLayer() { return layer_; }
  /// The line as last solved (or, before activation, as last stored).
  const TLineState& Line() const { return line_; }
  /// Clears the picture and paints the present line again, captions untouched: for a picture
  /// whose fine twin was just made.
  void Repaint();

  /// Slider 1..6 (TrackBar1..TrackBar6) set to a position: clamped to its limits; nothing runs
  /// unless the position changes. A change copies the position into the slider's spin edit and
  /// recomputes.
  void SetTrackBar(int track, std::int32_t position);
  /// A spin edit's value set; recomputes only when the value changes.
  void SetSpinEdit(SpinEdit edit, std::int32_t value);
  /// Loads an example line, recomputing on the way wherever a slider or spin edit changes.
  void LoadExample(Example example);
  /// Places A and B as a shared link gives them: each slider set in turn (clamped), then one
  /// recomputation of the whole line.
  void LoadLine(const LinePoints& points);
  /// Shows the help panel (BitBtn1).
  void ShowHelp();
  /// The recomputation after every change: hides the panels, reads the six coordinates, names
  /// and defines the line, draws the picture and fills every caption.
  void sAAChange();

  // The hidden developer commands.
  /// Draws the segment (x1, y1)-(x2, y2) in pixels, marks its midpoint and plots its
  /// perpendicular bisector across the surface.
  void mediatriz(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

  std::int32_t TrackBarPosition(int track) const;
  std::int32_t SpinEditValue(SpinEdit edit) const;
  /// The caption of a label as the recomputation set it, in Spanish: the value the other
  /// routines read.
  const std::string& CaptionText(Caption which) const;
  /// The caption as the window shows it, in the current language: the name and definition of
  /// the line and the words of the trace captions are translated; numbers and the hidden
  /// diagnostic labels are not.
  std::string ShownCaption(Caption which) const;
  /// Reports every caption again, as ShownCaption gives it, and the panels, after the language
  /// or the lettering changed.
  void Retranslate();
  /// Draws a drawn picture again after the lettering changed, leaving the panels as the user
  /// left them; before the first drawing the start state stays as it is.
  void Reletter();
  /// Letters every picture and text as `notation` says from now on: a drawn picture is drawn
  /// again and every caption reported again.
  void ChangeNotation(Notation notation);
  bool IntroVisible() const { return introVisible_; }
  bool HelpVisible() const { return helpVisible_; }
  /// The line as the user gives it, read from the spin edits.
  LinePoints Points() const;
  /// The picture described in sentences of the current language, for assistive technology.
  std::string Readout() const;
  /// The trace caption of one plane said in words, for assistive technology.
  std::string TraceWordsOf(TracePlane plane) const;
  /// Shows the constructions switched on in `shown` from now on: a drawn picture is drawn again
  /// with them and their captions reported. Nothing happens when they stay as they were.
  void SetConstructions(const Constructions& shown);
  const Constructions& Shown() const { return shown_; }
  /// The constructions' captions for the present line, in the current language.
  const ConstructionTexts& ConstructionCaptionTexts() const { return constructionTexts_; }
  /// Recomputations since the session began.
  long long Recomputations() const { return recomputations_; }

  /// Limits and start position of slider 1..6.
  static TrackBarRange TrackBarLimits(int track);
  /// The spin edit that slider 1..6 feeds.
  static SpinEdit TrackBarEdit(int track);
  /// The slider (1..6) that feeds a spin edit.
  static int EditTrackBar(SpinEdit edit);

 private:
  void SetCaptionText(Caption which, std::string text);
  void SetCaptions(const std::vector<std::pair<Caption, std::string>>& captions);
  void SetPanels(bool intro, bool help);
  void NotifyPicture();
  /// Clears the picture and paints the line and the constructions switched on.
  void PaintPicture();
  /// Writes the constructions' captions again and reports them when they changed.
  void UpdateConstructionTexts();
  /// The change of one control, with the recomputations it sets off nested inside it: those
  /// leave the picture alone, since the change ends with one that paints it whole.
  class Nested;

  SessionView* view_;
  Canvas& picture_;
  Layer layer_;
  TLineState line_;
  bool activated_ = false;
  bool tracesReported_ = false;  // the picture has written the trace captions
  int nesting_ = 0;
  std::array<std::int32_t, 6> trackBars_{};
  std::array<std::int32_t, kSpinEditCount> spinEdits_{};
  std::vector<std::string> captions_;
  bool introVisible_ = true;
  bool helpVisible_ = false;
  long long recomputations_ = 0;
  Constructions shown_;
  ConstructionTexts constructionTexts_;
  // The spin edits a recomputation nested in the present change wrote the constructions'
  // captions for; none outside a change.
  std::optional<std::array<std::int32_t, kSpinEditCount>> captionedEdits_;
};

/// The lines of the introduction panel (Memo1) and of the help panel (Memo2), in the current
/// language.
std::vector<std::string> IntroductionLines();
std::vector<std::string> HelpLines();

/// A trace caption ("SI 80,50", "NO") in the current language.
std::string ShownTraceCaption(std::string_view caption);

/// The line read out in sentences of the current language: its name (caption nombre), its traces
/// (none before the picture reported them) and the quadrants it runs through.
std::string LineReadout(std::string_view name, const ShownTrace* traceH, const ShownTrace* traceV,
                        const QuadrantReport& quadrants);
