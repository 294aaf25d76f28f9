#pragma once

#include "widgets/Form.h"
#include "widgets/KeyRepeats.h"
#include "widgets/Language.h"

#include <QApplication>
#include <QPointer>

#include <exception>
#include <utility>
#include <vector>

class QMessageBox;

// The application object: it creates the forms, runs the event loop, and
// reports any failure that escapes a handler in an error box while the loop
// goes on. It owns the forms it created and deletes them before it goes.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Quits when the last window closes, loads the fonts that travel with the
    // program, and gives the program's and Qt's own texts in the language.
    void initialize(Language::Kind language = Language::Kind::Czech);

    // Makes the form (its constructor lays it out and connects its controls),
    // runs its start-up, and makes the first form the main one.
    template <class F, class... A>
    void createForm(F*& ref, A&&... args)
    {
        ref = new F(std::forward<A>(args)...);
        forms_.emplace_back(ref);
        ref->startUp();
        if (!mainForm_)
            mainForm_ = ref;
    }

    // Shows the main form; once it is active, the first control in tab order
    // that can take the keyboard focus has it.
    void showMainForm();
    // Runs the event loop until the main form is closed; returns 0. The forms
    // live on until the application is destroyed.
    int run();
    QWidget* mainForm() const { return mainForm_; }

    QString title() const;
    // Shows the failure's message in an error box, unless one is open already
    // or the same message was shown last and no tick has succeeded since.
    void handleException(const std::exception& failure);
    // A tick ran without a failure: the next failure is shown, whatever it says.
    void tickSucceeded();
    // The open error box, or null.
    QMessageBox* errorBox() const;

    // Hand a failure caught in a handler to the running application.
    static void report(const std::exception& failure);
    static void reportUnknown();
    static void reportTickSucceeded();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void focusFirstControl();

    std::vector<QPointer<Form>> forms_;
    QPointer<Form> mainForm_;
    QPointer<QMessageBox> errorBox_;
    QString lastMessage_;
    KeyRepeats keyRepeats_;
};
