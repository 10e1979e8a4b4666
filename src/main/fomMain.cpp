#include "main/fomMain.h"

#include "support/appTitle.h"

fomMain::fomMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fomMain"));
    Form_Load();
}

void fomMain::Form_Load()
{
    setWindowTitle(appTitle());
}
