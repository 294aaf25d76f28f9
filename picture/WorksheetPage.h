#pragma once

#include "picture/FramePicture.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

// A worksheet for the pupils on one A4 page, written with QPdfWriter: a
// title and lines for the name, the class and the date; the picture as
// vectors (the traces as in the SVG, cut off at the area's edges) with its
// axes; the settings in words; the probe's time plot and figures where the
// probe is on; and ruled lines for the answers down to the page's foot.
// The texts are text in the PDF, in the program's font; everything is drawn
// in the picture's printed colours and lines, which stay apart on a grey
// print, and the rules are dark enough to show there.
class WorksheetPage {
public:
    struct Probe {
        QString heading;
        QImage plot;
        QStringList figures;
    };

    explicit WorksheetPage(const FramePicture& picture, QString title = {});
    void setProbe(Probe probe) { probe_ = std::move(probe); }

    // The PDF's bytes; none when the page could not be written.
    std::optional<QByteArray> pdf() const;
    // Paints the page into a painter whose units are points of an A4 page
    // (595 x 842).
    void paint(QPainter& painter) const;

    static QString defaultTitle();

private:
    qreal paintPicture(QPainter& painter, qreal top) const;
    qreal paintTexts(QPainter& painter, qreal top, const QString& heading, const QStringList& lines) const;
    qreal paintProbe(QPainter& painter, qreal top) const;
    void paintAnswerLines(QPainter& painter, qreal top) const;

    FramePicture picture_;
    QString title_;
    std::optional<Probe> probe_;
};
