#pragma once

#include "Hand.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

class FileCheck;
class QDialog;
class QFileDialog;
class QMenu;
class QMessageBox;
class QWidget;
class SoakFiles;
class WaveWindow;

// Plays a careless user of the tools. While a menu, a dialog, a box or a
// full-screen view is in front, each action answers it: an item of the menu
// clicked, or chosen with the arrows and Return, or Esc; a file's name typed
// into the file dialog and Return, or Esc; a button of the box; in a
// full-screen view a key of the window, its menu or Esc. Otherwise it starts
// something from the main window: the drawing area's menu (a right click,
// the Menu key, Shift+F10), a menu of the bar (a click, Alt and its letter),
// a key of the window, the probe put with Ctrl+click or its line dragged,
// the probe window's buttons and column box, or its window closed, the keys
// window closed, a file dropped onto the window. The generator is seeded, so
// that a run can be repeated as far as timing allows.
class ToolMonkey {
public:
    using Finding = std::function<void(const std::string&)>;
    using Count = std::function<void(const std::string&)>;

    ToolMonkey(WaveWindow& window, SoakFiles& files, FileCheck& fileCheck, std::uint64_t seed, Finding finding,
               Count count);

    bool somethingInFront() const;
    // A question or a menu in front, which an action waiting in an event
    // loop of its own may have opened.
    bool questionInFront() const;
    void answerFront();
    void command();
    // Follows every file dialog that opened since the last call.
    void noticeDialogs();
    long long eventsSent() const { return hand_.eventsSent(); }

private:
    QWidget* frontView() const;
    QMessageBox* modelessBox() const;
    void answerMenu(QMenu& menu);
    void answerFileDialog(QFileDialog& dialog);
    void answerBox(QMessageBox& box);
    void answerDialog(QDialog& dialog);
    void answerView(QWidget& view);
    void openContextMenu();
    void openBarMenu();
    void pressWindowKey(const QWidget& where);
    void putProbe();
    void dragProbe();
    void useProbeWindow();
    void dropFile();
    QString nameFor(const QFileDialog& dialog);

    int below(int bound);
    bool chance(int percent) { return below(100) < percent; }

    WaveWindow& window_;
    SoakFiles& files_;
    FileCheck& fileCheck_;
    std::mt19937_64 random_;
    Finding finding_;
    Count count_;
    Hand hand_;
};
