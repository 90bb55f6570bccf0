#include "app/CSolvaneApp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    CSolvaneApp app;
    return app.Run();
}
