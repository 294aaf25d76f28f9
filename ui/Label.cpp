#include "Label.h"

#include <QFontMetrics>

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(caption), metrics.height());
}
