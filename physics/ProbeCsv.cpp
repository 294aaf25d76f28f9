/*
 * Turns the plot's series into CSV bytes: source line, column names, then the recorded ticks.
 * Texts pass through field() for quoting, while the numbers are written directly.
 */
#include "physics/ProbeCsv.h"

#include "wave/Timing.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

// Hundredths of a second with a decimal comma, whatever the program's language.
QByteArray seconds(std::int64_t hundredths)
{
    // The remainder is padded to two digits: 7 gives 0,07 and 1234 gives 12,34. Negative values
    // are not expected.
    const QByteArray cents = QByteArray::number(hundredths % 100);
    return QByteArray::number(hundredths / 100) + ',' + (cents.size() < 2 ? '0' + cents : cents);
}

// A field that holds no separator, quote or line break stays as it is; one
// that does is quoted, its quotes doubled.
QByteArray field(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(';') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    return '"' + bytes.replace('"', "\"\"") + '"';
}

} // namespace

QByteArray ProbeCsv::write(const ProbePlot::Data& data, const QString& source)
{
    // The loop passes tick counts to seconds() as hundredths, which holds only for this tick
    // length.
    static_assert(wave::tickMilliseconds == 10, "a tick is a hundredth of a second");
    const auto tr = [](const char* text) { return QCoreApplication::translate("ProbeCsv", text); };
    QByteArray csv("\xEF\xBB\xBF");
    csv += field(QStringLiteral("# ") + source) + "\r\n";
    const QStringList header{tr("čas [s]"), tr("vlna 1 [px]"), tr("vlna 2 [px]"), tr("výsledná vlna [px]")};
    QByteArrayList names;
    for (const QString& name : header)
        names << field(name);
    csv += names.join(';') + "\r\n";
    const wave::ProbeSeries& s = data.series;
    // Only the last s.recorded entries are measured: with 500 entries and 120 recorded, writing
    // starts at index 380, and the times run from 0,00 to 1,19.
    const std::size_t first = s.one.size() - static_cast<std::size_t>(s.recorded);
    for (std::size_t i = first; i < s.one.size(); ++i) {
        const std::int64_t tick = static_cast<std::int64_t>(i - first);
        // Rows grow downwards, so baseline minus row counts upwards: baseline 100 and row 88 give
        // 12.
        csv += seconds(tick) + ';' + QByteArray::number(std::int64_t{data.axes[0]} - s.one[i]) + ';' +
               QByteArray::number(std::int64_t{data.axes[1]} - s.two[i]) + ';' +
               QByteArray::number(std::int64_t{data.axes[2]} - s.result[i]) + "\r\n";
    }
    return csv;
}
