// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/canvas.h"
#include "session/session.h"

// The picture in the screen's own pixels, for a page whose canvas holds more (or fewer) device
// pixels than the picture has: the session's picture gets a finer twin (see SetPictureScale)
// and the twin is resampled once, in exact area weights, to the canvas's device pixels. The
// page asks for it through the entry points of device_picture.cpp.

/// Binds the device picture to the page's session; its picture is the one resampled.
void AttachDevicePicture(Session& session);
/// Brings the device picture up to date after a call that drew; `changed` is the part of the
/// session's picture that the call changed (the picture's own dirty rectangle).
void RefreshDevicePicture(const PixelRect& changed);
