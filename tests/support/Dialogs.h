#pragma once

// Answers for modal dialogs. Say what you expect before the call that opens it; each answer is used once, for the
// next modal dialog of its class.
//
// An expected dialog that never comes fails the test. So does a message box, input dialog or file dialog that nobody
// expected. Any other modal dialog is taken to close by itself, as progress dialogs do, and fails the test when it
// is still open after a minute. A failed dialog is closed, so no test hangs on one.

#include "framework/ZyMessageBox.h"

#include <QDialog>

#include <functional>

namespace test {

class DialogWatcher : public QObject {
public:
    using Answer = std::function<void(QDialog&)>;

    DialogWatcher();
    ~DialogWatcher() override;

    static void expect(const QMetaObject& type, Answer answer);
    /// Whether every expected dialog has come.
    static bool allAnswered();

private:
    struct Expectation {
        const QMetaObject* type;
        Answer answer;
    };

    bool eventFilter(QObject* object, QEvent* event) override;
    void handle(QDialog& dialog);

    QList<Expectation> m_expected;
};

/// `answer` runs once the dialog is showing, and normally closes it.
template <class Dialog> void expectDialog(std::function<void(Dialog&)> answer)
{
    DialogWatcher::expect(Dialog::staticMetaObject,
                          [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); });
}

/// Expects a message box whose text contains `fragment`, and presses one of its buttons.
void expectMessage(const QString& fragment, ZyMessageBox::StandardButton answer = ZyMessageBox::Ok);
/// Expects a file dialog and chooses a path in it; an empty path cancels it.
void expectFileDialog(const QString& path);

} // namespace test
