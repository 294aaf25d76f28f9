#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <vector>

class QLayout;
class QTableWidget;

// A small window that lists the program's keys: each row a key or keys and
// what they do. It closes with Esc or its button and never blocks the window.
class KeysDialog : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString keys;
        QString meaning;
    };

    KeysDialog(QWidget* parent, const std::vector<Row>& rows);

    const QTableWidget* table() const { return table_; }

    // A key's name as a Czech keyboard user reads it: "Ctrl+mezerník",
    // "Ctrl+šipka vpravo", "F11".
    static QString keyName(const QKeySequence& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fullHeight(const QLayout& layout, const QWidget& buttons) const;

    QTableWidget* table_;
    int keysWidth_ = 0; // the keys' column at the width of its longest text
};
