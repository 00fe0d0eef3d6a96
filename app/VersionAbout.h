#pragma once

#include <QDialog>

// The about box of the Help menu's Version command.
class VersionAbout : public QDialog
{
    Q_OBJECT

public:
    // A top-level box whatever `parent` is; the caller runs it with exec().
    explicit VersionAbout(QWidget* parent = nullptr);
};
