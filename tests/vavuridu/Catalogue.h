#pragma once

// Catalogues for the tests: the shipped one, and small databases made from a few statements.

#include <QString>

class VavuriduModel;

namespace fixture {

/// The tables of the profile database, empty.
extern const char* const Schema;

/// A database in the test's home made of the schema and the statements.
QString database(const QString& name, const QString& statements);
QString shippedDatabase();
QString iconDir();

/// The shipped profile set 1, with the user's files at their usual places in the test's home.
void loadShipped(VavuriduModel& model);
QString userFile();
QString recentFile();

} // namespace fixture
