#pragma once

class QDialog;
class QWidget;

// Dialogs in front of what the user sees. A main window may be covered by a
// full-screen view of its own (the projector's, a classroom's); a dialog
// belongs to the view that is shown, so that the window manager keeps it
// over that view and never lifts the main window over it. The dialog takes
// the keyboard when it shows, however quickly the key that opened it came,
// and gives it back to its view when it closes, also where no window
// manager would: without one the keyboard would stay with nobody.
class DialogFront {
public:
    // The view of the window that the user sees: a full-screen window of
    // it or of one of its tool windows while one is shown (the active one
    // of two), the window itself otherwise.
    static QWidget& viewOf(QWidget& window);

    // Fits the dialog to the view's screen and shows it in front with the
    // keyboard (window-modal dialogs open as such); when it finishes, the
    // view gets the keyboard back, unless another modal dialog took it
    // meanwhile. The dialog should be a child of the view. Slots connected
    // to the dialog's finished() after this call run after the keyboard
    // went back, so that a box they open stays in front.
    static void show(QDialog& dialog, QWidget& view);

    // Gives the view the keyboard, unless a modal dialog holds it.
    static void handBack(QWidget& view);
};
