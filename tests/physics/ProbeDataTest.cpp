// The probe's data as a CSV file: its exact bytes, its rows against the
// probe window's plot, and, where LibreOffice is installed, the file opened
// by it with the numbers as numbers.

#include "PhysicsTest.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeCsv.h"
#include "physics/ProbeDataTool.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "widgets/Image.h"
#include "window/SetupModel.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three recorded ticks of a series; the points before them are 0.
ProbePlot::Data threeTicks()
{
    ProbePlot::Data data;
    data.series.recorded = 3;
    const std::size_t last = wave::probeTicks - 1;
    data.series.one[last - 2] = 60;
    data.series.one[last - 1] = 70;
    data.series.one[last] = 67;
    data.series.two[last - 2] = 201;
    data.series.two[last - 1] = 190;
    data.series.two[last] = 260;
    data.series.result[last - 2] = 411;
    data.series.result[last - 1] = 400;
    data.series.result[last] = 472;
    data.axes = {67, 201, 411};
    return data;
}

TEST(ProbeCsv, TheBytesAreWhatACzechSpreadsheetOpens)
{
    const QByteArray expected = QByteArray("\xEF\xBB\xBF") + "# Korvalis – vlna 1: amplituda 60, fáze 0\r\n" +
                                "čas [s];vlna 1 [px];vlna 2 [px];výsledná vlna [px]\r\n" + "0,00;7;0;0\r\n" +
                                "0,01;-3;11;11\r\n" + "0,02;0;-59;-61\r\n";
    EXPECT_EQ(ProbeCsv::write(threeTicks(), QStringLiteral("Korvalis – vlna 1: amplituda 60, fáze 0")), expected);
    // A source with a separator or a quote stays one field.
    const QByteArray quoted = ProbeCsv::write(threeTicks(), QStringLiteral("a;b \"c\""));
    EXPECT_TRUE(quoted.startsWith(QByteArray("\xEF\xBB\xBF") + "\"# a;b \"\"c\"\"\"\r\n")) << quoted.left(40).toStdString();
}

class ProbeData : public PhysicsTest {
protected:
    // Two moving waves, run long enough to fill the record, a probe placed.
    ProbeData()
    {
        SetupModel& setup = window->setup();
        setup.setWavelength(1, 100);
        setup.setSpeed(1, 3);
        setup.setSpeed(2, 7);
        for (int t = 0; t < wave::probeTicks + 20; ++t)
            frame();
        tools->probe().place(400);
    }

    // The lines of the file after its byte-order mark.
    static QList<QByteArray> lines(const QByteArray& csv)
    {
        EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
        QList<QByteArray> all = csv.mid(3).split('\n');
        EXPECT_TRUE(all.last().isEmpty()) << "the last line ends";
        all.removeLast();
        for (QByteArray& line : all) {
            EXPECT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        return all;
    }
};

// 500 rows, each the plot's points at its tick as deflections from the
// plot's baselines; the first line names the set-up, the second the columns.
TEST_F(ProbeData, TheFileHoldsThePlotsFiveHundredPoints)
{
    ProbeDataTool& tool = tools->probeData();
    const QByteArray csv = tool.contents();
    const ProbePlot::Data& plot = tools->probe().probeWindow().plot().data();
    ASSERT_EQ(plot.series.recorded, wave::probeTicks);
    const QList<QByteArray> all = lines(csv);
    ASSERT_EQ(all.size(), 2 + wave::probeTicks);
    EXPECT_TRUE(all[0].startsWith("# Korvalis – sonda x₀ = 400 px – vlna 1: amplituda 60, vlnová délka 100, fáze 0, "
                                  "rychlost 3 – vlna 2: amplituda 60, vlnová délka 100, fáze 0, rychlost 7 – směr: proti sobě"))
        << all[0].toStdString();
    EXPECT_EQ(all[1], QByteArray("čas [s];vlna 1 [px];vlna 2 [px];výsledná vlna [px]"));
    for (int i = 0; i < wave::probeTicks; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QByteArray expected = QByteArray::number(i / 100) + ',' + QByteArray::number(i % 100).rightJustified(2, '0') +
                                    ';' + QByteArray::number(plot.axes[0] - plot.series.one[at]) + ';' +
                                    QByteArray::number(plot.axes[1] - plot.series.two[at]) + ';' +
                                    QByteArray::number(plot.axes[2] - plot.series.result[at]);
        ASSERT_EQ(all[2 + i], expected) << "row " << i;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sonda.csv"));
    ASSERT_TRUE(tool.write(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(lines(written.readAll()).mid(1), all.mid(1));
}

// Without a probe the command puts one in the middle, as the sound does.
using ProbeDataWithoutProbe = PhysicsTest;

TEST_F(ProbeDataWithoutProbe, SavingTheDataPutsOneInTheMiddle)
{
    tools->probe().remove();
    const QByteArray csv = tools->probeData().contents();
    EXPECT_EQ(tools->probe().column(), window->drawingArea()->rect().center().x());
    EXPECT_TRUE(csv.contains("sonda x₀ = "));
}

// LibreOffice opens the file as a Czech user's double click does (semicolons,
// UTF-8, Czech numbers) and keeps every number of the 500 rows a number.
TEST_F(ProbeData, LibreOfficeReadsTheNumbersAsNumbers)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (soffice.isEmpty() || unzip.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (KORVALIS_SPREADSHEET_TEST=1 scripts/setup.sh installs it)";
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("sonda.csv"));
    ASSERT_TRUE(tools->probeData().write(csv));
    QProcess convert;
    convert.setProcessEnvironment([&] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), folder.path()); // a profile of its own
        return env;
    }());
    convert.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:59,34,76,1,,1029"),
                            QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"),
                            folder.path(), csv});
    ASSERT_TRUE(convert.waitForFinished(120'000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    QProcess sheet;
    sheet.start(unzip, {QStringLiteral("-p"), folder.filePath(QStringLiteral("sonda.xlsx")),
                        QStringLiteral("xl/worksheets/sheet1.xml")});
    ASSERT_TRUE(sheet.waitForFinished(30'000));
    const QString xml = QString::fromUtf8(sheet.readAllStandardOutput());
    const ProbePlot::Data& plot = tools->probe().probeWindow().plot().data();
    static const QRegularExpression cell(QStringLiteral(R"re(<c r="([A-D])(\d+)"([^>]*)><v>([^<]*)</v>)re"));
    int numbers = 0;
    for (auto match = cell.globalMatch(xml); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const int row = m.captured(2).toInt();
        if (row < 3)
            continue;
        ASSERT_TRUE(m.captured(3).contains(QStringLiteral(" t=\"n\""))) << m.captured(0).toStdString();
        const auto at = static_cast<std::size_t>(row - 3);
        const double value = m.captured(4).toDouble();
        switch (m.captured(1)[0].toLatin1()) {
        case 'A': EXPECT_NEAR(value, (row - 3) / 100.0, 1e-9); break;
        case 'B': EXPECT_EQ(value, plot.axes[0] - plot.series.one[at]); break;
        case 'C': EXPECT_EQ(value, plot.axes[1] - plot.series.two[at]); break;
        default: EXPECT_EQ(value, plot.axes[2] - plot.series.result[at]); break;
        }
        ++numbers;
    }
    EXPECT_EQ(numbers, 4 * wave::probeTicks);
}

} // namespace
