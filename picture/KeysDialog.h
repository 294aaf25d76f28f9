#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <vector>

class QLabel;
class QLayout;
class QTableWidget;

// A small window that lists the program's keys: each row a key or keys and
// what they do. It closes with Esc or its button and never blocks the window.
// In a web page, a row whose key the browser keeps for itself is marked, says
// the menu that holds its command, and a note above the list says why.
class KeysDialog : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString keys;
        QString meaning;
        // The menu of the bar that holds the command, where the browser
        // keeps the key; empty where the key reaches the program.
        QString browserMenu = {};
    };

    KeysDialog(QWidget* parent, const std::vector<Row>& rows);

    const QTableWidget* table() const { return table_; }
    // The note on the browser's keys; null where no row is marked.
    const QLabel* browserNote() const { return browserNote_; }

    // A key's name as a Czech keyboard user reads it: "Ctrl+mezerník",
    // "Ctrl+šipka vpravo", "F11".
    static QString keyName(const QKeySequence& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fullHeight(const QLayout& layout, const QWidget& buttons, int dialogWidth) const;

    QTableWidget* table_;
    QLabel* browserNote_ = nullptr;
    int keysWidth_ = 0; // the keys' column at the width of its longest text
};
