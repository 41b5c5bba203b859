#pragma once

// The records' fields as `field=value` text: parsed from the driver's command line, and printed by its probe.

#include "zaruvi/Records.h"

#include <QString>
#include <QStringList>

namespace driver {

/// Splits a `name=value` argument. False when it is none.
bool splitField(const QString& argument, QString& name, QString& value);
/// Sets one field of the output record. False for an unknown field or a value that isn't one.
bool setOutputField(COOutput& output, const QString& name, const QString& value);
/// Sets one field of an input record, as an edit of what loading gave it.
bool setInputField(CIInput& input, const QString& name, const QString& value);
/// An input record as loading a source leaves it. False when the source can't be probed, which is said on standard
/// error with the reason.
bool loadInput(CIInput& input, const QString& source);
/// The probe's record as lines of `field=value`.
QStringList describe(const AVFileMediaInfo& info);

} // namespace driver
