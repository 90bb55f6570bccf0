#include "app/CSolvaneApp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    CSolvaneApp app;
    if (!app.InitInstance())
        return 1;
    return application.exec();
}
