// The floor the game is measured against: an empty dialog, run modally.
#include <QDialog>

#include "first_frame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ReportAtFirstFrame(app, argc, argv);
    QDialog dialog;
    dialog.exec();
    return 0;
}
