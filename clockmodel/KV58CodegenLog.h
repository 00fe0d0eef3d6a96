#pragma once

#include <QLoggingCategory>

// Diagnostic output of the code generator (the template texts around the edits
// of some writers). Off by default; QT_LOGGING_RULES="kv58.codegen.debug=true" shows it.
Q_DECLARE_LOGGING_CATEGORY(lcKV58Codegen)
