#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class FileChooser;
class ProbeTool;
class QAction;
class QFileDialog;
class QMessageBox;
class ToolHost;

// "Uložit data sondy…": the probe's recorded series of the last 5 s, the
// very points of the probe window's plot, as a CSV file for a spreadsheet
// (ProbeCsv), through the file chooser. In the menu Soubor and as a button
// of the probe window; without a probe it puts one in the middle first, as
// the sound does.
class ProbeDataTool : public QObject {
    Q_OBJECT
public:
    ProbeDataTool(ToolHost& host, ProbeTool& probe);

    QAction* saveAction() const { return saveAction_; }
    // The file's bytes at this moment.
    QByteArray contents();
    // The set-up in words, the file's first line.
    QString source() const;
    bool write(const QString& path);
    QFileDialog* saveDialog() const;
    QMessageBox* errorBox() const;

private:
    void openSaveDialog();

    ToolHost& host_;
    ProbeTool& probe_;
    FileChooser* files_;
    QAction* saveAction_ = nullptr;
};
