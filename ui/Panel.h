#pragma once

#include <QFrame>

// A plain container with a raised bevel one pixel wide and no caption.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
};
