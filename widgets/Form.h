#pragma once

#include "widgets/NumberFormat.h"

#include <QMargins>
#include <QRect>
#include <QScrollArea>

class QFrame;

// A top-level window of fixed layout. Its controls are children of client(),
// placed with setGeometry; resizing the window moves none of them, and a
// window smaller than its layout shows scroll bars, which have no context
// menu. The background of the window and of its controls is silver.
class Form : public QScrollArea {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    QWidget* client() const { return client_; }
    // The size of the layout: unless set, the extent of the client's children.
    // A window smaller than it scrolls.
    QSize layoutSize() const;
    void setLayoutSize(QSize size);

    // Places the window's frame at left, top with the given outer size, within
    // the screen's available area. The frame's margins are known only once a
    // window manager has framed the window, so the geometry is applied again
    // when they arrive.
    void setOuterGeometry(int left, int top, int width, int height);
    // Fits that geometry to the screen's available area anew, as after the
    // program's scale changed.
    void applyOuterGeometry();

    // A bar of the given height above the client area, across the window's
    // width (a menu bar): the window grows by its height, and the client
    // area, its controls and their places stay as they are below it.
    void setMenuBar(QWidget* bar, int height);
    int menuBarHeight() const { return menuBarHeight_; }

    // Puts the start values into the controls; the application runs it once,
    // after the form is made and before it is shown.
    virtual void startUp() {}

    const NumberFormat& numberFormat() const { return numberFormat_; }

    // A plain container with a raised bevel one pixel wide, in the window's
    // silver, at the given place.
    static QFrame* makePanel(QWidget* parent, QRect geometry);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMargins frameMargins() const;
    QRect fittedOuterGeometry() const;
    void fitClient();

    QWidget* client_;
    QWidget* menuBar_ = nullptr;
    int menuBarHeight_ = 0;
    QSize layoutSize_;
    QRect outerGeometry_;
    bool outerGeometryPending_ = false;
    QMargins appliedMargins_;
    NumberFormat numberFormat_;
};
