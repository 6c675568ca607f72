// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "practice/answer.h"
#include "practice/chapter_questions.h"
#include "practice/construct_check.h"
#include "practice/exercise.h"
#include "practice/practice_round.h"
#include "session/captions.h"
#include "session/session.h"
#include "view3d/fold_animation.h"
#include "view3d/render.h"
#include "view3d/view_state.h"
#include "web/device_picture.h"
#include "web/picture_copy.h"
#include "web/view3d_frames.h"

// The page's one way into the core: the window's session and picture, practice and the 3D view,
// bound to the page's script as one object (bindings.cpp). Every text comes in and goes out as
// a std::string, whose length travels with it, so a text is never cut at a zero byte or at a
// buffer's end. Pictures go out as views of the module's memory, which never grows: a view
// stays valid for as long as the object that owns its pixels.

/// Remembers which captions changed since the page last asked, so that it touches only those.
class ChangeLog final : public SessionView {
 public:
  void CaptionChanged(Caption which, const std::string& text) override;
  /// The captions changed since the last call, one bit per Caption, and forgets them.
  std::uint32_t TakeCaptions();

 private:
  std::uint32_t captions_ = ~0u >> (32 - kCaptionCount);
};

/// The chapter's further questions: both bisector points, true length, alpha, beta, point C.
constexpr int kChapterFieldCount = 6;

/// The chapter's questions as last typed and checked, kept to be worded again in another
/// language: the texts, the answer read from them, each field's message (empty when read or
/// left blank) and the verdict.
struct ChapterCheck {
  std::array<std::string, kChapterFieldCount> typed;
  PracticeMode mode = PracticeMode::Coordinates;
  ChapterAnswer answer;
  std::array<std::string, kChapterFieldCount> messages;
  std::vector<ItemVerdict> verdict;
};

/// Practice: the round (exercise, last check, score) and the exercise's picture.
struct PracticeState {
  PracticeRound round;
  std::optional<ChapterCheck> chapter;
  Canvas picture{Session::kPictureWidth, Session::kPictureHeight};
  PictureCopy copy{Session::kPictureWidth, Session::kPictureHeight};
};

/// Construct-and-check: the round on the practice's exercise, which step the last placement
/// was for, and the picture it draws.
struct ConstructState {
  ConstructRound round;
  std::optional<ConstructStep> last;
  Canvas picture{Session::kPictureWidth, Session::kPictureHeight};
  PictureCopy copy{Session::kPictureWidth, Session::kPictureHeight};
};

/// The 3D view: the camera and fold, and its frames at the size the page last asked for.
struct View3DState {
  ViewState view = DefaultView();
  FoldAnimation fold;
  std::unique_ptr<View3DFrames> frames;
};

/// A Uint8Array over bytes in the module's memory, as the page receives it.
using ByteView = emscripten::val;
/// An Int32Array over left, top, width and height of a rectangle in the module's memory.
using RectView = emscripten::val;

/// The page's window. A page makes one: the language, the lettering and the graphics layer are
/// the process's own.
class WebCore {
 public:
  /// The window's state after its activation: the start picture and every caption to show.
  WebCore();
  WebCore(const WebCore&) = delete;
  WebCore& operator=(const WebCore&) = delete;

  // The window (brelox_web.cpp).

