/*
 * Builds the window of a wave demonstration in fixed pixels and repaints it from a timer. The
 * constructor creates the controls, chains them for Tab and then binds the handlers; FormCreate
 * later gives the controls and state_ their starting values and enables the timer. Each timer
 * event advances state_ through tick and calls kresba, which reads the amplitude, wavelength and
 * phase bars afresh and redraws the three traces and the readouts. Button clicks and speed changes
 * draw nothing themselves: they alter state_ or the Stop/Start button, and the picture follows at
 * the next timer event.
 */
#include "TForm1.h"

#include "BitBtn.h"
#include "Canvas.h"
#include "Image.h"
#include "Label.h"
#include "Motion.h"
#include "Panel.h"
#include "Parameters.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "Timer.h"

#include <QCheckBox>
#include <QFont>

#include <tuple>

namespace {

// Blue, green and red are wave 1, wave 2 and their sum; white is the ground, navy the text of the
// controls and teal the two notes.
const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor navy(0, 0, 128);
const QColor teal(0, 128, 128);

// The drawing area's fixed pixel constants: the traces are made for it.
constexpr int areaWidth = 993;
constexpr int areaHeight = 545;

const QString fontFamily = QStringLiteral("Liberation Sans");

// The size is in pixels, not points, so that the text keeps its proportion to the controls, which
// are also placed in pixels, whatever the screen's resolution setting.
QFont windowFont()
{
    QFont font(fontFamily);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QFont noteFont(int pixelSize, bool bold)
{
    QFont font(fontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

Label* makeLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption = {})
{
    auto* label = new Label(parent);
    label->setGeometry(left, top, width, height);
    label->setCaption(caption);
    return label;
}

// The range comes before the position, so that the starting value is measured against this bar's
// own limits.
ScrollBar* makeBar(QWidget* parent, QRect geometry, int min, int max, int position, const QString& name)
{
    auto* bar = new ScrollBar(parent);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setPosition(position);
    bar->setAccessibleName(name);
    return bar;
}

QCheckBox* makeCheckBox(QWidget* parent, QRect geometry, const QString& caption, const QString& name)
{
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(geometry);
    box->setAccessibleName(name);
    return box;
}

// The caption may be as short as "Fw", so the name a screen reader speaks is passed separately.
BitBtn* makeButton(QWidget* parent, QRect geometry, const QString& caption, const QString& name)
{
    auto* button = new BitBtn(parent);
    button->setGeometry(geometry);
    button->setCaption(caption);
    button->setAccessibleName(name);
    return button;
}

RadioGroup* makeGroup(QWidget* parent, QRect geometry, const QString& title, const QStringList& items)
{
    auto* group = new RadioGroup(parent);
    group->setGeometry(geometry);
    group->setTitle(title);
    group->setItems(items);
    return group;
}

Panel* makePanel(QWidget* parent, QRect geometry)
{
    auto* panel = new Panel(parent);
    panel->setGeometry(geometry);
    return panel;
}

// The settings of one wave: the captions, the readouts and the bars for
// amplitude, wavelength and phase. The two panels differ only in where the
// phase caption and the last two readouts stand.
struct WaveColumns {
    int phaseCaption;
    int wavelengthReadout;
    int phaseReadout;
};

// The tuple's order is a contract with the std::tie calls in createComponents: three captions,
// three readouts, three bars, each in the order amplitude, wavelength, phase. Two swapped entries
// of the same type would still compile and show up only as a wrong readout or a wrong wave.
std::tuple<Label*, Label*, Label*, Label*, Label*, Label*, ScrollBar*, ScrollBar*, ScrollBar*>
makeWaveRow(QWidget* panel, int wave, WaveColumns columns)
{
    // Both panels repeat the same captions, so the bars' spoken names carry the wave's number, as
    // in "Amplituda vlny 2".
    const QString ofWave = QStringLiteral(" vlny %1").arg(wave);
    return {
        makeLabel(panel, 8, 8, 74, 16, QStringLiteral("Amplituda:")),
        makeLabel(panel, 160, 8, 96, 16, QStringLiteral("Vlnová délka:")),
        makeLabel(panel, columns.phaseCaption, 8, 39, 16, QStringLiteral("Fáze:")),
        makeLabel(panel, 88, 8, 5, 16),
        makeLabel(panel, columns.wavelengthReadout, 8, 5, 16),
        makeLabel(panel, columns.phaseReadout, 8, 5, 16),
        makeBar(panel, {8, 32, 145, 17}, 0, 100, 0, QStringLiteral("Amplituda") + ofWave),
        makeBar(panel, {160, 32, 145, 17}, 1, 1500, 1, QStringLiteral("Vlnová délka") + ofWave),
        makeBar(panel, {312, 32, 145, 17}, 0, 100, 0, QStringLiteral("Fáze") + ofWave),
    };
}

// The Stop/Start button says what a press does; a screen reader says it in words.
void showMotionSwitch(BitBtn* button, bool running)
{
    button->setCaption(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    button->setAccessibleName(running ? QStringLiteral("Zastavit pohyb vln") : QStringLiteral("Spustit pohyb vln"));
}

} // namespace

TForm1::TForm1(WaveState& state)
    : state_(state)
{
    setWindowTitle(QStringLiteral("Korvalis"));
    setOuterGeometry(5, 2, 1014, 734);
    // Font and palette are set on the client area and inherited by the controls in it, except
    // where a control sets its own, as the two notes do.
    client()->setFont(windowFont());
    QPalette palette = client()->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, navy);
    client()->setPalette(palette);
    createComponents();
    setTabOrder();
    bindHandlers();
}

void TForm1::createComponents()
{
    Image1 = new Image(client());
    Image1->setGeometry(8, 72, areaWidth, areaHeight);
    Image1->setAccessibleName(QStringLiteral("Kreslicí plocha se třemi vlnami"));

    Label18 = makeLabel(client(), 872, 656, 104, 13, QStringLiteral("Princip superpozice"));
    Label18->setFont(noteFont(11, false));
    Label19 = makeLabel(client(), 864, 672, 118, 16, QStringLiteral("y = y1 + y2"));
    Label19->setFont(noteFont(13, true));
    for (Label* note : {Label18, Label19}) {
        QPalette palette = note->palette();
        palette.setColor(QPalette::WindowText, teal);
        note->setPalette(palette);
    }

    Panel1 = makePanel(client(), {8, 8, 465, 57});
    std::tie(Label1, Label2, Label3, Label10, Label11, Label12, ScrollBar1, ScrollBar2, ScrollBar3) =
        makeWaveRow(Panel1, 1, {320, 261, 360});
    Panel2 = makePanel(client(), {528, 8, 465, 57});
    std::tie(Label4, Label5, Label6, Label13, Label14, Label15, ScrollBar4, ScrollBar5, ScrollBar6) =
        makeWaveRow(Panel2, 2, {312, 264, 352});
    // The drawing area ends at 72 + 545 = 617, which leaves three free rows above this panel.
    Panel3 = makePanel(client(), {8, 620, 769, 77});
    layOutMotionPanel();

    Timer1 = new Timer(this);
    Timer1->setInterval(10);
}

void TForm1::layOutMotionPanel()
{
    Label7 = makeLabel(Panel3, 8, 32, 48, 16, QStringLiteral("Vlna 1:"));
    Label8 = makeLabel(Panel3, 8, 56, 48, 16, QStringLiteral("Vlna 2:"));
    Label9 = makeLabel(Panel3, 8, 8, 110, 16, QStringLiteral("Rychlost vlnění:"));
    Label16 = makeLabel(Panel3, 192, 32, 5, 16);
    Label17 = makeLabel(Panel3, 192, 56, 5, 16);
    CheckBox1 = makeCheckBox(Panel3, {248, 32, 81, 17}, QStringLiteral("Vlna 1"), QStringLiteral("Zobrazit vlnu 1"));
    CheckBox2 = makeCheckBox(Panel3, {248, 56, 81, 17}, QStringLiteral("Vlna 2"), QStringLiteral("Zobrazit vlnu 2"));
    CheckBox3 = makeCheckBox(Panel3, {344, 56, 129, 17}, QStringLiteral("Výsledná vlna"),
                             QStringLiteral("Zobrazit výslednou vlnu"));
    // The order of the items matters: the index goes as it is to tick, Fw and Rev, 0 for waves
    // running against each other and 1 for the same direction. RadioGroup2 below hands its index
    // to merge in the same way.
    RadioGroup1 = makeGroup(Panel3, {496, 8, 161, 65}, QStringLiteral("směr pohybu vln:"),
                            {QStringLiteral("proti sobě"), QStringLiteral("stejným směrem")});
    RadioGroup1->setAccessibleName(QStringLiteral("Směr pohybu vln"));
    ScrollBar7 = makeBar(Panel3, {64, 32, 121, 17}, 0, 60, 0, QStringLiteral("Rychlost vlny 1"));
    ScrollBar8 = makeBar(Panel3, {64, 56, 121, 17}, 0, 60, 0, QStringLiteral("Rychlost vlny 2"));
    RadioGroup2 = makeGroup(Panel3, {664, 8, 97, 65}, QStringLiteral("Sloučit vlny:"),
                            {QStringLiteral("1, 2, 3"), QStringLiteral("1+2, 3"), QStringLiteral("1+2+3")});
    RadioGroup2->setAccessibleName(QStringLiteral("Sloučení základních čar vln"));
    BitBtn1 = makeButton(Panel3, {384, 16, 49, 25}, QStringLiteral("Stop"), QStringLiteral("Zastavit pohyb vln"));
    BitBtn2 = makeButton(Panel3, {440, 16, 41, 25}, QStringLiteral("Fw"), QStringLiteral("Krok vpřed"));
    BitBtn3 = makeButton(Panel3, {336, 16, 41, 25}, QStringLiteral("Rev"), QStringLiteral("Krok zpět"));
}

// Tab visits the wave panels, then the motion panel in its own order; a radio
// group's buttons stand together so that Tab can land on the selected one.
void TForm1::setTabOrder()
{
    std::vector<QWidget*> chain{ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6,
                                CheckBox1,  CheckBox2,  CheckBox3};
    const auto addGroup = [&chain](const RadioGroup* group) {
        for (int i = 0; i < group->count(); ++i)
            chain.push_back(group->button(i));
    };
    addGroup(RadioGroup1);
    chain.insert(chain.end(), {ScrollBar7, ScrollBar8});
    addGroup(RadioGroup2);
    chain.insert(chain.end(), {BitBtn1, BitBtn2, BitBtn3});
    // Each call places one widget directly after another, so the pairs have to be linked from the
    // front of the chain to its end.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The six wave bars, the check boxes and RadioGroup1 get no handler here: their values are read
// whenever a tick, a step or a repaint needs them.
void TForm1::bindHandlers()
{
    setOnCreate([this](QObject* sender) { FormCreate(sender); });
    ScrollBar7->setOnChange([this](QObject* sender) { ScrollBar7Change(sender); });
    ScrollBar8->setOnChange([this](QObject* sender) { ScrollBar8Change(sender); });
    RadioGroup2->setOnClick([this](QObject* sender) { RadioGroup2Click(sender); });
    BitBtn1->setOnClick([this](QObject* sender) { BitBtn1Click(sender); });
    BitBtn2->setOnClick([this](QObject* sender) { BitBtn2Click(sender); });
    BitBtn3->setOnClick([this](QObject* sender) { BitBtn3Click(sender); });
    Timer1->setOnTimer([this](QObject* sender) { Timer1Timer(sender); });
}

void TForm1::FormCreate(QObject*)
{
    Image1->canvas().setBrushColor(white);
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setItemIndex(0);
    // The flag and the button's caption are separate, so whoever changes one has to change the
    // other, here and in BitBtn1Click.
    state_.running = 1;
    showMotionSwitch(BitBtn1, true);
    // Rows in the drawing area. The first two axes are 201 - 67 = 134 apart, and the third stands
    // 545 - 411 = 134 above the bottom edge, twice the 67 above the first: a sum of two waves can
    // swing twice as far as one.
    state_.axis1 = 67;
    state_.axis2 = 201;
    state_.axisv = 411;
    ScrollBar1->setPosition(60);
    ScrollBar4->setPosition(60);
    ScrollBar2->setPosition(100);
    ScrollBar5->setPosition(100);
    Timer1->setEnabled(true);
    state_.shift1 = 0;
    state_.shift2 = 0;
}

void TForm1::RadioGroup2Click(QObject*) { merge(state_, RadioGroup2->itemIndex()); }

void TForm1::ScrollBar7Change(QObject*) { setSpeed1(state_, ScrollBar7->position()); }

void TForm1::ScrollBar8Change(QObject*) { setSpeed2(state_, ScrollBar8->position()); }

// The repaint runs while the waves stand still too; without it a step, a moved bar or a ticked box
// would not show until the next start.
void TForm1::Timer1Timer(QObject*)
{
    tick(state_, RadioGroup1->itemIndex());
    kresba();
}

// Stopping clears only the flag that tick finds in state_; the timer goes on. Any value but 1
// counts as stopped, so a press then starts the waves.
void TForm1::BitBtn1Click(QObject*)
{
    if (state_.running == 1) {
        state_.running = 0;
        showMotionSwitch(BitBtn1, false);
    } else {
        state_.running = 1;
        showMotionSwitch(BitBtn1, true);
    }
}

void TForm1::BitBtn2Click(QObject*) { Fw(); }

void TForm1::BitBtn3Click(QObject*) { Rev(); }

// The leading :: picks the free function; a plain Fw would find this method, which takes no
// arguments. The same holds for Rev.
void TForm1::Fw() { ::Fw(state_, RadioGroup1->itemIndex()); }

void TForm1::Rev() { ::Rev(state_, RadioGroup1->itemIndex()); }

void TForm1::vlna1()
{
    // The bars' positions go into state_ before the trace is computed from it, so a moved bar
    // takes effect in this very repaint.
    params1(state_, ScrollBar1->position(), ScrollBar2->position(), ScrollBar3->position());
    drawTrace(Trace::One, CheckBox1, blue);
}

void TForm1::vlna2()
{
    params2(state_, ScrollBar4->position(), ScrollBar5->position(), ScrollBar6->position());
    drawTrace(Trace::Two, CheckBox2, green);
}

void TForm1::vlnav() { drawTrace(Trace::Result, CheckBox3, red); }

// A hidden trace is drawn in the ground's colour, so that it costs the same
// and erases what it crosses; its axis is drawn in black either way.
void TForm1::drawTrace(Trace trace, const QCheckBox* box, QColor colour)
{
    Canvas& canvas = Image1->canvas();
    // The canvas keeps its pen from one call to the next, so width and colour are set anew for the
    // trace and again for the axis.
    canvas.pen().width = 2;
    canvas.pen().color = box->isChecked() ? colour : white;
    // The first callback gets the row where the trace starts, at column 0; the second draws on
    // from there to each further point.
    computeTrace(
        state_, trace, [&canvas](std::int32_t row) { canvas.moveTo(0, row); },
        [&canvas](std::int32_t x, std::int32_t row) { canvas.lineTo(x, row); });
    canvas.pen().width = 1;
    canvas.pen().color = black;
    const std::int32_t axis = axisRow(state_, trace);
    canvas.moveTo(0, axis);
    // The line ends at 993, one past the last column 992, so the axis spans the full width.
    canvas.lineTo(areaWidth, axis);
}

// Hidden traces go first and the shown ones keep their order, so that a white
// trace never cuts into a shown one; at most one corrective pass runs.
void TForm1::kresba()
{
    Image1->canvas().fillRect(Image1->rect());
    // This first pass always runs in this order, so the settings of both waves are in state_
    // before the sum is drawn. That is why a corrective pass may begin with vlnav.
    vlna1();
    vlna2();
    vlnav();
    // With only the sum hidden, its white trace would lie over waves 1 and 2; it is drawn again
    // first, and both waves are then restored on top of it.
    if (CheckBox2->isChecked() && !CheckBox3->isChecked()) {
        vlnav();
        vlna1();
        vlna2();
    }
    // With only wave 2 hidden, its white trace may have cut into wave 1, which therefore has to be
    // drawn again after it.
    if (CheckBox1->isChecked() && !CheckBox2->isChecked()) {
        vlna2();
        vlnav();
        vlna1();
    }
    const NumberFormat& format = numberFormat();
    Label10->setCaption(format.intToStr(ScrollBar1->position()));
    Label11->setCaption(format.intToStr(ScrollBar2->position()));
    // The phases are shown from state_ and as fractions, unlike the other readouts, which repeat
    // the whole-number positions of their bars.
    Label12->setCaption(format.floatToStr(state_.phase1));
    Label13->setCaption(format.intToStr(ScrollBar4->position()));
    Label14->setCaption(format.intToStr(ScrollBar5->position()));
    Label15->setCaption(format.floatToStr(state_.phase2));
    Label16->setCaption(format.intToStr(ScrollBar7->position()));
    Label17->setCaption(format.intToStr(ScrollBar8->position()));
}
