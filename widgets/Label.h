#pragma once

#include <QLabel>

// A text label that sizes itself to its text (its advance and the font's
// height), keeping its left and top edge, also when its font changes.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // Hides QLabel::setText: setting the text it shows changes nothing, a
    // new text resizes the label.
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
};
