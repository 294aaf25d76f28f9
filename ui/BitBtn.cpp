#include "BitBtn.h"

#include <QKeyEvent>

BitBtn::BitBtn(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &BitBtn::runOnClick);
}

void BitBtn::setCaption(const QString& caption)
{
    setText(caption);
}

void BitBtn::setOnClick(Handler handler)
{
    onClick_ = std::move(handler);
}

void BitBtn::runOnClick()
{
    if (onClick_)
        onClick_(this);
}

// A push button outside a dialog ignores Return and Enter; a desktop user
// expects them to press the focused button.
void BitBtn::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
