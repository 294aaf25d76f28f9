#pragma once

#include "physics/ProbePlot.h"

#include <QByteArray>
#include <QString>

// The probe's recorded series as a spreadsheet's CSV file, the way Czech
// Excel and LibreOffice open it with a double click: UTF-8 with a byte-order
// mark, fields between semicolons, decimal commas, lines ended by CR LF. The
// first line is a comment that says where the data came from (the set-up),
// the second names the columns; then one line per recorded tick, oldest
// first: the time in seconds from the first line's tick (two decimals), and
// the deflections of wave 1, wave 2 and the resulting wave in pixel rows
// upwards from their baselines, as the plot draws them.
namespace ProbeCsv {

// The series and baselines of the plot; source: the set-up in words, one
// line without semicolons.
QByteArray write(const ProbePlot::Data& data, const QString& source);

} // namespace ProbeCsv
