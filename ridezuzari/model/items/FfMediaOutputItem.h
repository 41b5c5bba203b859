#pragma once

#include "ridezuzari/model/items/FfVideoModelItem.h"

class OutputNames;

/// One output file of a task: its output record, its profile (an index of the profile catalogue's model) and its
/// file name. It keeps its name unique among the tree's outputs, and right before conversion settles what to do
/// with a file that already exists.
class FfMediaOutputItem : public FfVideoModelItem {
    Q_OBJECT

public:
    FfMediaOutputItem(FfVideoModel* model, QObject* parent);

    bool setOwner(FfVideoModelItem* owner);
    FfVideoModelItem* owner() const { return m_pOwner; }
    QString extension() const { return m_extension; }
    QString baseName() const { return m_baseName; }
    /// Sets the first profile and base name; characters that file names can't hold are dropped.
    void initOutput(const QModelIndex& profileIndex, const QString& baseName);
    /// Renames the output, unless the user has named it.
    bool setOutputName(const QString& name);
    bool copyFrom(const FfMediaOutputItem* other);
    /// Names the output after the base name it was given, made unique among `taken`, which gets its file name.
    void settleName(OutputNames& taken);

    /// `name` without the characters that file names can't hold, nor a leading dot.
    static QString cleanedFileName(const QString& name);

    ItemType itemType() const override { return MediaOutputType; }
    QModelIndex profileIndex() override { return m_profileIndex; }
    bool setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck, bool quiet,
                         QString& message) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;
    bool checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const override;
    /// Settles an existing output file (replace, or rename, asking where needed) and completes the record.
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;

private:
    bool isProfileIndexUsable() const;
    /// The name to keep unique: the one the user typed, else the one given.
    QString wantedName() const;
    /// `name` cleaned, or when nothing is left of it the name of the task's source, of its file, then of the task.
    QString usableBaseName(const QString& name) const;
    /// The next free name "base(k)" for an output in `outputDir`.
    void renameToFreeName(const QString& outputDir);
    /// Appends the hardware encoder switch that this machine and the settings allow.
    void appendHardwareSwitch(const VavuriduItem& profile);

    COOutput m_output{};
    QModelIndex m_profileIndex; ///< The catalogue finds a profile by the index's id, which stays valid.
    QString m_baseName;
    QString m_givenBaseName; ///< As `initOutput` got it, before it was made unique.
    QString m_extension;
    QString m_extraParams;
    FfVideoModelItem* m_pOwner = nullptr;
    int m_renameCounter = 0;
    bool m_nameEdited = false;
};