  /// Slider 1..6 moved by the user to a position; the session clamps it to the slider's limits.
  void SetTrackBar(int track, int position);
  /// Example button 0..7 in the window's order: horizontal, frontal, vertical, DePunta, Perfil,
  /// Oblicua, paralela, Corta_L_T.
  void LoadExample(int example);
  /// A line as a shared link gives it: abscissa, depth and height of A, then of B.
  void LoadLine(int ax, int ad, int az, int bx, int bd, int bz);
  /// The help button (BitBtn1).
  void ShowHelp();
  /// Position, minimum and maximum of slider 1..6; 0 for any other number.
  int TrackBarPosition(int track) const;
  int TrackBarMinimum(int track) const;
  int TrackBarMaximum(int track) const;
  /// One of the six values of the line as the user gives it, 0..5: abscissa, depth and height
  /// of A, then of B.
  int Point(int index) const;
  /// Recomputations since the start: 0 while the picture still waits for its first line.
  double Recomputations() const;
  /// The number of captions; the control that shows caption 0..count-1 and its text as the
  /// window shows it (empty beyond).
  int CaptionCount() const;
  std::string CaptionName(int index) const;
  std::string CaptionText(int index) const;
  /// The captions changed since the last call, bit i for caption i; all of them at first.
  unsigned TakeChangedCaptions();
  /// Whether the introduction (Memo1) or the help panel (Memo2) is shown.
  bool IntroVisible() const;
  bool HelpVisible() const;
  /// The lines of panel 1 (Memo1, the introduction) or 2 (Memo2, the help): their count, and
  /// line 0..count-1 (empty beyond).
  int PanelLineCount(int panel) const;
  std::string PanelLine(int panel, int index) const;
  /// The picture described in sentences of the current language.
  std::string Readout() const;
  /// The picture as RGBA bytes, row after row, width x height x 4.
  ByteView Picture() const;
  int PictureWidth() const;
  int PictureHeight() const;
  /// The part of the picture the last call refreshed: left, top, width, height; width 0 when
  /// nothing changed. While a device picture is kept the RGBA copy waits for SyncPicture.
  RectView PictureRefreshed() const;
  /// Brings the picture's RGBA copy up to date: a device picture keeps the page from needing
  /// it at every step.
  void SyncPicture();

  /// The six languages, 0..5, Spanish first: their number, and language i's code ("es", ...)
  /// and its own name for itself ("Español", ...); empty beyond.
  int LanguageCount() const;
  std::string LanguageCode(int index) const;
  std::string LanguageName(int index) const;
  /// The language the page opens in: `remembered` (the choice kept in this browser, or empty)
  /// when it is one of the six, else the first of the browser's languages (an array of tags
  /// such as "ca-ES") that is, else Spanish.
  std::string StartLanguage(const std::string& remembered, emscripten::val preferred) const;
  /// The lettering the page opens with, as its key: the one `remembered` names, else "diseno".
  std::string StartNotation(const std::string& remembered, const std::string& language) const;
  /// Makes every text answer in the language of `code` and reports every caption again; false,
  /// changing nothing, for a code that is not one of the six.
  bool SetLanguage(const std::string& code);
  /// The Spanish `source` of `context` in the current language; the source itself when it has
  /// no translation.
  std::string Tr(const std::string& context, const std::string& source) const;
  /// Letters the projections and traces as `key` says ("diseno", "primas", "subindices") and
  /// draws a drawn picture again; false, changing nothing, for any other key.
  bool SetNotation(const std::string& key);

  /// The canvas's size in device pixels: the picture's own size turns the device picture off,
  /// any other resamples the picture to it. True while a device picture is kept.
  bool SetDeviceSize(int width, int height);
  /// The device picture as RGBA bytes (empty while there is none).
  ByteView DevicePictureBytes() const;
  /// Left, top, width and height of each rectangle of the device picture the last call wrote,
  /// one after another.
  RectView DevicePictureWritten() const;

  // The constructions beyond the traces (constructions_web.cpp).

  /// Switches the constructions on or off and places C and the profile plane (each kept within
  /// its range); a drawn picture is drawn again.
  void SetConstructions(bool bisectors, bool trueLength, bool thirdProjection, bool pointOnLine,
                        int pointAbscissa, int profileAbscissa);
  /// Caption 0..2 of the constructions (bisectors, true length, point C) in the current
  /// language; empty while that construction is off, and beyond.
  std::string ConstructionCaption(int index) const;
  /// The ranges of the two places: 0 and 1 C's least and greatest abscissa, 2 and 3 the
  /// profile plane's; 0 beyond.
  int ConstructionLimit(int index) const;

  // The question bank (moodle_web.cpp).

  /// `count` (1..12) exercises of kind 0..8 from `seed` on, as a worksheet of those options holds
  /// them, as a Moodle XML question bank in the current language; with `drawing`, each question
  /// gives the line's picture.
  std::string MoodleBank(int count, int kind, double seed, bool drawing) const;

