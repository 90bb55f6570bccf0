#include "app/CSolvaneApp.h"
#include "model/ProcessStart.h"
#include "platform/CFontWarmUp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    ProcessStart::Prepare();
    // The font configuration loads beside the toolkit's own start.
    CFontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.Wait();
    CSolvaneApp app;
    return app.Run();
}
