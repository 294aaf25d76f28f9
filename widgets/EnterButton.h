#pragma once

#include <QPushButton>

// A push button that Return and Enter press while it has the focus, as Space
// does; outside a dialog a plain QPushButton ignores them.
class EnterButton : public QPushButton {
    Q_OBJECT
public:
    explicit EnterButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