  // Practice (practice_web.cpp).

  /// The kinds to choose from, 0..8 in LineKind's order (8 is "cualquiera"), as a student reads
  /// them; empty beyond.
  int PracticeKindCount() const;
  std::string PracticeKindLabel(int kind) const;
  /// The line names a student chooses from, as the current language writes them; empty beyond.
  int PracticeNameCount() const;
  std::string PracticeName(int index) const;
  /// A new exercise of kind 0..8 from a seed, its picture drawn; the last check, messages and
  /// solution are forgotten. An unknown kind means "cualquiera"; the seed is kept within
  /// 0..PracticeMaxSeed, and PracticeSeed gives the one used.
  void PracticeNew(int kind, double seed);
  int PracticeSeed() const;
  int PracticeMaxSeed() const;
  /// The statement in the current language: the coordinates and what to do, or, for an
  /// exercise read from its picture, only what to do.
  std::string PracticeStatement(bool picture) const;
  /// The score as the panel shows it, and the line after a verdict that no longer counts.
  std::string PracticeScoreText() const;
  std::string PracticeLateNotice() const;
  /// The exercise's coordinates 0..5: abscissa, depth and height of A, then of B.
  int PracticePoint(int index) const;
  /// The exercise's picture as RGBA bytes, of the main picture's size.
  ByteView PracticePicture() const;
  /// Checks the answer typed as trace H, trace V and quadrants, each read whole, with name
  /// nameIndex of the names (-1: none chosen); `picture` when the exercise was read from its
  /// picture. 0 when something could not be read (PracticeMessage says what; nothing is checked
  /// or counted), 1 when checked and counted, 2 when checked again and not counted.
  int PracticeCheck(int nameIndex, bool picture, const std::string& traceH,
                    const std::string& traceV, const std::string& quadrants);
  /// Words the last check's messages or verdict and the solution shown again, in the current
  /// language; nothing is checked or counted again.
  void PracticeRetranslate();
  /// Draws the exercise's picture again, after the lettering changed.
  void PracticeRedraw();
  /// The message of field 0..3 (name, trace H, trace V, quadrants) from the last check; empty
  /// when it was read.
  std::string PracticeMessage(int field) const;
  /// Item 0..3 of the last check (name, trace H, trace V, quadrants): its text, and whether right.
  std::string PracticeVerdict(int item) const;
  bool PracticeVerdictRight(int item) const;
  /// Checks the chapter's questions as typed: first and second bisector point, true length,
  /// alpha, beta and point C; a blank field is left out. Nothing is counted in the score.
  void PracticeCheckChapter(bool picture, const std::string& bisector1,
                            const std::string& bisector2, const std::string& trueLength,
                            const std::string& alpha, const std::string& beta,
                            const std::string& pointC);
  /// The message of chapter field 0..5 from its last check; empty when read or left blank.
  std::string PracticeChapterMessage(int field) const;
  /// The items of the chapter's last check, in the fields' order: how many, each one's text and
  /// whether right.
  int PracticeChapterVerdictCount() const;
  std::string PracticeChapterVerdict(int item) const;
  bool PracticeChapterVerdictRight(int item) const;
  /// The question about C for this exercise, as its field's caption.
  std::string PracticePointCQuestion() const;
  /// The solution's lines, the chapter's answers last; asking for their count settles the
  /// exercise, which then no longer counts.
  int PracticeSolutionCount();
  std::string PracticeSolutionLine(int index) const;

  // Construct-and-check (construct_web.cpp).

