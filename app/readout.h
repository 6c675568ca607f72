// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

/// Gives the window's controls accessible names, and keeps the drawing's description and tooltip
/// and the captions' descriptions in step with every recomputation.
void InstallReadout(TForm1& form);

/// Names the controls and describes the drawing and the captions anew, in the current language.
void RetranslateReadout(TForm1& form);

/// Describes the drawing anew, after the constructions shown on it changed.
void RefreshReadout(TForm1& form);

/// Makes assistive technology see the main window as a frame and the drawing as a picture.
/// Runs before the window is built: an object's accessible interface is made only once.
void InstallAccessibleRoles();
