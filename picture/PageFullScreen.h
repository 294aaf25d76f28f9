#pragma once

#include <QObject>

// The browser's own full screen for a view that the program shows full
// screen. In a web page a window's full screen covers only the page, so the
// page asks the browser for the whole screen as the view opens (the key or
// the click that opens it is the user's gesture the browser asks for) and
// gives it back as the view closes; when the user leaves it through the
// browser (Esc, the browser's own control), left() says so and the view
// closes. Outside the browser the window system's full screen is all there
// is, and nothing is done (one small file per platform).
class PageFullScreen : public QObject {
    Q_OBJECT
public:
    explicit PageFullScreen(QObject* parent);
    ~PageFullScreen() override;

    void enter();
    void leave();

signals:
    // The browser left its full screen while the view had it.
    void left();

private:
    // The browser's full screen came or went.
    void changed(bool fullScreen)
    {
        if (fullScreen || !entered_)
            return;
        entered_ = false;
        emit left();
    }

    bool entered_ = false;
};