  /// Starts the construction of the practice's current exercise: nothing placed, the picture
  /// empty but for the ruled ground line.
  void ConstructStart();
  /// The statement: the coordinates of A and B and what to build, in the current language.
  std::string ConstructStatement() const;
  /// The elements to place, in order: their number, element 0..count-1's name in the current
  /// lettering (empty beyond), and its state: 0 not placed, 1 right, 2 wrong.
  int ConstructStepCount() const;
  std::string ConstructStepLabel(int step) const;
  int ConstructStepState(int step) const;
  /// The element the next placement is for, and the choice of another.
  int ConstructCurrentStep() const;
  void ConstructSelect(int step);
  /// Whether the chosen element may be said to be missing (a trace, the seen stretch).
  bool ConstructNoneAllowed() const;
  /// Places the chosen element as a click at the picture's pixel (x, y), fractions kept;
  /// false when refused.
  bool ConstructPlaceAt(double pixelX, double pixelY);
  /// Moves the keyboard's cursor `right` columns and `up` rows, one world unit each.
  void ConstructMoveCursor(int right, int up);
  /// Places the chosen element exactly on the cursor; false when refused.
  bool ConstructPlaceCursor();
  /// Says the chosen element is missing; false when refused (a projection of A or B).
  bool ConstructPlaceNone();
  /// The last placement's verdict with its hint, and whether it was right.
  std::string ConstructVerdict() const;
  bool ConstructVerdictRight() const;
  /// Whether the exercise has gone into the score, or its solution was shown: it counts no more.
  bool ConstructSettled() const;
  /// The keyboard's cursor in world units.
  int ConstructCursorX() const;
  int ConstructCursorY() const;
  /// Places every element right; the exercise no longer counts.
  void ConstructShowSolution();
  /// The score as the panel shows it.
  std::string ConstructScoreText() const;
  /// Words the verdicts again and redraws in the current language and lettering.
  void ConstructRetranslate();
  /// The construction's picture as RGBA bytes, of the main picture's size.
  ByteView ConstructPicture() const;
  /// The picture's pixel, fractions kept, at the centre of the world point (x, y).
  double ConstructPixelX(double worldX, double worldY) const;
  double ConstructPixelY(double worldX, double worldY) const;

  // The 3D view of the window's line (view3d_web.cpp).

  /// Draws the view at width x height pixels (each kept within 1 and the largest size) and
  /// returns its RGBA bytes; View3DWidth and View3DHeight give the size drawn.
  /// `scale` is canvas pixels per CSS pixel: the letters and marks grow by it.
  ByteView View3DRender(int width, int height, double scale);
  /// Left, top, width and height of each rectangle of the view the last View3DRender changed,
  /// one after another: the page puts only these on its canvas.
  RectView View3DChanged() const;
  int View3DWidth() const;
  int View3DHeight() const;
  int View3DMaxWidth() const;
  int View3DMaxHeight() const;
  /// A drag by (dx, dy) pixels turns the camera; the scene follows the pointer.
  void View3DDrag(double dx, double dy);
  /// One arrow key: 0 left, 1 right, 2 up, 3 down; other numbers do nothing.
  void View3DKey(int key);
  /// Back to where the view opens: the default camera, the horizontal plane upright.
  void View3DReset();
  /// The fold of the horizontal plane in degrees, kept within 0..90.
  void View3DSetFold(double degrees);
  double View3DFold() const;
  /// "Animar pliegue" pressed at `now` milliseconds: the fold starts playing, or turns back
  /// when it plays already.
  void View3DAnimateFold(double now);
  /// The fold played on to `now`; false once the animation has ended (or was stopped).
  bool View3DStepFold(double now);
  /// Stops the animation where the fold is.
  void View3DStopFold();
  /// Which stretches of the line are seen and which hidden, in sentences of the current language.
  std::string View3DExplanation() const;
  /// What the hatching of each half-plane means, in the current language.
  std::string View3DLegend() const;

 private:
  /// Brings the RGBA copies up to date with whatever the last call drew.
  void Refresh();
  /// Draws the construction after a placement and keeps which step it was for.
  bool ConstructPlaced(ConstructStep step, PlaceOutcome outcome);

  Canvas picture_{Session::kPictureWidth, Session::kPictureHeight};
  ChangeLog changes_;
  Session session_{picture_, &changes_};
  PictureCopy copy_{Session::kPictureWidth, Session::kPictureHeight};
  PixelRect uncopied_;  // drawn since the copy was last brought up to date
  DevicePicture device_{session_};
  PracticeState practice_;
  ConstructState construct_;
  View3DState view3d_;
};
