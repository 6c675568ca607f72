// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

/// Gives the session's picture a twin `scale` times finer (Canvas::SetFineScale), or drops it
/// at a scale of 1, and draws the present line into the new twin at once; the picture's own
/// pixels stay as they are. Nothing happens when the twin already has that scale.
void SetPictureScale(Session& session, int scale);

/// The same for a twin whose picture pixels are `eighths` eighths of its pixels wide
/// (Canvas::SetFineEighths); 8 drops it.
void SetPictureEighths(Session& session, int eighths);
