/*
 * Fills a two-column table of keys and meanings in the constructor, measures it while the columns
 * still have the width of their texts, and sizes the dialog so that the rows fit. The measured
 * width of the keys' column stays in keysWidth_, and each later resize takes it as the column's
 * upper limit. keyName() needs no dialog: it only turns a key sequence into text, so rows can be
 * prepared with it beforehand.
 */
#include "picture/KeysDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Qt's own key names, and their names in the program's texts.
const std::pair<const char*, const char*> keyNames[] = {
    {"Space", QT_TRANSLATE_NOOP("KeysDialog", "mezerník")},
    {"Left", QT_TRANSLATE_NOOP("KeysDialog", "šipka vlevo")},
    {"Right", QT_TRANSLATE_NOOP("KeysDialog", "šipka vpravo")},
    {"Up", QT_TRANSLATE_NOOP("KeysDialog", "šipka nahoru")},
    {"Down", QT_TRANSLATE_NOOP("KeysDialog", "šipka dolů")},
    {"PgUp", "Page Up"},
    {"PgDown", "Page Down"},
    {"Return", "Enter"},
    {"Esc", "Esc"},
    {"Menu", QT_TRANSLATE_NOOP("KeysDialog", "klávesa nabídky")},
    {"Del", "Delete"},
    {"Ins", "Insert"},
};

} // namespace

KeysDialog::KeysDialog(QWidget* parent, const std::vector<Row>& rows)
    : QDialog(parent)
    , table_(new QTableWidget(static_cast<int>(rows.size()), 2, this))
{
    setWindowTitle(tr("Klávesy"));
    setAccessibleName(tr("Klávesy programu"));
    table_->setAccessibleName(tr("Seznam kláves a jejich významu"));
    table_->setHorizontalHeaderLabels({tr("Klávesa"), tr("Co udělá")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    bool marked = false;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const Row& shown = rows[static_cast<std::size_t>(row)];
        if (shown.browserMenu.isEmpty()) {
            table_->setItem(row, 0, new QTableWidgetItem(shown.keys));
            table_->setItem(row, 1, new QTableWidgetItem(shown.meaning));
            continue;
        }
        // One starred row is enough for the note that explains the star, which is made after the
        // loop.
        marked = true;
        table_->setItem(row, 0, new QTableWidgetItem(shown.keys + QStringLiteral(" *")));
        table_->setItem(row, 1, new QTableWidgetItem(tr("%1 (v prohlížeči z nabídky %2)")
                                                         .arg(shown.meaning, shown.browserMenu)));
    }
    table_->resizeColumnsToContents();
    // Each row one line high at these widths: the window's height is the
    // rows' own, not the style's default row height for every row.
    table_->resizeRowsToContents();
    // Read straight after the columns were fitted to their texts. resizeEvent() narrows this
    // column later, so a width read then could be the cut one, and the column would not grow back
    // with the window.
    keysWidth_ = table_->columnWidth(0);
    // The sum of both columns at their texts' widths, with 40 pixels to spare. It has to be read
    // before column 1 stretches, since from then on that column follows the space it is given and
    // not its text.
    const int width = table_->horizontalHeader()->length() + 40;
    table_->setWordWrap(true);
    // Column 1 takes whatever the keys leave, so nothing lies out of sight to the side; long texts
    // wrap instead.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Once the header has laid out all its sections.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_, &QTableWidget::resizeRowsToContents,
            Qt::QueuedConnection);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(tr("Zavřít"));
    close->setAccessibleName(tr("Zavřít seznam kláves"));
    // The Close button has the reject role, so its click arrives as rejected and ends in reject(),
    // as Esc does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    if (marked) {
        browserNote_ = new QLabel(tr("* Tuto klávesu si prohlížeč nechává pro sebe a program ji nedostane; "
                                     "týž příkaz je v nabídce nahoře v okně."),
                                  this);
        browserNote_->setWordWrap(true);
        layout->addWidget(browserNote_);
    }
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // At least 520 pixels: columns of 430 give 470 and so 520, columns of 600 give 640. The width
    // is settled before the height, which depends on how the note wraps at it.
    const int dialogWidth = std::max(width, 520);
    resize(dialogWidth, fullHeight(*layout, *buttons, dialogWidth));
}

// The keys take at most two fifths of the width, so that what they do
// keeps the rest on a narrow or much scaled screen; a text too long for
// its column wraps onto more lines.
void KeysDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A keys' column of 260 is cut to 200 in a dialog 500 wide, and has its full 260 again at 800,
    // where the limit is 320. The change of width also makes the header ask for new row heights.
    table_->setColumnWidth(0, std::min(keysWidth_, event->size().width() * 2 / 5));
}

// The height at which every row shows without scrolling.
int KeysDialog::fullHeight(const QLayout& layout, const QWidget& buttons, int dialogWidth) const
{
    const QMargins margins = layout.contentsMargins();
    // The vertical header is hidden, but its length is still the sum of the row heights, so the
    // rows must have been fitted before this is called.
    const int tableHeight = table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length()
                            + 2 * table_->frameWidth();
    // The note wraps inside the layout's margins, so its height is asked for at that narrower
    // width. Without a note its spacing goes too.
    const int noteHeight = browserNote_ ? browserNote_->heightForWidth(dialogWidth - margins.left() - margins.right())
                                                + layout.spacing()
                                        : 0;
    return margins.top() + noteHeight + tableHeight + layout.spacing() + buttons.sizeHint().height()
           + margins.bottom();
}

QString KeysDialog::keyName(const QKeySequence& key)
{
    QStringList names;
    for (int i = 0; i < key.count(); ++i) {
        // Portable text has the same English names in every locale, which keyNames relies on.
        // Ctrl+Left splits into "Ctrl" and "Left" and is joined again as "Ctrl+šipka vlevo"; parts
        // not in the table stay as they are.
        QStringList parts = QKeySequence(key[i]).toString(QKeySequence::PortableText).split(QLatin1Char('+'));
        for (QString& part : parts)
            for (const auto& [qtName, name] : keyNames)
                if (part == QLatin1String(qtName))
                    part = tr(name);
        names << parts.join(QLatin1Char('+'));
    }
    // A sequence of several strokes lists them with commas; an empty one gives an empty string.
    return names.join(QStringLiteral(", "));
}
