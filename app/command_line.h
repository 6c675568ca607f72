// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program without its window: exporting a line's picture, solving a line into JSON and
// writing worksheets and Moodle question banks from the command line, for scripts and for
// teachers who prepare material in bulk.

/// Whether the arguments ask for the command line rather than the window: one of them starts
/// with "--".
bool WantsCommandLine(int argc, char* argv[]);

/// Runs the command line and returns the exit status: 0 done (or the help shown), 1 the file
/// could not be written, 2 the arguments are wrong. Messages go to stderr in one line each.
int RunCommandLine(int argc, char* argv[]);
