#pragma once

#include "picture/WorksheetPage.h"
#include "widgets/FileChooser.h"

#include <QObject>

class PictureTools;
class QAction;
class ToolHost;

// "Uložit pracovní list (PDF)…": the picture of the moment on an A4
// worksheet (WorksheetPage), with the probe's plot and figures while the
// probe is on, saved through the file chooser. It stands in lesson/ because
// it reads both tool families: the print picture and the probe. Its item is
// in the teaching menu (TeachingMenu).
class WorksheetTool : public QObject {
    Q_OBJECT
public:
    WorksheetTool(ToolHost& host, PictureTools& pictures);

    QAction* action() const { return action_; }
    FileChooser& chooser() const { return *chooser_; }
    // The page as it would be saved now.
    WorksheetPage page() const;
    static QString defaultFileName();

public slots:
    void save();

private:
    ToolHost& host_;
    PictureTools& pictures_;
    QAction* action_;
    FileChooser* chooser_;
};
