#include "lesson/WorksheetTool.h"

#include "physics/PhysicsTools.h"
#include "physics/ProbePlot.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "picture/PictureTools.h"
#include "widgets/DialogFront.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QDateTime>

#include <memory>

WorksheetTool::WorksheetTool(ToolHost& host, PictureTools& pictures)
    : QObject(&host.window())
    , host_(host)
    , pictures_(pictures)
    , action_(new QAction(tr("Uložit pracovní list (PDF)…"), this))
    , chooser_(new FileChooser(QStandardPaths::DocumentsLocation, [this] { return &DialogFront::viewOf(host_.window()); },
                               tr("Chyba při ukládání pracovního listu"), this))
{
    connect(action_, &QAction::triggered, this, &WorksheetTool::save);
}

QString WorksheetTool::defaultFileName()
{
    return QStringLiteral("korvalis-list-%1.pdf")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

// The physics tools come later in the list than this one, so they are
// looked up when the page is made.
WorksheetPage WorksheetTool::page() const
{
    WorksheetPage page(pictures_.printPicture());
    const ProbeTool& probe = host_.tool<PhysicsTools>().probe();
    if (const std::optional<std::int32_t> column = probe.column()) {
        ProbeWindow& window = probe.probeWindow();
        window.refresh();
        QStringList figures{window.valuesText()};
        figures << window.figuresText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        page.setProbe({tr("Sonda ve sloupci %1").arg(*column), window.plot().picture(), figures});
    }
    return page;
}

// The page is the one of the moment the user asked; the waves go on moving
// behind the dialog.
void WorksheetTool::save()
{
    auto chosen = std::make_shared<WorksheetPage>(page());
    chooser_->save({tr("Uložit pracovní list"), tr("Uložit pracovní list do souboru PDF")}, defaultFileName(),
                   {{tr("Dokument PDF (*.pdf)"), QStringLiteral("pdf")}},
                   [chosen](const QString&) { return chosen->pdf(); }, tr("Pracovní list"));
}
