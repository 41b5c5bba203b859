/*
 * Gives dialogs their title, size, place and window buttons, and a common way of being left. A
 * derived constructor builds its form first and then calls postCreateDerivedDialog(). The answer
 * from askSaveChanges() goes to leaveWithAnswer() or closeWithAnswer().
 */
#include "framework/ZyDialogBase.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>

ZyDialogBase::ZyDialogBase(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowTitle(ZyProductInfo::instance()->productName());
}

void ZyDialogBase::adjuestDlgSizeAndShow(QWidget* window)
{
    // Polishing first lets the skin count in the size hint. A 400x200 dialog with a minimum hint
    // of 300x260 becomes 400x260.
    ensurePolished();
    resize(size().expandedTo(minimumSizeHint()));
    if (window)
        move(window->mapToGlobal(window->rect().center()) - rect().center());
}

void ZyDialogBase::postCreateDerivedDialog(bool closable, bool maximizable, QMenuBar* menuBar)
{
    // Changing a window flag hides a visible window, so this belongs before the dialog is shown.
    setWindowFlag(Qt::WindowCloseButtonHint, closable);
    setWindowFlag(Qt::WindowMaximizeButtonHint, maximizable);
    if (menuBar && layout())
        layout()->setMenuBar(menuBar);
}

bool ZyDialogBase::event(QEvent* event)
{
    if (event->type() == QEvent::Close && m_extendedFlags & CloseDisabled) {
        // Taken here, the event never reaches closeEvent().
        event->ignore();
        return true;
    }
    return QDialog::event(event);
}

QDialogButtonBox::StandardButton ZyDialogBase::askSaveChanges(const QString& title, const QString& text)
{
    const auto answer =
        ZyMessageBox::question(this, title, text, ZyMessageBox::Yes | ZyMessageBox::No | ZyMessageBox::Cancel,
                               ZyMessageBox::Yes, ZyMessageBox::Cancel);
    // Both classes give their standard buttons the same values.
    return QDialogButtonBox::StandardButton(int(answer));
}

void ZyDialogBase::leaveWithAnswer(QDialogButtonBox::StandardButton answer)
{
    // The qualified call keeps a derived reject() that asks the question from being entered again.
    if (answer == QDialogButtonBox::Yes)
        accept();
    else if (answer == QDialogButtonBox::No)
        QDialog::reject();
}

void ZyDialogBase::closeWithAnswer(QCloseEvent* event, QDialogButtonBox::StandardButton answer)
{
    // Yes refuses the event too, because accept() ends the dialog itself and sets its result.
    event->setAccepted(answer == QDialogButtonBox::No);
    if (answer == QDialogButtonBox::Yes)
        accept();
}
