#include "widgets/BundledFonts.h"
#include "widgets/Application.h"
#include "widgets/ScreenFit.h"

#include "widgets/DialogFront.h"

#include <QMessageBox>
#include <QtDebug>

#include <stdexcept>

namespace {

const char* const unknownFailure = QT_TRANSLATE_NOOP("Application", "Nastala neznámá chyba");

QString sentence(const QString& message)
{
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("korvalis"));
    setApplicationDisplayName(title());
    setDesktopFileName(QStringLiteral(KORVALIS_APP_ID));
}

// Forms deleted already by their owner leave a null pointer behind.
Application::~Application()
{
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form)
        delete form->data();
}

void Application::initialize(Language::Kind language)
{
    setQuitOnLastWindowClosed(true);
    loadBundledFonts();
    Language::apply(language);
}

QString Application::title() const
{
    return QStringLiteral("Korvalis");
}

void Application::showMainForm()
{
    if (!mainForm_)
        return;
    const QSize client = mainForm_->layoutSize() + QSize(0, mainForm_->menuBarHeight());
    if (!mainForm_->isVisible() && ScreenFit::scaleToFit(*mainForm_, client))
        mainForm_->applyOuterGeometry();
    mainForm_->show();
    mainForm_->activateWindow();
    focusFirstControl();
}

// Focusing a control of an inactive window makes it the window's focus
// widget, which takes the focus when the window becomes active.
void Application::focusFirstControl()
{
    for (QWidget* widget = mainForm_->nextInFocusChain(); widget != mainForm_; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(mainForm_) && widget->isEnabled()
            && mainForm_->isAncestorOf(widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int Application::run()
{
    showMainForm();
    if (mainForm_)
        exec();
    return 0;
}

QMessageBox* Application::errorBox() const
{
    return errorBox_ && errorBox_->isVisible() ? errorBox_.data() : nullptr;
}

// The box is opened without an event loop of its own, so the failed handler
// returns at once and the timer keeps ticking; a failure that repeats
// meanwhile is not shown again. The box stays above the main form but does
// not block it, so that the main form can always be closed.
void Application::handleException(const std::exception& failure)
{
    const QString message = sentence(QString::fromUtf8(failure.what()));
    if (errorBox() || message == lastMessage_)
        return;
    // In front of the view shown, the projector's too.
    QWidget* view = mainForm_ ? &DialogFront::viewOf(*mainForm_) : nullptr;
    auto* box = new QMessageBox(QMessageBox::Critical, title(), message, QMessageBox::Ok, view);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    errorBox_ = box;
    lastMessage_ = message;
    if (view)
        DialogFront::show(*box, *view);
    else
        box->show();
}

void Application::tickSucceeded()
{
    lastMessage_.clear();
}

void Application::report(const std::exception& failure)
{
    if (auto* application = qobject_cast<Application*>(instance()))
        application->handleException(failure);
    else
        qCritical("%s", failure.what());
}

void Application::reportUnknown()
{
    report(std::runtime_error(tr(unknownFailure).toStdString()));
}

void Application::reportTickSucceeded()
{
    if (auto* application = qobject_cast<Application*>(instance()))
        application->tickSucceeded();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    keyRepeats_.see(event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        handleException(failure);
    } catch (...) {
        reportUnknown();
    }
    return false;
}
