#pragma once

#include <QLoggingCategory>

/// Traces of the report mode's column layout; off unless "vuridod.view.layout.debug=true" is set in the rules.
Q_DECLARE_LOGGING_CATEGORY(lcViewLayout)
