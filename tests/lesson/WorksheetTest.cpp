// The worksheet as a teacher prints it: the PDF that poppler renders and
// reads back, with the Czech settings as text, the picture, the probe's part
// while the probe is on, and the answer lines.
#include "lesson/ProgramTools.h"
#include "lesson/WorksheetTool.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "tests/picture/PictureTestSupport.h"
#include "wave/Scenario.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh window with the program's tools, writes the worksheet to a temporary
// folder and looks at it through poppler's programs. GTEST_SKIP works by returning from the
// function it stands in, so the constructor only notes that poppler is missing and each test skips
// itself.
class Worksheet : public PictureTest {
protected:
    Worksheet()
        : PictureTest(programTools())
        , tool(window->host().tool<WorksheetTool>())
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            missingPoppler = true;
    }

    QString written()
    {
        // EXPECT is used because ASSERT needs a function that returns nothing. If there is no PDF
        // the test has already failed, and an empty file is written.
        const std::optional<QByteArray> pdf = tool.page().pdf();
        EXPECT_TRUE(pdf);
        const QString path = dir.filePath(QStringLiteral("list.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf.value_or(QByteArray()));
        // To look at the page: KORVALIS_KEEP_PDF=folder keeps each one there.
        if (qEnvironmentVariableIsSet("KORVALIS_KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("KORVALIS_KEEP_PDF") + QStringLiteral("/%1.pdf").arg(++kept));
        // The file object is closed as the function returns, so a program given this path finds
        // the whole page.
        return path;
    }

    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        // Waits up to 60 seconds. A program that could not be started also gives false here.
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The "-" sends the text to standard output, which run returns.
    static QString text(const QString& pdf) { return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

    // The page rendered at 50 dots per inch.
    QImage rendered(const QString& pdf)
    {
        // With -singlefile the picture is named page.png, without a page number added.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        return QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    }

    // Refers to the tool inside the window's host. The base class is constructed first, so the
    // window exists by then.
    WorksheetTool& tool;
    QTemporaryDir dir;
    bool missingPoppler = false;
    // Static because gtest builds a new fixture for each test: the numbers go on, where a plain
    // member would start again at 1 and QFile::copy does not overwrite.
    inline static int kept = 0;
};

int colouredRows(const QImage& page)
{
    int rows = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The spread between the channels tells colour from grey: pure red gives 255, any grey
            // gives 0, so black text and grey rules do not count.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80) {
                ++rows;
                // One coloured pixel is enough, and leaving the row here counts it once.
                break;
            }
        }
    return rows;
}

} // namespace

TEST_F(Worksheet, TheBeatsPageHasTheCzechSettingsAsTextThePictureAndTheAnswerLines)
{
    if (missingPoppler)
        GTEST_SKIP() << "poppler-utils is not installed";
    window->host().applySetup(wave::scenario(wave::ScenarioKind::Beats).setup);
    const QString pdf = written();
    // Line breaks become single spaces, so a phrase that the page wraps is still found.
    const QString words = text(pdf).simplified();
    for (const QString& expected : tool.page().pdf() ? QStringList{
             QStringLiteral("Skládání vln – pracovní list"), QStringLiteral("Nastavení"),
             QStringLiteral("Vlna 1: amplituda 60, vlnová délka 100, fáze 0, rychlost 2"),
             QStringLiteral("Vlna 2: amplituda 60, vlnová délka 133, fáze 0, rychlost 2"),
             QStringLiteral("směr: stejným směrem"), QStringLiteral("Co pozorujete? Odpovědi:")}
                                                     : QStringList{})
        EXPECT_TRUE(words.contains(expected)) << expected.toStdString() << " not in: " << words.toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("Sonda"))) << "no probe, no probe's part";

    const QImage page = rendered(pdf);
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(static_cast<double>(page.height()) / page.width(), 297.0 / 210.0, 0.01) << "A4";
    // The picture's coloured traces fill a band across the upper half.
    const int coloured = colouredRows(page);
    // An A4 page at 50 dots per inch is about 585 pixels high, so between 117 and 292 rows must
    // hold colour.
    EXPECT_GT(coloured, page.height() / 5);
    EXPECT_LT(coloured, page.height() / 2);
    // Answer lines: rows of the lower third that are grey from margin to margin.
    int rules = 0;
    for (int y = page.height() * 2 / 3; y < page.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 200;
        // A rule must be dark over more than three quarters of the width, which a line of text
        // with its gaps does not reach. A rule spread over two pixel rows counts twice, so only a
        // lower bound is checked.
        rules += dark > page.width() * 3 / 4;
    }
    EXPECT_GE(rules, 6);
}

TEST_F(Worksheet, WithTheProbeOnThePageHasItsPlotAndFigures)
{
    if (missingPoppler)
        GTEST_SKIP() << "poppler-utils is not installed";
    window->host().applySetup(wave::scenario(wave::ScenarioKind::Standing).setup);
    window->host().tool<PhysicsTools>().probe().place(400);
    // The window runs 20 frames with the probe in place before the page is made.
    for (int i = 0; i < 20; ++i)
        frame();
    const QString words = text(written()).simplified();
    EXPECT_TRUE(words.contains(QStringLiteral("Sonda ve sloupci 400"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Výchylky:"))) << words.toStdString();
}
