#pragma once

#include "lesson/QrCode.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class QPushButton;

// A link as a large QR code, full screen on the main window's screen, for
// pupils to read with their phones from the board: dark modules on white
// with the quiet zone around them, each module a whole number of the
// screen's pixels; under the code, in the program's font, the page's
// address in large type, read from the back of a classroom, and the whole
// link as large as the space left allows. Esc, a click or tap anywhere, or
// the button closes it. It only paints the modules that QrCode gives. The
// view belongs to the main window and goes with it.
class QrCodeView : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeView(QWidget& window);

    // Shows the link's code full screen on the screen the window is on.
    void open(const QString& link);
    QString link() const { return link_; }
    // None when the link is too long for a QR code; the view then says so.
    const std::optional<QrCode>& code() const { return code_; }
    QPushButton* closeButton() const { return closeButton_; }

    // Where the code (with its quiet zone) and the text stand in a view of
    // this size, in the screen's device pixels.
    struct Layout {
        QRect code;
        int modulePixels = 0;
        QRect address;
        int addressPixels = 0;
        QRect text;
        int fontPixels = 0;
        // Not even the smallest type had room for the whole link: it is
        // cut off after its last whole line that has.
        bool linkCut = false;
    };
    // The code has `modules` on a side (0: no code); the address and the
    // text are written in the font at the pixel sizes that fit; all keep
    // clear of `button` (the close button's place).
    static Layout layoutFor(QSize devicePixels, QRect button, int modules, const QString& address,
                            const QString& text, QFont font);
    Layout currentLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString address() const;
    QString shownText() const;
    int modules() const;

    QString link_;
    std::optional<QrCode> code_;
    QPushButton* closeButton_;
    QMetaObject::Connection screenFollower_;
};
