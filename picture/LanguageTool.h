#pragma once

#include "widgets/Language.h"

#include <QObject>
#include <QPointer>

#include <array>

class QAction;
class QMessageBox;
class ToolHost;

// The language of the program's texts, chosen in the menu "Jazyk / Language"
// (named in both languages, so that a user who reads only one finds it). The
// choice is kept for the next start, which shows every text in it; the
// running program says so and keeps its texts.
class LanguageTool : public QObject {
    Q_OBJECT
public:
    explicit LanguageTool(ToolHost& host);

    QAction* action(Language::Kind kind) const { return actions_[static_cast<std::size_t>(kind)]; }
    // The box that says when the new language comes, while it is open.
    QMessageBox* noticeBox() const { return notice_; }

    void choose(Language::Kind kind);

private:
    ToolHost& host_;
    std::array<QAction*, 2> actions_{};
    QPointer<QMessageBox> notice_;
};
