/*
 * Offers image and text in one data object, so the receiving program can take either; the
 * clipboard then owns that object.
 */
#include "picture/PictureCopy.h"

#include "picture/FramePicture.h"
#include "picture/PictureSnapshot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void copyToClipboard(const FramePicture& picture, qreal devicePixelRatio)
{
    auto* data = new QMimeData;
    data->setImageData(picture.imageWithStrip(devicePixelRatio));
    data->setText(picture.snapshot().settingsLine());
    QGuiApplication::clipboard()->setMimeData(data);
}
