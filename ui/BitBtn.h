#pragma once

#include "Handler.h"

#include <QPushButton>

// A push button whose click runs its handler and nothing else. It is pressed
// by the mouse, by Space, and by Return or Enter while it has the focus.
class BitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit BitBtn(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    void setOnClick(Handler handler);
    const Handler& onClick() const { return onClick_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runOnClick();

    Handler onClick_;
};
