#pragma once

#include <QStandardPaths>
#include <QString>

// The folder a file dialog opens in: the one last used while the program
// runs, and before that the user's folder for this kind of file (the home
// folder where that does not exist).
class LastFolder {
public:
    explicit LastFolder(QStandardPaths::StandardLocation first)
        : first_(first)
    {
    }

    QString path() const;
    // Remembers the folder of a file just written or read.
    void remember(const QString& file);

private:
    QStandardPaths::StandardLocation first_;
    QString last_;
};
