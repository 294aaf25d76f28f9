/*
 * Fills a read-only table from the rows it is given and sizes the dialog so that the whole list
 * fits. keyName() is separate from the dialog's state: it turns a key sequence into Czech text
 * through the table of names above it, and can be used to prepare the rows beforehand.
 */
#include "picture/KeysDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Qt's own key names in English, and their Czech names.
const std::pair<const char*, const char*> czechNames[] = {
    {"Space", "mezerník"},       {"Left", "šipka vlevo"},   {"Right", "šipka vpravo"},
    {"Up", "šipka nahoru"},      {"Down", "šipka dolů"},    {"PgUp", "Page Up"},
    {"PgDown", "Page Down"},     {"Return", "Enter"},       {"Esc", "Esc"},
    {"Menu", "klávesa nabídky"}, {"Del", "Delete"},         {"Ins", "Insert"},
};

} // namespace

KeysDialog::KeysDialog(QWidget* parent, const std::vector<Row>& rows)
    : QDialog(parent)
    , table_(new QTableWidget(static_cast<int>(rows.size()), 2, this))
{
    setWindowTitle(QStringLiteral("Klávesy"));
    setAccessibleName(QStringLiteral("Klávesy programu"));
    table_->setAccessibleName(QStringLiteral("Seznam kláves a jejich významu"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Klávesa"), QStringLiteral("Co udělá")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        table_->setItem(row, 0, new QTableWidgetItem(rows[static_cast<std::size_t>(row)].keys));
        table_->setItem(row, 1, new QTableWidgetItem(rows[static_cast<std::size_t>(row)].meaning));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Zavřít"));
    close->setAccessibleName(QStringLiteral("Zavřít seznam kláves"));
    // The Close button has the reject role, so it takes the same way out as Esc.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // The 40 pixels are room beyond the columns. A header length of 500 gives a width of 540,
    // while 450 gives 490 and is raised to 520.
    const int width = table_->horizontalHeader()->length() + 40;
    resize(std::max(width, 520), fullHeight(*layout, *buttons));
}

// The height at which every row shows without scrolling.
int KeysDialog::fullHeight(const QLayout& layout, const QWidget& buttons) const
{
    const QMargins margins = layout.contentsMargins();
    // The vertical header is hidden, but its length is still the sum of the row heights. The frame
    // counts twice, for top and bottom.
    const int tableHeight = table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length()
                            + 2 * table_->frameWidth();
    return margins.top() + tableHeight + layout.spacing() + buttons.sizeHint().height() + margins.bottom();
}

QString KeysDialog::keyName(const QKeySequence& key)
{
    QStringList names;
    for (int i = 0; i < key.count(); ++i) {
        // The portable text is the same in every locale, which the lookup by English name relies
        // on. "Ctrl+Right" splits into "Ctrl" and "Right" and is joined again as "Ctrl+šipka
        // vpravo"; a part without an entry stays as it is. Empty parts are kept, so "Ctrl++" also
        // comes back whole.
        QStringList parts = QKeySequence(key[i]).toString(QKeySequence::PortableText).split(QLatin1Char('+'));
        for (QString& part : parts)
            for (const auto& [english, czech] : czechNames)
                if (part == QLatin1String(english))
                    part = QString::fromUtf8(czech);
        names << parts.join(QLatin1Char('+'));
    }
    return names.join(QStringLiteral(", "));
}
