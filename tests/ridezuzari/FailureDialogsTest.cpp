// The two dialogs that list failures with a reason each.

#include "ridezuzari/model/FfFileCannotConvertDlg.h"
#include "ridezuzari/model/loading/FfAddFileResultDlg.h"

#include "support/Support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>

namespace {

/// Marks every text with the context it was looked up in.
class ContextTranslator : public QTranslator {
public:
    // A translator with no loaded file counts as empty by default, and installing an empty one
    // sends no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // "Reason" looked up by FfAddFileResultDlg becomes "FfAddFileResultDlg:Reason", so a text
        // looked up in another class's context shows up as a wrong prefix.
        return QString("%1:%2").arg(context, source);
    }
};

QStringList headers(QWidget& dialog, const char* table)
{
    // A table that isn't found gives an empty list, so the caller's comparison fails instead of
    // crashing on a null pointer.
    const auto* widget = dialog.findChild<QTableWidget*>(table);
    QStringList texts;
    for (int column = 0; widget && column < widget->columnCount(); ++column)
        texts << widget->horizontalHeaderItem(column)->text();
    return texts;
}

} // namespace

TEST(FailureDialogs, ColumnTitlesAreTranslatedAsTheTextsOfTheDialogThatShowsThem)
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    FfAddFileResultDlg loading(nullptr);
    loading.setFailedFiles({"a.mp4"}, {"broken"});
    FfFileCannotConvertDlg converting(nullptr);
    // The titles must be there even when no file is listed.
    converting.setFileList({}, {});
    // The texts checked below were looked up while the translator was installed. Removing it only
    // posts a language change to open windows, and no event loop runs here to deliver it.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(headers(loading, "tblFailedFiles"),
              QStringList({"FfAddFileResultDlg:File Name", "FfAddFileResultDlg:Reason"}));
    EXPECT_EQ(headers(converting, "tableErrorFiles"),
              QStringList({"FfFileCannotConvertDlg:File Name", "FfFileCannotConvertDlg:Reason"}));
}

TEST(FailureDialogs, ACallersTitleAndMessageOutlastAChangeOfLanguage)
{
    FfFileCannotConvertDlg dialog(nullptr);
    dialog.setWindowTitle("Profile");
    dialog.setMessage("Failed to set profile for the following file(s):");
    dialog.setFileList({"a"}, {"refused"});
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // Sent directly, and while the translator is still installed, so that the dialog looks its
    // texts up again before the checks.
    QCoreApplication::sendEvent(&dialog, &change);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(dialog.windowTitle(), "Profile");
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), "Failed to set profile for the following file(s):");
    // The translated column title proves that the dialog did handle the event, so the title and
    // message above were kept on purpose.
    EXPECT_EQ(headers(dialog, "tableErrorFiles").value(1), "FfFileCannotConvertDlg:Reason");

    // Without a title of its own the dialog follows the language.
    FfFileCannotConvertDlg plain(nullptr);
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendEvent(&plain, &change);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(plain.windowTitle(), "FfFileCannotConvertDlg:Conversion");
}
