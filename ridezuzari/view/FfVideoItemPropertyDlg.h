#pragma once

#include "framework/ZyDialogBase.h"

#include <QMap>

#include <memory>

namespace Ui {
class FfVideoItemPropertyDlg;
}

struct CIInput;

/// The "Properties" dialog of one task: the probed video and sound facts of its source, and an export of its
/// input record's settings as a text file of "key<TAB>value" lines.
///
/// A host constructs it, calls init() with the task's index, and runs exec() when init() said true.
class FfVideoItemPropertyDlg : public ZyDialogBase {
    Q_OBJECT

public:
    explicit FfVideoItemPropertyDlg(QWidget* parent = nullptr);
    ~FfVideoItemPropertyDlg() override;

    /// False when the index leads to no task, or to one without an input record.
    bool init(const QModelIndex& index);

    /// The export's keys, in the order of its lines.
    static const QStringList& exportKeys();
    /// The value texts that an export writes, by key; empty for a key without a value.
    QString value(const QString& key) const { return m_values.value(key); }
    /// Writes the export; false when the file can't be written.
    bool writeProperties(const QString& path) const;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void saveProperty();

private:
    /// The frame rate as shown: whole rates without decimals, others with three.
    static QString frameRateText(int numerator, int denominator);
    void fillFromInput(const CIInput& input);
    /// Puts the values into the labels; after a language change too, so that the labels keep them.
    void showValues();

    std::unique_ptr<Ui::FfVideoItemPropertyDlg> m_pUi;
    QMap<QString, QString> m_values;
    QString m_aspectRatio; ///< Shown only; not exported.
};
