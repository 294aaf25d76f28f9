#pragma once

#include <QtGlobal>

class FramePicture;

// Puts the picture on the clipboard: the image with its settings strip, at
// the given device pixel ratio, and the settings line as text.
void copyToClipboard(const FramePicture& picture, qreal devicePixelRatio);
