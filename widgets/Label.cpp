#include "widgets/Label.h"

#include <QEvent>
#include <QFontMetrics>

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setText(const QString& newText)
{
    if (newText == text())
        return;
    QLabel::setText(newText);
    fitToText();
}

void Label::fitToText()
{
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

// An empty label keeps the size of its layout until it gets a text.
void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !text().isEmpty())
        fitToText();
}
