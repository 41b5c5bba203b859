/*
 * Answers modal dialogs from inside their own event loops, while the calls that opened them are
 * still blocked. A filter on the application notices a modal dialog being shown and queues
 * handle(), which passes it to the first matching expectation, fails it, or gives it a time limit.
 * The free functions register their answers through the static watcher, so a DialogWatcher must be
 * alive when they are called.
 */
#include "support/Dialogs.h"

#include "framework/ZyInputDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

namespace test {

namespace {

constexpr int PatienceMs = 60'000;

DialogWatcher* watcher = nullptr;

void failAndClose(QDialog& dialog, const char* complaint)
{
    const auto* box = qobject_cast<ZyMessageBox*>(&dialog);
    ADD_FAILURE() << complaint << ": " << dialog.metaObject()->className() << " \""
                  << (box ? box->labelInfo() : dialog.windowTitle()).toStdString() << '"';
    // The qualified call passes over any override of done(), so a subclass can't refuse to close.
    dialog.QDialog::done(QDialog::Rejected);
}

} // namespace

DialogWatcher::DialogWatcher()
{
    watcher = this;
    qApp->installEventFilter(this);
}

DialogWatcher::~DialogWatcher()
{
    for (const Expectation& missed : m_expected)
        ADD_FAILURE() << "The expected " << missed.type->className() << " never came";
    watcher = nullptr;
}

void DialogWatcher::expect(const QMetaObject& type, Answer answer)
{
    watcher->m_expected.append({&type, std::move(answer)});
}

bool DialogWatcher::allAnswered()
{
    return watcher->m_expected.isEmpty();
}

bool DialogWatcher::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // The show event comes before exec() starts the dialog's loop, so the answer waits for the
        // first turn of a loop. The timer is dropped if the dialog goes first.
        if (auto* dialog = qobject_cast<QDialog*>(object); dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { handle(*dialog); });
    }
    return false;
}

void DialogWatcher::handle(QDialog& dialog)
{
    const auto match = std::ranges::find_if(m_expected, [&](const Expectation& e) { return e.type->cast(&dialog); });
    if (match != m_expected.end()) {
        // The expectation is taken out before its answer runs, so a dialog that the answer opens
        // meets the next one. The answer may also delete this dialog.
        const QPointer<QDialog> alive = &dialog;
        m_expected.takeAt(match - m_expected.begin()).answer(dialog);
        if (!alive)
            return;
    } else if (qobject_cast<ZyMessageBox*>(&dialog) || qobject_cast<ZyInputDialog*>(&dialog) ||
               qobject_cast<QFileDialog*>(&dialog)) {
        return failAndClose(dialog, "Unexpected dialog");
    }
    QTimer::singleShot(PatienceMs, &dialog, [&dialog] {
        if (dialog.isVisible())
            failAndClose(dialog, "Dialog left open");
    });
}

void expectMessage(const QString& fragment, ZyMessageBox::StandardButton answer)
{
    expectDialog<ZyMessageBox>([=](ZyMessageBox& box) {
        EXPECT_THAT(box.labelInfo().toStdString(), testing::HasSubstr(fragment.toStdString()));
        if (QPushButton* button = box.button(answer))
            button->click();
        else
            failAndClose(box, "No such button");
    });
}

void expectFileDialog(const QString& path)
{
    expectDialog<QFileDialog>([=](QFileDialog& dialog) {
        if (path.isEmpty())
            return dialog.reject();
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog makes accept() protected; it is public through QDialog, and the virtual call
        // still reaches QFileDialog's own.
        static_cast<QDialog&>(dialog).accept();
    });
}

} // namespace test
