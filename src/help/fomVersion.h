#pragma once

#include "help/versionInfo.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

// The modal "バージョン情報" dialog: the program icon, the product name, the
// version and the legal notice, and an OK button. Show it with exec().
class fomVersion : public QDialog {
    Q_OBJECT

public:
    explicit fomVersion(QWidget* owner = nullptr, const VersionInfo& info = programVersionInfo());

private:
    void buildControls();
    void Form_Load(const VersionInfo& info);

    QLabel* picIcon = nullptr;
    std::array<QLabel*, 3> lblText{};
    QPushButton* cmdExit = nullptr;
};
