#pragma once

#include <QMessageBox>
#include <QPointer>

// The word about the program: its name, version and licence, in a box that
// is open at most once.
class AboutBox {
public:
    void show(QWidget* parent);
    QMessageBox* box() const { return box_; }

private:
    QPointer<QMessageBox> box_;
};
