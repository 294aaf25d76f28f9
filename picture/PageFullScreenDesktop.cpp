/*
 * Empty bodies: entered_ stays false and left() is never emitted.
 */
#include "picture/PageFullScreen.h"

PageFullScreen::PageFullScreen(QObject* parent)
    : QObject(parent)
{
}

PageFullScreen::~PageFullScreen() = default;

void PageFullScreen::enter() {}

void PageFullScreen::leave() {}
