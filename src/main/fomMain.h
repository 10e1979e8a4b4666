#pragma once

#include <QMainWindow>

// The main window: a plain text editor whose status strip describes the
// character before the caret.
class fomMain : public QMainWindow {
    Q_OBJECT

public:
    explicit fomMain(QWidget* parent = nullptr);

private:
    void Form_Load();
};
