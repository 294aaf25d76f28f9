#pragma once

#include "Form.h"
#include "Traces.h"
#include "WaveState.h"

#include <QColor>

class BitBtn;
class Image;
class Label;
class Panel;
class QCheckBox;
class RadioGroup;
class ScrollBar;
class Timer;

// The main window: two panels with the settings of each wave, the drawing
// area, and a panel with the speeds, the visibility boxes, the direction and
// merge-mode groups and the motion buttons. It holds no simulation state of
// its own: it reads and writes the program's one WaveState.
class TForm1 : public Form {
    Q_OBJECT
public:
    explicit TForm1(WaveState& state);

    ::Panel* Panel1;
    ::Panel* Panel2;
    ::Panel* Panel3;
    QCheckBox* CheckBox1;
    Label* Label1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    RadioGroup* RadioGroup1;
    RadioGroup* RadioGroup2;
    ScrollBar* ScrollBar1;
    ScrollBar* ScrollBar2;
    ScrollBar* ScrollBar3;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    ScrollBar* ScrollBar4;
    ScrollBar* ScrollBar5;
    ScrollBar* ScrollBar6;
    Label* Label5;
    Label* Label6;
    ScrollBar* ScrollBar7;
    ScrollBar* ScrollBar8;
    Label* Label7;
    Label* Label8;
    Label* Label9;
    Image* Image1;
    Timer* Timer1;
    Label* Label10;
    Label* Label11;
    Label* Label12;
    Label* Label13;
    Label* Label14;
    Label* Label15;
    Label* Label16;
    Label* Label17;
    Label* Label18;
    Label* Label19;
    BitBtn* BitBtn1;
    BitBtn* BitBtn2;
    BitBtn* BitBtn3;

    void vlna1();
    void vlna2();
    void vlnav();
    void kresba();
    void FormCreate(QObject* sender);
    void RadioGroup2Click(QObject* sender);
    void Timer1Timer(QObject* sender);
    void ScrollBar7Change(QObject* sender);
    void ScrollBar8Change(QObject* sender);
    void BitBtn1Click(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void BitBtn3Click(QObject* sender);
    void Fw();
    void Rev();

private:
    void createComponents();
    void layOutMotionPanel();
    void setTabOrder();
    void bindHandlers();
    void drawTrace(Trace trace, const QCheckBox* box, QColor colour);

    WaveState& state_;
};
