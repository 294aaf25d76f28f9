#pragma once

#include <QLabel>

// A text label that sizes itself to its caption (its advance and the font's
// height), keeping its left and top edge, also when its font changes.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToCaption();
};
